// lumera-cli render: article N laid out and painted by the reader's own layout and rendering, on
// a white picture of the view's size, written as a PNG.
#include "cli/article_number.h"
#include "cli/article_options.h"
#include "cli/command.h"
#include "cli/render_image.h"
#include "platform/system/allocation.h"
#include "view/paint.h"
#include "view/reader_view.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage = "N --width W --height H [--scroll ROW] [--font FACE] "
                              "[--size POINTS] -o FILE.png";
constexpr int LargestSide = 8192; // what the largest screens have on a side

// Zero sides and a null output mean "not given". ParseArguments turns such a request down, while
// article, scroll and font may keep their defaults as far as its own test goes.
struct RenderRequest {
    int article = 0;
    int width = 0;
    int height = 0;
    int scroll = 0;
    FontChoice font{{}, 0, 97};
    const char* output = nullptr;
};

bool ParseOption(const char* option, const char* value, RenderRequest* request) {
    if (std::strcmp(option, "--width") == 0) {
        return ParseNumberInRange(value, 1, LargestSide, &request->width);
    }
    if (std::strcmp(option, "--height") == 0) {
        return ParseNumberInRange(value, 1, LargestSide, &request->height);
    }
    if (std::strcmp(option, "--scroll") == 0) {
        // The upper bound is what fits the 16-bit scroll position that Paint stores this in.
        return ParseNumberInRange(value, 0, 0xFFFF, &request->scroll);
    }
    if (std::strcmp(option, "--font") == 0) {
        return ParseFaceName(value, &request->font);
    }
    if (std::strcmp(option, "--size") == 0) {
        return ParseNumberInRange(value, 1, 400, &request->font.FontSize);
    }
    if (std::strcmp(option, "-o") == 0) {
        request->output = value;
        return true;
    }
    return false;
}

bool ParseArguments(int argc, char** argv, RenderRequest* request) {
    auto option = [request](const char* name, const char* value) {
        return ParseOption(name, value, request);
    };
    // The parser accepts sides from 1 up, so a zero here can only mean that the option was left
    // out.
    return ParseArticleOptions(argc, argv, &request->article, option) && request->width > 0 &&
           request->height > 0 && request->output;
}

// Lays the article out in a view as large as the picture and paints it from the requested row.
bool Paint(const RenderRequest& request, ArticleText* text, const RenderImage& image) {
    HDC surface = image.Surface();
    if (!surface) {
        // Paint takes the article over from RunRender, which never frees it. Each way out of this
        // function therefore has to free the article or leave it with the view.
        FreeMemory(text);
        return false;
    }
    RECT rect{0, 0, request.width, request.height};
    ReaderView* view = CreateReaderView(surface, &rect, request.font, 100);
    bool painted = false;
    // Layout is tried only on a view that exists. Once it succeeds the article belongs to the
    // view, and this function must not free it itself.
    if (view && LayoutArticle(view, text, true) == 0) {
        // The row is set between layout and painting, so the painting starts from it.
        view->ScrollPos = static_cast<WORD>(request.scroll);
        painted = PaintView(view, 1) == 0;
    } else {
        // Reached when there is no view or the layout failed. In both cases the view has not taken
        // the article, so it is freed here.
        FreeMemory(text);
    }
    // Also runs when painting failed, so a laid-out article is released with its view either way.
    DestroyReaderView(view, true);
    return painted;
}

int RunRender(int argc, char** argv) {
    RenderRequest request;
    if (!ParseArguments(argc, argv, &request)) {
        std::fprintf(stderr, "usage: lumera-cli render %s\n", Usage);
        return 1;
    }
    ArticleText* text = LoadArticleOrReport(request.article);
    if (!text) {
        return 1;
    }
    // Made only once the article has loaded. It outlives the view that Paint creates on its
    // surface, and still holds the pixels when that view is gone.
    RenderImage image(request.width, request.height);
    // A missing surface, a missing view, a failed layout and a failed painting all end in this one
    // message, and no PNG is written after any of them.
    if (!Paint(request, text, image)) {
        std::fprintf(stderr, "lumera-cli: article %d could not be laid out\n", request.article);
        return 1;
    }
    if (!image.WritePng(request.output)) {
        std::fprintf(stderr, "lumera-cli: cannot write %s\n", request.output);
        return 1;
    }
    return 0;
}

// The last value asks for the GUI application, which must exist before RunRender measures and
// draws text.
const CliCommandRegistration registration({"render", Usage, RunRender, true});

} // namespace
