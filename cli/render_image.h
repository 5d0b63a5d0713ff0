// The picture lumera-cli render paints on: white, of the size asked, at 96 dots per inch, kept
// until it is written as a PNG file. On Linux a Qt image, on Windows a bitmap in a memory device
// context, drawn on by the same calls as the reader's window.
#pragma once

#include "platform/system/types.h"

#include <memory>

class RenderImage {
  public:
    RenderImage(int width, int height);
    ~RenderImage();
    RenderImage(const RenderImage&) = delete;
    RenderImage& operator=(const RenderImage&) = delete;

    // The surface that draws on the picture; none when it could not be made. The picture keeps it.
    HDC Surface() const;
    // False when the file cannot be written.
    bool WritePng(const char* path) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};
