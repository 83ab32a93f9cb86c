// Starts a baseline program, any reference programs and a measured program in turn, many
// times, and reports for each the time from process start to its first painted frame and its
// peak resident memory, with the ratios of the medians: the measured program's to every other
// one, and the references' to the baseline. The goals are for the measured program against
// the program just before it on the command line, the floor it is held to. Every program
// prints "first-paint-ns N" (the monotonic clock) when its first frame is painted; see
// first_paint.h.
//   tarnvel_bench_startup_runner [--runs N] BASELINE [REFERENCE...] MEASURED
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

// The name a program is shown under: its file name without the common prefix.
std::string ShortName(const char* path) {
    std::string name = path;
    if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    if (name.rfind("tarnvel_bench_", 0) == 0) {
        name.erase(0, std::strlen("tarnvel_bench_"));
    }
    return name;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 40;
    int arg = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        arg = 3;
    }
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] BASELINE [REFERENCE...] MEASURED\n", argv[0]);
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const std::vector<const char*> programs(argv + arg, argv + argc);
    const std::size_t n = programs.size();

    // The first runs fill the page cache and are not counted.
    for (int i = 0; i < 3; ++i) {
        for (const char* program : programs) {
            RunOnce(program);
        }
    }
    std::vector<std::vector<double>> paint(n);
    std::vector<std::vector<double>> peak(n);
    for (int i = 0; i < runs; ++i) {
        // Alternated, and the order rotated every run, so that drift hits all alike.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t which = (static_cast<std::size_t>(i) + k) % n;
            const Run run = RunOnce(programs[which]);
            if (!run.ok) {
                return 1;
            }
            paint[which].push_back(run.paintMs);
            peak[which].push_back(run.peakMiB);
        }
    }

    // The last program is the one the goals are for, held to the one before it; the other
    // ratios show how much of the distance to the baseline the toolkit takes by itself.
    const auto report = [&](const std::string& title, std::vector<std::vector<double>>& samples,
                            const char* unit, double goal) {
        bench::PrintHeading(title);
        std::vector<bench::Summary> summaries;
        for (std::size_t k = 0; k < n; ++k) {
            summaries.push_back(bench::Summarise(samples[k]));
            bench::PrintSummary(ShortName(programs[k]), summaries.back(), unit);
        }
        const auto ratio = [&](std::size_t of, std::size_t to) {
            return ShortName(programs[of]) + " / " + ShortName(programs[to]);
        };
        for (std::size_t k = 1; k + 1 < n; ++k) {
            std::printf("  ratio %s: %.3f\n", ratio(k, 0).c_str(),
                        summaries[k].median / summaries[0].median);
        }
        for (std::size_t k = 0; k + 2 < n; ++k) {
            std::printf("  ratio %s: %.3f\n", ratio(n - 1, k).c_str(),
                        summaries[n - 1].median / summaries[k].median);
        }
        bench::PrintRatio(ratio(n - 1, n - 2), summaries[n - 1].median / summaries[n - 2].median,
                          goal);
    };
    report("Start-up to the first painted frame (" + std::to_string(runs) +
               " alternated runs each, offscreen)",
           paint, "ms", 1.2);
    report("Peak resident memory", peak, "MiB", 1.1);
    return 0;
}
