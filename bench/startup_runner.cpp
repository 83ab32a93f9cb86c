// Starts a baseline program and a measured program alternately, many times, and reports for
// each the time from process start to its first painted frame and its peak resident memory,
// with the ratios of the medians. Both programs print "first-paint-ns N" (the monotonic
// clock) when their first frame is painted; see first_paint.h.
//   tarnvel_bench_startup_runner [--runs N] BASELINE MEASURED
#include "bench_stats.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double paintMs = 0;
    double peakMiB = 0;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Run RunOnce(const char* path) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // The toolkit's start-up notes would drown the table; a failing run is reported below.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    char* argv[] = {const_cast<char*>(path), nullptr};
    pid_t pid = 0;
    const long long start = NowNs();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", path, std::strerror(spawned));
        close(fds[0]);
        return run;
    }
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly; run it by hand to see why\n", path);
        return run;
    }
    const auto at = output.find("first-paint-ns ");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s reported no painted frame\n", path);
        return run;
    }
    const long long painted = std::atoll(output.c_str() + at + std::strlen("first-paint-ns "));
    run.ok = true;
    run.paintMs = static_cast<double>(painted - start) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 40;
    int arg = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        arg = 3;
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] BASELINE MEASURED\n", argv[0]);
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const char* baseline = argv[arg];
    const char* measured = argv[arg + 1];

    // The first runs fill the page cache and are not counted.
    for (int i = 0; i < 3; ++i) {
        RunOnce(baseline);
        RunOnce(measured);
    }
    std::vector<double> paint[2];
    std::vector<double> peak[2];
    for (int i = 0; i < runs; ++i) {
        // Alternated, and the order swapped every run, so drift hits both alike.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const Run run = RunOnce(which == 0 ? baseline : measured);
            if (!run.ok) {
                return 1;
            }
            paint[which].push_back(run.paintMs);
            peak[which].push_back(run.peakMiB);
        }
    }

    const bench::Summary paintBase = bench::Summarise(paint[0]);
    const bench::Summary paintOurs = bench::Summarise(paint[1]);
    const bench::Summary peakBase = bench::Summarise(peak[0]);
    const bench::Summary peakOurs = bench::Summarise(peak[1]);
    bench::PrintHeading("Start-up to the first painted frame (" + std::to_string(runs) +
                        " alternated runs each, offscreen)");
    bench::PrintSummary("bare window 602x272", paintBase, "ms");
    bench::PrintSummary("main window", paintOurs, "ms");
    bench::PrintRatio("main window / bare window", paintOurs.median / paintBase.median, 1.25);
    bench::PrintHeading("Peak resident memory");
    bench::PrintSummary("bare window 602x272", peakBase, "MiB");
    bench::PrintSummary("main window", peakOurs, "MiB");
    bench::PrintRatio("main window / bare window", peakOurs.median / peakBase.median, 1.2);
    return 0;
}
