/*
 * Collects the benchmarks, runs one at a time in a forked child and prints what they measured as a
 * table. The child's Report writes each row as a line of tab-separated text into a pipe; the
 * parent decodes the lines and adds them to the Table. The child's exit status tells a run that
 * missed a limit from one that broke off. The helpers at the end measure time and memory and work
 * out percentiles.
 */
#include "benchmarks/Benchmark.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

// Exit status of a child that ran to its end but missed something. It differs from 1, the usual
// status of a failure, which is taken as a run that broke off.
constexpr int kMissed = 2;
constexpr char kSeparator = '\t';
constexpr std::string_view kIndent = "  ";

// A static inside the function is built on first use, so benchmarks defined in other source files
// can register during start-up, whatever order those files are initialized in.
std::vector<const Benchmark*>& Registry()
{
    static std::vector<const Benchmark*> registry;
    return registry;
}

std::string Quantity(double value, std::string_view unit)
{
    // Whole numbers are printed without decimals, others with two: 100 becomes "100 ms" and 21.5
    // becomes "21.50 ms".
    std::string text = fmt::format("{:.{}f}", value, value == std::round(value) ? 0 : 2);
    if (!unit.empty())
        text += " " + std::string(unit);
    return text;
}

// Used for the pipe as well as for the table: Decode finds the verdict by comparing with these
// texts, so they must all differ.
std::string_view VerdictText(Row::Verdict verdict)
{
    switch (verdict) {
    case Row::Verdict::Met:
        return "met";
    case Row::Verdict::Missed:
        return "MISSED";
    default:
        return "-";
    }
}

/// Characters, not bytes, as a terminal shows them.
int Width(std::string_view text)
{
    // In UTF-8 every byte after a character's first has the form 10xxxxxx; those are left out, so
    // a two-byte letter counts once.
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
}

/// The figure in the first column; a figure too long for it stands on a line of its own above its values.
void PrintRow(std::FILE* out, std::string_view indent, const Row& row)
{
    const int width = Table::kFigureWidth - Width(indent);
    std::string figure = row.figure;
    if (Width(figure) > width) {
        fmt::print(out, "{}{}\n", indent, figure);
        figure.clear();
    }
    const std::string_view verdict = row.verdict == Row::Verdict::None ? "" : VerdictText(row.verdict);
    // The figure is padded by hand, by its width in characters. When it was printed on its own
    // line above, the padding fills the whole column and the values stay aligned.
    fmt::print(out, "{}{}{} {:>{}} {:>{}}  {}\n", indent, figure, std::string(width - Width(figure), ' '), row.measured,
               Table::kValueWidth, row.limit, Table::kLimitWidth, verdict);
}

void PrintRule(std::FILE* out)
{
    // The 10 covers the four spaces between the columns and the six letters of "MISSED".
    fmt::print(out, "{}\n", std::string(Table::kFigureWidth + Table::kValueWidth + Table::kLimitWidth + 10, '-'));
}

} // namespace

std::string Row::Encode() const
{
    // A tab or line break inside a text would split the row into more fields or lines than Decode
    // expects, so each becomes a space.
    const auto clean = [](std::string text) {
        std::ranges::replace_if(
            text, [](char c) { return c == kSeparator || c == '\n'; }, ' ');
        return text;
    };
    return fmt::format("{}{}{}{}{}{}{}", clean(figure), kSeparator, clean(measured), kSeparator, clean(limit),
                       kSeparator, VerdictText(verdict));
}

std::optional<Row> Row::Decode(std::string_view line)
{
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t end = line.find(kSeparator, start);
        // For the last field `end` is npos, and substr then takes all that is left. Empty fields
        // are kept, as a row without a limit has one.
        fields.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (fields.size() != 4)
        return std::nullopt;
    Row row{fields[0], fields[1], fields[2]};
    for (const Verdict verdict : {Verdict::None, Verdict::Met, Verdict::Missed})
        if (fields[3] == VerdictText(verdict))
            return row.verdict = verdict, row;
    return std::nullopt;
}

void Report::AtMost(std::string_view figure, double measured, double limit, std::string_view unit)
{
    // A measured value that is not a number fails this comparison and the one in AtLeast, so a
    // figure without samples counts as missed.
    Add({std::string(figure), Quantity(measured, unit), "<= " + Quantity(limit, unit), Judge(measured <= limit)});
}

void Report::AtLeast(std::string_view figure, double measured, double limit, std::string_view unit)
{
    Add({std::string(figure), Quantity(measured, unit), ">= " + Quantity(limit, unit), Judge(measured >= limit)});
}

void Report::Note(std::string_view figure, double measured, std::string_view unit)
{
    Add({std::string(figure), Quantity(measured, unit), "", Row::Verdict::None});
}

void Report::Fail(std::string_view reason)
{
    Add({std::string(reason), "", "", Judge(false)});
}

void Report::Add(const Row& row)
{
    fmt::print(m_rows, "{}\n", row.Encode());
    // Flushed row by row, so that the rows already measured reach the parent even when the
    // benchmark is killed later.
    std::fflush(m_rows);
}

Row::Verdict Report::Judge(bool met)
{
    // Once false it stays false. Notes do not pass through here and so cannot change the outcome.
    m_allMet = m_allMet && met;
    return met ? Row::Verdict::Met : Row::Verdict::Missed;
}

Table::Table(std::FILE* out) : m_out(out)
{
    PrintRow(m_out, "", {"figure", "measured", "limit", Row::Verdict::None});
    PrintRule(m_out);
    std::fflush(m_out);
}

void Table::Group(std::string_view benchmark)
{
    m_group = benchmark;
    fmt::print(m_out, "{}\n", benchmark);
    std::fflush(m_out);
}

void Table::Add(const Row& row)
{
    PrintRow(m_out, kIndent, row);
    std::fflush(m_out);
    m_judged += row.verdict != Row::Verdict::None;
    if (row.verdict == Row::Verdict::Missed)
        m_missed.push_back({m_group, row});
}

bool Table::Finish()
{
    PrintRule(m_out);
    if (m_missed.empty()) {
        fmt::print(m_out, "All {} figures with a limit were met.\n", m_judged);
    } else {
        fmt::print(m_out, "Missed: {} of {} figures with a limit.\n", m_missed.size(), m_judged);
        std::string group;
        for (const auto& [benchmark, row] : m_missed) {
            // The name is printed only when it changes; the missed rows are kept in the order they
            // were added, so those of one benchmark stand together.
            if (benchmark != group)
                fmt::print(m_out, "{}{}\n", kIndent, group = benchmark);
            PrintRow(m_out, std::string(kIndent) + std::string(kIndent), row);
        }
    }
    std::fflush(m_out);
    return m_missed.empty();
}

Benchmark::Benchmark(std::string_view title, void (*body)(Report&)) : name(title), run(body)
{
    // Keeps the address of the object, which must therefore live as long as the program, as a
    // constant at namespace scope does.
    Registry().push_back(this);
}

std::vector<const Benchmark*> Benchmark::All()
{
    std::ranges::sort(Registry(), {}, &Benchmark::name);
    return Registry();
}

bool RunInOwnProcess(const Benchmark& benchmark, Table& table, bool verbose)
{
    table.Group(benchmark.name);
    int rows[2];
    if (pipe(rows) != 0) {
        table.Add({"no pipe to the benchmark's process", "", "", Row::Verdict::Missed});
        return false;
    }
    // The child gets a copy of unwritten output buffers; without the flush their text could be
    // printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        close(rows[0]);
        if (!verbose) {
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, STDOUT_FILENO);
            dup2(nothing, STDERR_FILENO);
            close(nothing);
        }
        // The rows travel through the pipe's own stream, so sending the standard output to
        // /dev/null does not touch them.
        Report report(fdopen(rows[1], "w"));
        benchmark.run(report);
        // Ends the child here, so that it never goes on into the parent's part below.
        std::exit(report.AllMet() ? EXIT_SUCCESS : kMissed);
    }

    // The parent must give up its own write end; otherwise the pipe would never report its end and
    // the reading loop would hang.
    close(rows[1]);
    bool allMet = true;
    if (std::FILE* in = fdopen(rows[0], "r")) {
        char* line = nullptr;
        size_t capacity = 0;
        for (ssize_t length; (length = getline(&line, &capacity, in)) > 0;) {
            // The line break that getline leaves on is cut off; a line that is not a row is
            // skipped.
            if (auto row = Row::Decode(std::string_view(line, static_cast<size_t>(length)).substr(0, length - 1))) {
                table.Add(*row);
                allMet = allMet && row->verdict != Row::Verdict::Missed;
            }
        }
        std::free(line);
        std::fclose(in);
    } else {
        close(rows[0]);
    }

    int status = 0;
    // When fork failed, `child` is negative: nothing is waited for, and the run is reported as not
    // finished.
    const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    // Success needs both signs: no missed row came through the pipe, and the child itself ended
    // with success.
    if (exited && (WEXITSTATUS(status) == EXIT_SUCCESS || WEXITSTATUS(status) == kMissed))
        return allMet && WEXITSTATUS(status) == EXIT_SUCCESS;
    table.Add({"did not run to its end", "", "", Row::Verdict::Missed});
    return false;
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes()
{
    // The second field is the resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    if (!(statm >> size >> resident))
        return std::nan("");
    // With pages of 4096 bytes, 25600 pages give 100.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Samples::Percentile(double percent) const
{
    if (values.empty())
        return std::nan("");
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // The nearest rank, counted from 1: for 30 samples the median is the 15th value. The clamp
    // lifts rank 0, which 0 percent gives, to the first value.
    const auto rank = static_cast<size_t>(std::ceil(percent * static_cast<double>(sorted.size()) / 100));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace bench
