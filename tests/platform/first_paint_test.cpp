// The start-up benchmark's hook: the loop ends after the first frame that shows what the window
// procedure drew, and only when the benchmark asks for it.
#include "platform/drawing/surface.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

LRESULT DrawingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        HDC surface = BeginPaint(window, &paint);
        FillRect(surface, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Shows a window and runs the loop until the hook quits it (code 0) or the guard does (code 1).
int RunUntilQuit(std::string* errors) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DrawingProc;
    windowClass.lpszClassName = u"FirstPaint";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, u"FirstPaint", u"First paint", 0, 0, 0, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    ShowWindow(window, SW_SHOW);
    QTimer guard; // stops with this run, so that it never ends another test's loop
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { PostQuitMessage(1); });
    guard.start(1500);
    testing::internal::CaptureStderr();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    *errors = testing::internal::GetCapturedStderr();
    DestroyWindow(window);
    return static_cast<int>(message.wParam);
}

TEST(FirstPaintHook, EndsTheLoopOnlyWhenAskedAndSaysWhen) {
    std::string errors;
    unsetenv("LUMERA_EXIT_AFTER_FIRST_PAINT");
    EXPECT_EQ(RunUntilQuit(&errors), 1);
    EXPECT_EQ(errors.find("first-paint"), std::string::npos);

    setenv("LUMERA_EXIT_AFTER_FIRST_PAINT", "1", 1);
    EXPECT_EQ(RunUntilQuit(&errors), 0);
    unsetenv("LUMERA_EXIT_AFTER_FIRST_PAINT");
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long reported = 0;
    ASSERT_EQ(std::sscanf(errors.c_str(), "first-paint %lld", &reported), 1) << errors;
    long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    EXPECT_GT(reported, nowNs - 1500000000LL);
    EXPECT_LE(reported, nowNs);
}

} // namespace
