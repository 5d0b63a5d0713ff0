/*
 * Matches rectangles to Qt's screens and describes a screen by its handle. A handle is the QScreen
 * pointer itself, so there is nothing to allocate or release, and it counts only while that
 * pointer is among the current screens. Both public calls need a QGuiApplication and give null or
 * FALSE without one.
 */
#include "platform/system/monitor.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Rectangles from the program may be anywhere a LONG reaches; the sums are taken in 64 bits.
struct Span {
    std::int64_t low, high;
};

// Zero when the spans only touch or lie apart: 0 to 100 and 60 to 200 share 40.
std::int64_t Overlap(Span a, Span b) {
    return std::max<std::int64_t>(0, std::min(a.high, b.high) - std::max(a.low, b.low));
}

// Zero when the spans touch or overlap; 0 to 100 and 130 to 200 are 30 apart.
std::int64_t Gap(Span a, Span b) {
    return std::max<std::int64_t>({0, b.low - a.high, a.low - b.high});
}

Span Across(const QRect& r) {
    // QRect::right() is one less than left plus width, so the exclusive end is worked out from the
    // width.
    return {r.left(), std::int64_t{r.left()} + r.width()};
}

Span Down(const QRect& r) {
    return {r.top(), std::int64_t{r.top()} + r.height()};
}

RECT ToRect(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

HMONITOR HandleFor(QScreen* screen) {
    return reinterpret_cast<HMONITOR>(screen);
}

QScreen* ScreenFor(HMONITOR monitor) {
    // The handle is compared, never dereferenced, so one whose screen has gone simply finds
    // nothing.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (HandleFor(screen) == monitor) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
    if (!rect || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return nullptr;
    }
    // A reversed rectangle becomes an empty span at its left or top edge: it shares no area but
    // still has a distance.
    const Span across{rect->left, std::max<std::int64_t>(rect->left, rect->right)};
    const Span down{rect->top, std::max<std::int64_t>(rect->top, rect->bottom)};
    QScreen* most = nullptr;
    std::int64_t mostArea = 0;
    QScreen* nearest = nullptr;
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const std::int64_t shared = Overlap(across, Across(area)) * Overlap(down, Down(area));
        // Strictly greater, so a screen sharing nothing is not chosen and the earlier screen wins
        // a tie.
        if (shared > mostArea) {
            most = screen;
            mostArea = shared;
        }
        const std::int64_t distance = Gap(across, Across(area)) + Gap(down, Down(area));
        if (distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    if (most) {
        return HandleFor(most);
    }
    switch (flags) {
    case MONITOR_DEFAULTTONEAREST: return HandleFor(nearest);
    case MONITOR_DEFAULTTOPRIMARY: return HandleFor(QGuiApplication::primaryScreen());
    default: return nullptr;
    }
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
    QScreen* screen = monitor && qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                          ? ScreenFor(monitor)
                          : nullptr;
    if (!screen || !info || info->cbSize < sizeof(MONITORINFO)) {
        return FALSE;
    }
    info->rcMonitor = ToRect(screen->geometry());
    info->rcWork = ToRect(screen->availableGeometry());
    info->dwFlags = screen == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}
