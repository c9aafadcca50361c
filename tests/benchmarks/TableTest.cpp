/*
 * Checks the benchmark table by reading back what it prints into a memory stream. Printed owns
 * that stream and splits its text into lines, and the first two tests compare columns, order and
 * the closing summary. The later ones send a row through its encoded form and run small benchmarks
 * in processes of their own, one of which aborts.
 */
#include "benchmarks/Benchmark.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

/// What a table prints, line by line.
class Printed {
public:
    // The stream keeps the addresses of the text and size and updates both. They are declared
    // before the file, so their own initial values cannot overwrite what open_memstream stores.
    Printed() : m_file(open_memstream(&m_text, &m_size)) {}
    ~Printed()
    {
        // Closing may still write to the text, so it comes first; freeing the text is the caller's
        // part of open_memstream.
        std::fclose(m_file);
        std::free(m_text);
    }

    std::FILE* File() const { return m_file; }
    std::vector<std::string> Lines()
    {
        // The text and size can be relied on after a flush, until the next write, which may move
        // the text.
        std::fflush(m_file);
        std::vector<std::string> lines;
        std::istringstream text(std::string(m_text, m_size));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    std::string All()
    {
        std::string all;
        for (const std::string& line : Lines())
            all += line + "\n";
        return all;
    }

private:
    char* m_text = nullptr;
    size_t m_size = 0;
    std::FILE* m_file;
};

/// The column where the limit ends on the line that holds that measured value.
size_t LimitEnd(const std::vector<std::string>& lines, std::string_view measured)
{
    // The limit stands after the measured value, so the last " ms" on the line ends it; the 3
    // steps over those characters.
    for (const std::string& line : lines)
        if (const size_t at = line.find(measured); at != std::string::npos)
            return line.rfind(" ms") + 3;
    return std::string::npos;
}

bench::Row Missed(std::string figure)
{
    return {std::move(figure), "30 ms", "<= 22.22 ms", bench::Row::Verdict::Missed};
}

} // namespace

TEST(BenchTable, RowsOfAllGroupsShareTheColumnsAndALongFigureStandsAboveItsValues)
{
    Printed out;
    bench::Table table(out.File());
    table.Group("city: 10 lords walking");
    table.Add({"drawn frame, 99th percentile", "12.50 ms", "<= 22.22 ms", bench::Row::Verdict::Met});
    table.Group("battle: nine against nine");
    const std::string longFigure(bench::Table::kFigureWidth + 10, 'x');
    table.Add({longFigure, "3.25 ms", "<= 22.22 ms", bench::Row::Verdict::Met});
    table.Add({"work without drawing, median", "0.04 ms", "", bench::Row::Verdict::None});
    EXPECT_TRUE(table.Finish());

    const std::vector<std::string> lines = out.Lines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_THAT(lines[0], HasSubstr("figure"));
    EXPECT_EQ(lines[2], "city: 10 lords walking");
    EXPECT_EQ(lines[4], "battle: nine against nine");
    EXPECT_EQ(lines[5], "  " + longFigure);
    EXPECT_EQ(LimitEnd(lines, "12.50 ms"), LimitEnd(lines, "3.25 ms"));
    // "12.50 ms" has 8 characters and "3.25 ms" has 7, so start plus length gives the column where
    // each ends: the values are aligned on the right.
    EXPECT_EQ(lines[3].find("12.50 ms") + 8, lines[6].find("3.25 ms") + 7);
    EXPECT_EQ(lines[7].find("0.04 ms") + 7, lines[3].find("12.50 ms") + 8);
    // The third row has no limit, so it is not counted.
    EXPECT_THAT(out.All(), HasSubstr("All 2 figures with a limit were met."));
}

TEST(BenchTable, TheEndListsEveryMissedFigureUnderItsBenchmark)
{
    Printed out;
    bench::Table table(out.File());
    table.Group("arena: 305 arena");
    table.Add(Missed("first opening and its frame"));
    table.Add({"later opening and its frame, slowest", "9 ms", "<= 22.22 ms", bench::Row::Verdict::Met});
    table.Group("hunting: a late stage");
    table.Add(Missed("stage 20: drawn frame, 99th percentile"));
    EXPECT_FALSE(table.Finish());

    const std::string all = out.All();
    // Cut at the summary, because the met row also stands in the table above it.
    const std::string summary = all.substr(all.find("Missed: 2 of 3 figures with a limit."));
    EXPECT_THAT(summary, HasSubstr("  arena: 305 arena\n    first opening and its frame"));
    EXPECT_THAT(summary, HasSubstr("  hunting: a late stage\n    stage 20: drawn frame, 99th percentile"));
    EXPECT_THAT(summary, Not(HasSubstr("later opening")));
}

TEST(BenchTable, ARowCrossesFromItsProcessWholeAndNothingElsePassesForOne)
{
    // A tab or line end inside a figure would break the encoded line, so both come back as spaces.
    const bench::Row row{"a\tfigure\nsplit", "1.50 x", "<= 1.25 x", bench::Row::Verdict::Missed};
    const auto decoded = bench::Row::Decode(row.Encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->figure, "a figure split");
    EXPECT_EQ(decoded->measured, "1.50 x");
    EXPECT_EQ(decoded->limit, "<= 1.25 x");
    EXPECT_EQ(decoded->verdict, bench::Row::Verdict::Missed);
    // In turn: nothing, a line of other output, too few fields, an unknown verdict and too many
    // fields.
    for (const char* junk : {"", "CreateWnd = 99", "a\tb\tc", "a\tb\tc\tperhaps", "a\tb\tc\tmet\tmore"})
        EXPECT_FALSE(bench::Row::Decode(junk)) << junk;
}

namespace {

void MeetsOne(bench::Report& report)
{
    std::puts("what the client prints itself");
    report.AtMost("one", 1, 2, "ms");
}

void MissesOne(bench::Report& report)
{
    report.AtMost("one", 1, 2, "ms");
    report.AtLeast("two", 1, 2, "frames");
    report.Note("three", 3, "s");
}

void Ends(bench::Report& report)
{
    report.AtMost("before the end", 1, 2, "ms");
    std::abort();
}

} // namespace

TEST(BenchTable, EachBenchmarkRunsInAProcessOfItsOwnWhoseEndBeforeItsTimeIsMissed)
{
    Printed out;
    bench::Table table(out.File());
    EXPECT_TRUE(bench::RunInOwnProcess({"meets", MeetsOne}, table, false));
    EXPECT_FALSE(bench::RunInOwnProcess({"misses", MissesOne}, table, false));
    EXPECT_FALSE(bench::RunInOwnProcess({"ends", Ends}, table, false));
    EXPECT_FALSE(table.Finish());

    const std::string all = out.All();
    EXPECT_THAT(all, Not(HasSubstr("what the client prints itself")));
    // Five with a limit: one from "meets", two from "misses", and from "ends" the row before the
    // abort and the one that reports the early end. The note does not count.
    EXPECT_THAT(all, HasSubstr("Missed: 2 of 5 figures with a limit."));
    const std::string summary = all.substr(all.find("Missed:"));
    EXPECT_THAT(summary, HasSubstr("  misses\n    two"));
    EXPECT_THAT(summary, HasSubstr("  ends\n    did not run to its end"));
    EXPECT_THAT(all, HasSubstr("before the end"));
}
