// lumera-cli render: article N laid out and painted by the reader's own layout and rendering, on
// a white image of the view's size, written as a PNG.
#include "archive/archive.h"
#include "cli/command.h"
#include "platform/allocation.h"
#include "platform/surface.h"
#include "platform/surface_backend.h"
#include "view/paint.h"
#include "view/reader_view.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* Usage = "N --width W --height H [--scroll ROW] [--font FACE] "
                              "[--size POINTS] -o FILE.png";
constexpr int LargestSide = 16384;

struct RenderRequest {
    int article = 0;
    int width = 0;
    int height = 0;
    int scroll = 0;
    FontChoice font{{}, 0, 97};
    const char* output = nullptr;
};

bool ParseNumber(const char* text, int low, int high, int* number) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || value < low || value > high) {
        return false;
    }
    *number = static_cast<int>(value);
    return true;
}

bool ParseFace(const char* text, FontChoice* font) {
    QString face = QString::fromUtf8(text);
    if (face.size() > 31) {
        return false;
    }
    std::memcpy(font->FontName, face.utf16(), static_cast<std::size_t>(face.size()) * 2);
    font->FontName[face.size()] = 0;
    return true;
}

bool ParseArguments(int argc, char** argv, RenderRequest* request) {
    if (argc < 2 || !ParseNumber(argv[1], 1, 60, &request->article)) {
        return false;
    }
    for (int i = 2; i < argc; i += 2) {
        const char* option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) {
            return false;
        }
        bool known = true;
        if (std::strcmp(option, "--width") == 0) {
            known = ParseNumber(value, 1, LargestSide, &request->width);
        } else if (std::strcmp(option, "--height") == 0) {
            known = ParseNumber(value, 1, LargestSide, &request->height);
        } else if (std::strcmp(option, "--scroll") == 0) {
            known = ParseNumber(value, 0, 0xFFFF, &request->scroll);
        } else if (std::strcmp(option, "--font") == 0) {
            known = ParseFace(value, &request->font);
        } else if (std::strcmp(option, "--size") == 0) {
            known = ParseNumber(value, 1, 400, &request->font.FontSize);
        } else if (std::strcmp(option, "-o") == 0) {
            request->output = value;
        } else {
            known = false;
        }
        if (!known) {
            return false;
        }
    }
    return request->width > 0 && request->height > 0 && request->output;
}

// Lays the article out in a view as large as the image and paints it from the requested row.
bool Paint(const RenderRequest& request, ArticleText* text, QImage* image) {
    HDC surface = CreateSurfaceOnImage(image, nullptr);
    RECT rect{0, 0, request.width, request.height};
    ReaderView* view = CreateReaderView(surface, &rect, request.font, 100);
    bool painted = false;
    if (view && LayoutArticle(view, text, true) == 0) {
        view->ScrollPos = static_cast<WORD>(request.scroll);
        painted = PaintView(view, 1) == 0;
    } else {
        FreeMemory(text);
    }
    DestroyReaderView(view, true);
    DeleteDC(surface);
    return painted;
}

int RunRender(int argc, char** argv) {
    RenderRequest request;
    if (!ParseArguments(argc, argv, &request)) {
        std::fprintf(stderr, "usage: lumera-cli render %s\n", Usage);
        return 1;
    }
    ArticleText* text = LoadArticle(request.article);
    if (!text) {
        std::fprintf(stderr, "lumera-cli: there is no article %d\n", request.article);
        return 1;
    }
    QImage image(request.width, request.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!Paint(request, text, &image)) {
        std::fprintf(stderr, "lumera-cli: article %d could not be laid out\n", request.article);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(request.output), "PNG")) {
        std::fprintf(stderr, "lumera-cli: cannot write %s\n", request.output);
        return 1;
    }
    return 0;
}

const CliCommandRegistration registration({"render", Usage, RunRender, true});

} // namespace
