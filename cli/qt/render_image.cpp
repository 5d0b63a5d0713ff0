/*
 * Holds a white Qt image together with a surface that draws into it, and turns the result into a
 * PNG file. Both live in one State, so the image keeps its address while the surface uses it.
 */
#include "cli/render_image.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"
#include "platform/qt/system/system_path.h"
#include "platform/system/whole_file.h"

#include <QBuffer>
#include <QImage>

struct RenderImage::State {
    QImage image;
    HDC surface = nullptr;
};

RenderImage::RenderImage(int width, int height) : state_(std::make_unique<State>()) {
    state_->image = QImage(width, height, QImage::Format_RGB32);
    state_->image.fill(Qt::white);
    state_->surface = CreateSurfaceOnImage(&state_->image);
}

// This body runs before state_ is destroyed, so the surface goes while its image still exists.
RenderImage::~RenderImage() {
    DeleteDC(state_->surface);
}

HDC RenderImage::Surface() const {
    return state_->surface;
}

bool RenderImage::WritePng(const char* path) const {
    // Encoding into memory first means a failed encoding never touches the file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return state_->image.save(&buffer, "PNG") &&
           WriteWholeFile(reinterpret_cast<const WCHAR*>(SystemPathText(path).utf16()),
                          reinterpret_cast<const BYTE*>(png.constData()),
                          static_cast<std::size_t>(png.size()));
}
