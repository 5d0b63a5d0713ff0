// Loaded into a test's process with LD_PRELOAD: while LUMERA_TEST_CLOCK holds a count of seconds
// since 1970, the system's clock reads that time, so a test can set the date to any year the
// calendar must turn away. Unset, the real clock answers.
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/time.h>

namespace {

template <typename Call> Call Real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

const char* FixedSeconds() {
    return std::getenv("LUMERA_TEST_CLOCK");
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) {
    static const auto real = Real<int (*)(clockid_t, timespec*)>("clock_gettime");
    if (clock == CLOCK_REALTIME && FixedSeconds()) {
        *now = {static_cast<time_t>(std::strtoll(FixedSeconds(), nullptr, 10)), 0};
        return 0;
    }
    return real(clock, now);
}

extern "C" int gettimeofday(timeval* now, void* zone) {
    static const auto real = Real<int (*)(timeval*, void*)>("gettimeofday");
    if (FixedSeconds()) {
        *now = {static_cast<time_t>(std::strtoll(FixedSeconds(), nullptr, 10)), 0};
        return 0;
    }
    return real(now, zone);
}
