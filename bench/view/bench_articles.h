// The packed articles, loaded once, and a view over an image with a real font to lay them out in.
#pragma once

#include "view/reader_view.h"

#include <QImage>

#include <vector>

// Every article the program carries, expanded; they live as long as the program.
const std::vector<ArticleText*>& PackedArticles();

// The article with the most text.
ArticleText* LongestArticle();

// A view of the given size over a white image, in DejaVu Sans at 12 points.
struct ImageView {
    ImageView(int width, int height);
    ~ImageView();

    QImage image;
    HDC surface;
    ReaderView* view;
};
