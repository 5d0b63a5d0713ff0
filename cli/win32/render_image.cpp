// The picture is a top-down 24-bit DIB section selected into a memory device context, so every
// drawing call reaches it as it would reach a window.
#include "cli/render_image.h"
#include "cli/text_codec.h"
#include "cli/win32/png_file.h"
#include "platform/win32/windows_api.h"

struct RenderImage::State {
    win::HDC surface = nullptr;
    win::HBITMAP bitmap = nullptr;
    // What the device context held before the bitmap; it is put back before the bitmap is deleted.
    win::HGDIOBJ before = nullptr;
    // Points into the bitmap's own memory, so it is valid only as long as the bitmap is. Null
    // means that the surface could not be made.
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

namespace {

int Stride(int width) {
    // Rows of a DIB are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    return (width * 3 + 3) & ~3;
}

} // namespace

RenderImage::RenderImage(int width, int height) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.width = width;
    s.height = height;
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    s.surface = win::CreateCompatibleDC(nullptr);
    s.bitmap = win::CreateDIBSection(s.surface, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!s.surface || !s.bitmap) {
        // The pixels stay null, which Surface and WritePng take as failure. The destructor still
        // releases whichever handle was made.
        return;
    }
    s.pixels = static_cast<std::uint8_t*>(bits);
    // White paper for the drawing; the row padding is filled as well.
    std::fill_n(s.pixels, static_cast<std::size_t>(Stride(width)) * height, std::uint8_t{0xFF});
    s.before = win::SelectObject(s.surface, s.bitmap);
}

RenderImage::~RenderImage() {
    State& s = *state_;
    if (s.before) {
        // GDI does not delete a bitmap that is still selected into a device context, so the
        // earlier object goes back in first.
        win::SelectObject(s.surface, s.before);
    }
    if (s.bitmap) {
        win::DeleteObject(s.bitmap);
    }
    if (s.surface) {
        win::DeleteDC(s.surface);
    }
}

HDC RenderImage::Surface() const {
    return state_->pixels ? FromReal<HDC>(state_->surface) : nullptr;
}

bool RenderImage::WritePng(const char* path) const {
    const State& s = *state_;
    if (!s.pixels) {
        return false;
    }
    // GDI may hold drawing calls back in a batch. They must be carried out before the pixels are
    // read directly from memory.
    win::GdiFlush();
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(s.width) * s.height * 3);
    for (int y = 0; y < s.height; ++y) {
        // Steps by the padded stride, while the inner loop stops at the width, so the padding
        // never reaches the PNG, whose rows are packed.
        const std::uint8_t* row = s.pixels + static_cast<std::ptrdiff_t>(Stride(s.width)) * y;
        for (int x = 0; x < s.width; ++x) {
            rgb.insert(rgb.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]}); // from BGR
        }
    }
    const std::vector<std::uint8_t> png = PngOfRgb(s.width, s.height, rgb);
    std::u16string wide = Utf16FromArgument(path);
    return WriteWholeFile(reinterpret_cast<const WCHAR*>(wide.c_str()), png.data(), png.size());
}
