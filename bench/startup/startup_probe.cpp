// startup_probe PROGRAM [ARGUMENT...]
//
// Starts PROGRAM with LUMERA_EXIT_AFTER_FIRST_PAINT set, reads the "first-paint NANOSECONDS" line
// it writes to standard error when its first frame is on screen, waits for it to end and prints
//     MILLISECONDS_TO_FIRST_PAINT PEAK_RSS_KIB CPU_MILLISECONDS THREADS
// The time runs from just before the program is started to the moment it reported, both on
// CLOCK_MONOTONIC; the peak is the child's resident-set high-water mark from wait4, the CPU time
// its user and system time, to its end (which follows the report at once); the threads are those
// the kernel lists for it as the report arrives, before it starts to end. A program
// that ends without reporting, or is still running after 30 seconds, is a failure (exit 1).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The threads the kernel lists for a process.
int ThreadsOf(pid_t process) {
    int threads = 0;
    const std::string path = "/proc/" + std::to_string(process) + "/status";
    if (FILE* status = std::fopen(path.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "Threads: %d", &threads) == 1) {
                break;
            }
        }
        std::fclose(status);
    }
    return threads;
}

// Reads the child's standard error to its end, passing through every line but the report, and
// counts the child's threads when the report comes.
long long ReadReport(int fd, pid_t child, int* threads) {
    long long reported = -1;
    FILE* in = fdopen(fd, "r");
    char line[4096];
    while (in && std::fgets(line, sizeof line, in)) {
        long long value = 0;
        if (std::sscanf(line, "first-paint %lld", &value) == 1) {
            // 0 from a program that cannot read the clock (a Windows one under Wine): now.
            reported = value != 0 ? value : MonotonicNanoseconds();
            *threads = ThreadsOf(child);
        } else {
            std::fputs(line, stderr);
        }
    }
    if (in) {
        std::fclose(in);
    }
    return reported;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const long long started = MonotonicNanoseconds();
    pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("LUMERA_EXIT_AFTER_FIRST_PAINT", "1", 1);
        alarm(30); // a program that never paints must not hang the report
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    close(pipeFds[1]);
    int threads = 0;
    const long long reported = ReadReport(pipeFds[0], child, &threads);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 1;
    }
    if (reported < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first painted frame reported (status %d)\n", argv[1], status);
        return 1;
    }
    const long long cpuMicroseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                                      usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    const double cpu = static_cast<double>(cpuMicroseconds) / 1e3;
    std::printf("%.2f %ld %.2f %d\n", static_cast<double>(reported - started) / 1e6,
                usage.ru_maxrss, cpu, threads);
    return 0;
}
