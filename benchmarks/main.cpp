/*
 * Runs the benchmarks whose names hold the given text, each in a process of its own, and collects
 * their figures in one table. The exit code is a success only when all limits were met and the
 * table was finished.
 */
#include "benchmarks/Benchmark.h"
#include "engine/Log.h"
#include "host/Device.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <exception>

int main(int argc, char** argv)
try {
    std::string filter;
    bool verbose = false;
    CLI::App app("Measures the client and prints each figure beside its limit.");
    app.add_option("name", filter, "Run only the benchmarks whose names hold this");
    app.add_flag("--verbose", verbose, "Show what the client prints and logs");
    CLI11_PARSE(app, argc, argv);

    auto chosen = bench::Benchmark::All();
    // With no name given the filter is empty, and an empty text is found in every name, so all
    // benchmarks stay.
    std::erase_if(chosen, [&](const auto* benchmark) { return benchmark->name.find(filter) == std::string::npos; });
    if (chosen.empty()) {
        fmt::print(stderr, "No benchmark's name holds \"{}\".\n", filter);
        return EXIT_FAILURE;
    }
    if (!verbose)
        engine::setLogSink([](std::string_view) {});

    // Scenes measured without a whole client still draw with its allocator.
    host::UseTheClientsAllocation();
    bench::Table table(stdout);
    bool allMet = true;
    // The run stands before the flag: the other way round, one missed limit would skip all later
    // benchmarks.
    for (const bench::Benchmark* benchmark : chosen)
        allMet = bench::RunInOwnProcess(*benchmark, table, verbose) && allMet;
    // Finish comes first so that the table is completed even after a missed limit.
    return table.Finish() && allMet ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "marrowind-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
