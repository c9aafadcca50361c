#include "benchmarks/Benchmark.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bench {
namespace {

std::vector<const Benchmark*>& Registry()
{
    static std::vector<const Benchmark*> registry;
    return registry;
}

std::string Quantity(double value, std::string_view unit)
{
    return fmt::format("{:.{}f} {}", value, value == std::round(value) ? 0 : 2, unit);
}

} // namespace

void Report::AtMost(std::string_view figure, double measured, double limit, std::string_view unit)
{
    AddRow(figure, Quantity(measured, unit), "<= " + Quantity(limit, unit), Judge(measured <= limit));
}

void Report::AtLeast(std::string_view figure, double measured, double limit, std::string_view unit)
{
    AddRow(figure, Quantity(measured, unit), ">= " + Quantity(limit, unit), Judge(measured >= limit));
}

void Report::Note(std::string_view figure, double measured, std::string_view unit)
{
    AddRow(figure, Quantity(measured, unit), "", "");
}

void Report::Fail(std::string_view reason)
{
    AddRow(reason, "", "", Judge(false));
}

void Report::AddRow(std::string_view figure, std::string_view measured, std::string_view limit,
                    std::string_view verdict)
{
    fmt::print(m_rows, "  {:<56} {:>18} {:>18}  {}\n", figure, measured, limit, verdict);
    std::fflush(m_rows);
}

std::string_view Report::Judge(bool met)
{
    m_allMet = m_allMet && met;
    return met ? "met" : "MISSED";
}

Benchmark::Benchmark(std::string_view title, void (*body)(Report&)) : name(title), run(body)
{
    Registry().push_back(this);
}

std::vector<const Benchmark*> Benchmark::All()
{
    std::ranges::sort(Registry(), {}, &Benchmark::name);
    return Registry();
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Samples::Percentile(double percent) const
{
    if (values.empty())
        return std::nan("");
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    const auto rank = static_cast<size_t>(std::ceil(percent * static_cast<double>(sorted.size()) / 100));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace bench
