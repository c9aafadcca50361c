#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Takes a benchmark's figures, each a row of the table.
class Report {
public:
    explicit Report(std::FILE* rows) : m_rows(rows) {}

    void AtMost(std::string_view figure, double measured, double limit, std::string_view unit);
    void AtLeast(std::string_view figure, double measured, double limit, std::string_view unit);
    /// A figure without a limit.
    void Note(std::string_view figure, double measured, std::string_view unit);
    /// For a benchmark that could not measure; it counts as missed.
    void Fail(std::string_view reason);
    bool AllMet() const { return m_allMet; }

private:
    void AddRow(std::string_view figure, std::string_view measured, std::string_view limit, std::string_view verdict);
    std::string_view Judge(bool met);

    std::FILE* m_rows;
    bool m_allMet = true;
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

/// The wall-clock time that `work` takes.
double Milliseconds(const std::function<void()>& work);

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
