// Inside the win32 backend only: the deterministic surfaces the logic's tests draw on. They are
// objects of ours, not the system's device contexts, so every surface call first asks whether
// its surface is one of them; fonts, brushes, pens and bitmaps stay the system's objects, read
// back with GetObjectW.
#pragma once

#include "platform/drawing/test_surface.h"

#include <vector>

class TestDevice {
  public:
    TestDevice(int width, int height, int resolution, int descentDivisor,
               std::vector<SurfaceDrawing>* log, bool printer);

    HGDIOBJ Select(HGDIOBJ object); // the object of that kind it replaces
    int DeviceCaps(int index) const;
    TEXTMETRICW Metrics() const;
    int Advance() const; // every character's, in the selected font
    void Text(const WCHAR* text, int count, int x, int y, const RECT* clip);
    void Fill(const RECT& rect, COLORREF colour);
    void Outline(const RECT& rect);
    void Focus(const RECT& rect);
    void Bitmap(const RECT& destination, HBITMAP bitmap, const RECT& source, DWORD operation);
    int Document(SurfaceDrawing::Kind kind, const WCHAR* name); // the document and page calls
    LOGFONTW SelectedFont() const;

    COLORREF textColour = 0;
    COLORREF backColour = RGB(255, 255, 255);
    int backMode = OPAQUE;
    std::vector<SurfaceDrawing>* log;

  private:
    int width, height, resolution, descentDivisor;
    bool printer;
    bool started = false, inPage = false;
    HGDIOBJ font, brush = nullptr, pen = nullptr;
    std::vector<SurfaceDrawing> drawings;
};

TestDevice* AsTestDevice(HDC surface); // none for a surface of the system's
void DeleteTestDevice(TestDevice* device);
