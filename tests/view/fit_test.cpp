// How much of a run fits, in a real font whose characters differ in width: the same answer as
// measuring the whole run, while only about a row's worth of it is widened.
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"
#include "platform/system/allocation.h"
#include "view/reader_view.h"
#include "view/widen.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FitTest : public testing::Test {
  protected:
    void SetUp() override {
        surface = CreateSurfaceOnImage(&image);
        LOGFONTW description{};
        description.lfHeight = -16;
        std::u16string name(u"DejaVu Sans");
        std::copy(name.begin(), name.end(), description.lfFaceName);
        font = CreateFontIndirectW(&description);
        old = SelectObject(surface, font);
    }
    void TearDown() override {
        SelectObject(surface, old);
        DeleteObject(font);
        DeleteDC(surface);
    }

    // The fit and extent of the whole run measured in one piece.
    std::pair<int, int> WholeRun(const std::string& text, int width) const {
        std::u16string wide(text.begin(), text.end());
        for (char16_t& c : wide) {
            c = static_cast<unsigned char>(c);
        }
        int fit = 0;
        SIZE extent{};
        GetTextExtentExPointW(surface, wide.data(), static_cast<int>(wide.size()), width, &fit,
                              nullptr, nullptr);
        GetTextExtentExPointW(surface, wide.data(), fit, width, nullptr, nullptr, &extent);
        return {fit, static_cast<int>(extent.cx)};
    }

    QImage image{10, 10, QImage::Format_ARGB32_Premultiplied};
    HDC surface = nullptr;
    HFONT font = nullptr;
    HGDIOBJ old = nullptr;
};

TEST_F(FitTest, AgreesWithMeasuringTheWholeRun) {
    const std::vector<std::string> runs = {
        std::string(3000, 'i'),    // far narrower than the average advance
        std::string(3000, 'W'),    // far wider
        std::string(3000, '\x01'), // control characters, which may not advance at all
        std::string(2000, 'm') + std::string(2000, '.'),
        "The quick brown fox, well-known; jumps over the lazy dog. \xE9t\xE9",
        ""};
    for (const std::string& run : runs) {
        for (int width : {0, 1, 7, 200, 1000, 100000, 0x7FFFFFFF}) {
            int fit = static_cast<int>(run.size());
            int extent = width;
            MeasureFit(surface, reinterpret_cast<const BYTE*>(run.c_str()), &extent, &fit);
            EXPECT_EQ(std::make_pair(fit, extent), WholeRun(run, width))
                << "run of " << run.size() << " starting '" << run.substr(0, 3) << "' at " << width;
        }
    }
}

TEST_F(FitTest, WidensAboutARowOfALongRun) {
    std::string run;
    while (run.size() < 60000) {
        run += "and the words go on ";
    }
    FreeMemory(Widening.Units);
    Widening = {nullptr, 0};
    int fit = static_cast<int>(run.size());
    int extent = 200;
    MeasureFit(surface, reinterpret_cast<const BYTE*>(run.c_str()), &extent, &fit);
    EXPECT_GT(fit, 10);
    EXPECT_LT(Widening.Capacity, 200) << "a 200-unit row, not the 60,000 characters after it";
}

} // namespace
