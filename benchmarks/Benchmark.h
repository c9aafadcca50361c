#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// One line of the table: a figure, what was measured, its limit and whether it was met.
struct Row {
    enum class Verdict { None, Met, Missed };

    std::string figure;
    std::string measured;
    std::string limit;
    Verdict verdict = Verdict::None;

    /// One line of text without its end, as a benchmark's process hands it on.
    std::string Encode() const;
    /// Nothing when the line is not a row.
    static std::optional<Row> Decode(std::string_view line);
};

/// Takes a benchmark's figures, each a row of the table.
class Report {
public:
    /// Each row goes to `rows` as a line of its own, at once.
    explicit Report(std::FILE* rows) : m_rows(rows) {}

    void AtMost(std::string_view figure, double measured, double limit, std::string_view unit);
    void AtLeast(std::string_view figure, double measured, double limit, std::string_view unit);
    /// A figure without a limit.
    void Note(std::string_view figure, double measured, std::string_view unit);
    /// For a benchmark that could not measure; it counts as missed.
    void Fail(std::string_view reason);
    bool AllMet() const { return m_allMet; }

private:
    void Add(const Row& row);
    Row::Verdict Judge(bool met);

    std::FILE* m_rows;
    bool m_allMet = true;
};

/// Prints the rows of all benchmarks as one table: one header, each benchmark's rows under its name, the columns
/// aligned, and at the end the figures that were missed.
class Table {
public:
    /// Columns of the figure, the measured value and the limit.
    static constexpr int kFigureWidth = 80;
    static constexpr int kValueWidth = 12;
    static constexpr int kLimitWidth = 14;

    explicit Table(std::FILE* out);
    void Group(std::string_view benchmark);
    void Add(const Row& row);
    /// Prints the summary; whether every figure was met.
    bool Finish();

private:
    struct Missed {
        std::string benchmark;
        Row row;
    };

    std::FILE* m_out;
    std::string m_group;
    int m_judged = 0;
    std::vector<Missed> m_missed;
};

/// A constant of this type, in any file of this folder, adds a benchmark. Each runs in a process of its own, because
/// the client is one global object.
struct Benchmark {
    Benchmark(std::string_view title, void (*body)(Report&));
    /// By name.
    static std::vector<const Benchmark*> All();

    std::string_view name;
    void (*run)(Report&);
};

/// Runs the benchmark in a child process and adds its rows to the table as they come; one that ends before it has
/// run to its end, or is killed, adds a missed row. Unless `verbose`, what the child prints itself is dropped. Whether
/// every figure was met.
bool RunInOwnProcess(const Benchmark& benchmark, Table& table, bool verbose);

/// The wall-clock time that `work` takes.
double Milliseconds(const std::function<void()>& work);

/// The resident memory of this process, in MiB.
double ResidentMegabytes();

struct Samples {
    void Add(double value) { values.push_back(value); }
    /// The smallest sample that `percent` of them do not exceed; not a number when there are none.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double P99() const { return Percentile(99); }
    double Max() const { return Percentile(100); }

    std::vector<double> values;
};

} // namespace bench
