/*
 * Loads the articles once for the layout benchmarks to share, and pairs a view with an in-memory
 * image to lay them out in.
 */
#include "bench_articles.h"

#include "archive/archive.h"
#include "bench/support/article_length.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"

#include <cstring>

const std::vector<ArticleText*>& PackedArticles() {
    static const std::vector<ArticleText*> articles = [] {
        std::vector<ArticleText*> loaded;
        for (int number = 1; number <= 60; ++number) {
            // A number that does not load is skipped, so an index here need not be the article's
            // number less one.
            if (ArticleText* text = LoadArticle(number)) {
                loaded.push_back(text);
            }
        }
        return loaded;
    }();
    return articles;
}

ArticleText* LongestArticle() {
    ArticleText* longest = nullptr;
    for (ArticleText* text : PackedArticles()) {
        if (!longest || ArticleLength(text) > ArticleLength(longest)) {
            longest = text;
        }
    }
    // Null when no article was loaded.
    return longest;
}

// The surface draws on image, so image must stay declared first.
ImageView::ImageView(int width, int height)
    : image(width, height, QImage::Format_RGB32), surface(CreateSurfaceOnImage(&image)) {
    image.fill(Qt::white);
    FontChoice font{u"DejaVu Sans", 12, 97};
    RECT rect{0, 0, width, height};
    view = CreateReaderView(surface, &rect, font, 100);
}

ImageView::~ImageView() {
    view->Text = nullptr; // the articles belong to PackedArticles
    // The view goes before the surface it was created on.
    DestroyReaderView(view, true);
    DeleteDC(surface);
}
