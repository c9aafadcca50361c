#include "benchmarks/Benchmark.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <exception>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMissed = 2;

/// Returns whether every figure was met.
bool RunInOwnProcess(const bench::Benchmark& benchmark)
{
    fmt::print("{}\n", benchmark.name);
    std::fflush(stdout);
    bench::Report report(stdout);
    const pid_t child = fork();
    if (child == 0) {
        benchmark.run(report);
        std::exit(report.AllMet() ? EXIT_SUCCESS : kMissed);
    }

    int status = 0;
    const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (exited && WEXITSTATUS(status) == EXIT_SUCCESS)
        return true;
    if (!exited || WEXITSTATUS(status) != kMissed)
        report.Fail("did not run to its end");
    return false;
}

} // namespace

int main(int argc, char** argv)
try {
    std::string filter;
    bool verbose = false;
    CLI::App app("Measures the client and prints each figure beside its limit.");
    app.add_option("name", filter, "Run only the benchmarks whose names hold this");
    app.add_flag("--verbose", verbose, "Show the client's log");
    CLI11_PARSE(app, argc, argv);

    auto chosen = bench::Benchmark::All();
    std::erase_if(chosen, [&](const auto* benchmark) { return benchmark->name.find(filter) == std::string::npos; });
    if (chosen.empty()) {
        fmt::print(stderr, "No benchmark's name holds \"{}\".\n", filter);
        return EXIT_FAILURE;
    }
    if (!verbose)
        engine::setLogSink([](std::string_view) {});

    fmt::print("{:<58} {:>18} {:>18}\n", "figure", "measured", "limit");
    bool allMet = true;
    for (const bench::Benchmark* benchmark : chosen)
        allMet = RunInOwnProcess(*benchmark) && allMet;
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowind-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
