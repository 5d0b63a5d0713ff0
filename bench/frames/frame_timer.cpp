// frame_timer CLASS (--keys KEY[,KEY...] | --resize WxH,WxH) [--frames N] [--quiet MS]
//
// Times whole frames as a user waits for them: from a key sent through XTEST (or a resize asked
// of the server) to the last damage event the X server reports for the window of that WM_CLASS,
// a frame being over once the window stays quiet for the quiet interval (20 ms by default). The
// keys are sent in turn (Down,Up scrolls a row down and back), N frames in all (40 by default),
// after a few that are not counted. Prints
//     MEDIAN_MS P99_MS FRAMES
// A frame that brings no damage within a second counts as none; no frames at all is exit 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<std::string> Split(const char* text) {
    std::vector<std::string> parts;
    std::string part;
    for (const char* c = text; *c; ++c) {
        if (*c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *c;
        }
    }
    parts.push_back(part);
    return parts;
}

bool HasClass(Display* display, Window window, const char* name) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) {
        return false;
    }
    const bool match = (hint.res_class && std::strcmp(hint.res_class, name) == 0) ||
                       (hint.res_name && std::strcmp(hint.res_name, name) == 0);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

// The first viewable top-level window of the class, waited for up to ten seconds.
Window FindWindow(Display* display, const char* name) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable && HasClass(display, children[i], name)) {
                    found = children[i];
                }
            }
            XFree(children);
        }
        if (found) {
            return found;
        }
        timespec pause{0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return 0;
}

// Waits for the window to stay quiet: the time of the last damage event, or -1 for none within
// `first` milliseconds.
double LastDamage(Display* display, int damageEvent, double quiet, double first) {
    double last = -1;
    const double started = NowMs();
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                last = NowMs();
            }
        }
        const double deadline = last < 0 ? started + first : last + quiet;
        const double left = deadline - NowMs();
        if (left <= 0) {
            return last;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: frame_timer CLASS (--keys KEY[,KEY...] | --resize WxH,WxH) "
                             "[--frames N] [--quiet MS]\n");
        return 2;
    }
    const char* windowClass = argv[1];
    std::vector<std::string> keys;
    std::vector<std::string> sizes;
    int frames = 40;
    double quiet = 20;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--keys") == 0) {
            keys = Split(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--resize") == 0) {
            sizes = Split(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--quiet") == 0) {
            quiet = std::atof(argv[i + 1]);
        }
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    int major = 0;
    int minor = 0;
    int testEvent = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &testEvent, &damageError, &major, &minor)) {
        std::fprintf(stderr, "frame_timer: no X server with DAMAGE and XTEST\n");
        return 1;
    }
    const Window window = FindWindow(display, windowClass);
    if (!window) {
        std::fprintf(stderr, "frame_timer: no window of class %s\n", windowClass);
        return 1;
    }
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    LastDamage(display, damageEvent, 200, 200); // the window settles

    std::vector<double> times;
    const int warmUp = 4;
    for (int frame = 0; frame < frames + warmUp; ++frame) {
        const double sent = NowMs();
        if (!keys.empty()) {
            const std::string& key = keys[static_cast<std::size_t>(frame) % keys.size()];
            const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        } else {
            unsigned width = 0;
            unsigned height = 0;
            std::sscanf(sizes[static_cast<std::size_t>(frame) % sizes.size()].c_str(), "%ux%u",
                        &width, &height);
            XResizeWindow(display, window, width, height);
        }
        XFlush(display);
        const double last = LastDamage(display, damageEvent, quiet, 1000);
        if (frame >= warmUp && last >= 0) {
            times.push_back(last - sent);
        }
    }
    if (times.empty()) {
        std::fprintf(stderr, "frame_timer: no frame brought any damage\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    std::printf("%.2f %.2f %zu\n", median, p99, times.size());
    XCloseDisplay(display);
    return 0;
}
