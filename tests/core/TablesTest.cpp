/*
 * Writes small XML, text and script files into a scratch asset folder and checks what the readers
 * of game tables make of them. Each test starts with no other asset folder in use, so a file it
 * did not write counts as missing. Message boxes are caught as text, which lets a test assert that
 * a reader complained, or that it stayed quiet. The script tests pass a sink to the update manager
 * and compare the rows that the sink took down.
 */
#include "core/XmlParser.h"
#include "core/config/ConfigDataCenter.h"
#include "core/config/GameParameter.h"
#include "core/config/ReadBadWords.h"
#include "core/config/ScriptAdapter.h"
#include "core/config/ScriptUpdateMgr.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "tests/support/ScratchAssets.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Empties the asset folders while it lives, so that only what a test writes is found.
class NoAssets {
public:
    NoAssets() { engine::assets().setFolders({}); }
    // The destructor puts the folders back, so a copy would put them back a second time.
    NoAssets(const NoAssets&) = delete;
    NoAssets& operator=(const NoAssets&) = delete;
    ~NoAssets() { engine::assets().setFolders(m_folders); }

private:
    // This initializer runs before the constructor's body, so it still sees the folders that the
    // body then clears.
    std::vector<std::string> m_folders = engine::assets().folders();
};

class Tables : public testing::Test {
protected:
    Tables()
    {
        // The presenter holds this fixture's address, so the destructor has to take it away before
        // m_boxes is gone.
        engine::setMessageBoxPresenter([this](std::string_view text, std::string_view title) {
            m_boxes.push_back(std::string(title) + ": " + std::string(text));
        });
    }
    ~Tables() override { engine::setMessageBoxPresenter({}); }

    // Must stay above m_assets: the folders are emptied before the scratch folder is set up, and
    // put back only after it is torn down.
    NoAssets m_noAssets;
    ScratchAssets m_assets;
    std::vector<std::string> m_boxes;
};

TEST_F(Tables, XmlReaderFindsRecordsAndKeepsItsFirstFile)
{
    // The id 7.0 separates the two lookups below: as a number it equals 7, as text it differs from
    // "7".
    m_assets.Write("a.xml", R"(<r><a id="7.0" n="x">one</a><a id="8" n="y">two</a><b/></r>)");
    m_assets.Write("b.xml", "<r/>");
    CXmlParser reader;
    ASSERT_TRUE(reader.LoadXmlFile("a.xml"));
    ASSERT_TRUE(reader.LoadXmlFile("b.xml"));

    // Still the three records of a.xml: the second load reported success but replaced nothing.
    // Only UnLoad makes room for another file.
    EXPECT_EQ(reader.GetCout(), 3);
    EXPECT_EQ(TextAttribute(reader.GetNodeByProp("id", 7), "n"), "x");
    EXPECT_EQ(reader.GetNodeByProp("id", "7"), nullptr);
    EXPECT_STREQ(reader.GetNodeTextByName("a"), "one");
    EXPECT_EQ(reader.GetNodeTextByName("b"), nullptr);

    ASSERT_TRUE(reader.UnLoad());
    ASSERT_TRUE(reader.LoadXmlFile("b.xml"));
    EXPECT_EQ(reader.GetCout(), 0);

    // A record without a number matches 0 only while no record before it has carried one.
    CXmlParser numbers;
    ASSERT_TRUE(numbers.Parse(R"(<r><a id="x"/><b id="3"/><c/></r>)", TIXML_ENCODING_UTF8));
    EXPECT_EQ(numbers.GetNodeByProp("id", 0)->ValueStr(), "a");
    // Here c follows a record with the number 3, so its missing id no longer passes for 0. Above,
    // the unreadable x came first and did.
    ASSERT_TRUE(numbers.UnLoad() && numbers.Parse(R"(<r><b id="3"/><c/></r>)", TIXML_ENCODING_UTF8));
    EXPECT_EQ(numbers.GetNodeByProp("id", 0), nullptr);
}

TEST_F(Tables, RectanglesAreReadOnlyWhenWhole)
{
    CXmlParser reader;
    ASSERT_TRUE(
        reader.Parse(R"(<r><f rect="3,-4,50,60"/><f rect="1,2,3"/><f rect="a,b,c,d"/><f/></r>)", TIXML_ENCODING_UTF8));
    const auto frames = ChildElements(reader.GetRootNode());
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(RectAttribute(frames[0], "rect"), engine::Rect(3, -4, 50, 60));
    // Row 0 is the whole one. The others have three numbers, letters, and no attribute at all.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(RectAttribute(frames[i], "rect"), std::nullopt) << i;
    EXPECT_EQ(RectAttribute(nullptr, "rect"), std::nullopt);
}

TEST_F(Tables, PointsAndColoursAreReadOnlyWhenWholeAndAColourKeepsToItsRange)
{
    CXmlParser reader;
    ASSERT_TRUE(reader.Parse(R"(<r><f at="0.5,-2" c="300,-5,7"/><f at="1" c="1,2"/><f at="x,y" c="red"/></r>)",
                             TIXML_ENCODING_UTF8));
    const auto rows = ChildElements(reader.GetRootNode());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(PointAttribute(rows[0], "at"), (engine::Point{0.5f, -2}));
    // Each channel is clamped to 0 through 255, so 300 becomes 255 and -5 becomes 0, while 7
    // stays.
    EXPECT_EQ(ColorAttribute(rows[0], "c"), (engine::Color{255, 0, 7}));
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(PointAttribute(rows[i], "at"), std::nullopt) << i;
        EXPECT_EQ(ColorAttribute(rows[i], "c"), std::nullopt) << i;
    }
    EXPECT_EQ(PointAttribute(rows[0], "none"), std::nullopt);
    EXPECT_EQ(ColorAttribute(nullptr, "c"), std::nullopt);
}

TEST_F(Tables, AMissingXmlFileShowsWhereItWasMissedAndAMalformedOneIsEmpty)
{
    CXmlParser reader;
    EXPECT_FALSE(reader.LoadXmlFile("a.xml"));
    EXPECT_THAT(m_boxes, ElementsAre(MatchesRegex(
                             "Assert error: .*Classes/core/XmlParser.cpp function:LoadXmlFile line:[0-9]+")));

    // Cut off inside a tag. The load still returns true, so a caller has to check the root node as
    // well.
    m_assets.Write("a.xml", R"(<r><a id="1"/><a id=)");
    EXPECT_TRUE(reader.LoadXmlFile("a.xml"));
    EXPECT_EQ(reader.GetRootNode(), nullptr);
}

TEST_F(Tables, XmlReaderSavesOverItsAssetButNotThroughAPathTooLong)
{
    // The second name has 114 characters, which is over the limit of 99 whatever the folder is.
    const std::vector<std::string> names = {"a.xml", std::string(110, 'n').append(".xml")};
    for (const std::string& name : names) {
        const bool tooLong = (m_assets.Folder() + "/" + name).size() > 99;
        // Fails if the scratch folder's own path is so long that even a.xml passes the limit,
        // since the first case would then prove nothing.
        ASSERT_EQ(tooLong, name != names[0]);
        m_assets.Write(name, "<r/>");
        CXmlParser reader;
        ASSERT_TRUE(reader.Parse("<r><a/></r>", TIXML_ENCODING_UTF8));
        reader.SaveFile(name);
        CXmlParser saved;
        ASSERT_TRUE(saved.LoadXmlFile(name));
        // A refused save leaves the file as written, a root without children; a successful one
        // brings the single child.
        EXPECT_EQ(saved.GetCout(), tooLong ? 0 : 1) << name;
    }
}

TEST_F(Tables, HostileXmlNeitherOverflowsTheStackNorReadsPastItsEnd)
{
    // Every piece opens an element and leaves it open, most of them with something like a closing
    // tag or a stray quote in a value, comment, CDATA section or declaration. A depth count misled
    // by these would take 200,000 levels for a shallow text.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!--</a>-->", "<a><![CDATA[</a>]]>", "<a b=c'>", "<a><1 '>",
                              "<a><?xml version='></a>'?>"}) {
        std::string text;
        for (int i = 0; i < 200'000; ++i)
            text += level;
        CXmlParser reader;
        reader.Parse(text, TIXML_ENCODING_LEGACY);
        EXPECT_EQ(reader.GetRootNode(), nullptr) << level;
    }
    // The byte F0 announces a character of four bytes, but the text ends right after it.
    EXPECT_TRUE(CXmlParser().Parse("<a b='\xF0", TIXML_ENCODING_UTF8));
}

TEST_F(Tables, ConfigurationSkipsIncompleteRowsAndCutsLongTexts)
{
    // 22 characters of three bytes each make 66 bytes, and the "a" put before them in area.xml
    // shifts the character borders by one.
    std::string longName;
    for (int i = 0; i < 22; ++i)
        longName += "魏";
    m_assets.Write("scp/imgidfile.xml", R"(<r><i id="0" src="zero"/><i id="1"/><i id="2" src="two"/></r>)");
    m_assets.Write("scp/discuss_political_content.xml", R"(<r><q id="1" caption="" content="" ResultA=""/></r>)");
    m_assets.Write("scp/area.xml", R"(<r><a id="5" name="old"/><a id="5" name="a)" + longName + R"("/></r>)");
    m_assets.Write("scp/sound.xml", R"(<r><s id="0" name="zero"/><s id="1" name=""/></r>)");
    // Create fails here and succeeds once gover.xml is written, so a missing table fails the whole
    // creation, while an incomplete row is merely skipped.
    EXPECT_FALSE(CConfigDataCenter().Create());

    m_assets.Write("scp/gover.xml", R"(<r><g id="1" SalaryGold="9"/></r>)");
    CConfigDataCenter tables;
    ASSERT_TRUE(tables.Create());
    EXPECT_FALSE(tables.GetImgIDMapFileName(0) || tables.GetImgIDMapFileName(1) || tables.GetDisscussPoliticalInfo(1)
                 || tables.GetSoundInfo(1));
    EXPECT_EQ(tables.GetImgIDMapFileName(2)->fileName, "two");
    // Id 0 is valid for a sound, though the same id is skipped among the images.
    EXPECT_EQ(tables.GetSoundInfo(0)->name, "zero");
    EXPECT_EQ(tables.GetGoverInfo(1)->salaryGold, 9);
    // The later of two rows with one id wins. Its 67 bytes are cut to 61, the "a" and twenty whole
    // characters; one more character would make 64.
    EXPECT_EQ(tables.GetAreaInfo(5)->name, "a" + longName.substr(0, 60));
}

TEST_F(Tables, WhatConfigXmlLacksTakesItsDefault)
{
    // The root's name does not matter. The port 7x is read up to its first letter, and an empty ip
    // counts as lacking, just as the absent reconnect count does.
    m_assets.Write("config.xml", "<any><port>7x</port><ip></ip></any>");
    CGameParameter parameter;
    ASSERT_TRUE(parameter.LoadParameter());
    EXPECT_EQ(std::tuple(parameter.ip, parameter.port, parameter.reconnectTimes), std::tuple("127.0.0.1", 7, 4));
}

TEST_F(Tables, BadWordsAreMaskedOnceTheListIsRead)
{
    // The words end in CRLF, in a lone CR and at the end of the file, and the empty line between
    // them must not become a word.
    m_assets.Write("scp/badwords.txt", "坏蛋\r\n\rbad");
    CReadBadWords filter;
    std::string text = "坏蛋 is bad";
    filter.ReplaceBadWords(text);
    EXPECT_EQ(text, "坏蛋 is bad");
    filter.ReadWords();
    filter.ReplaceBadWords(text);
    // Both words turn into three asterisks, although one has six bytes and the other three.
    EXPECT_EQ(text, "*** is ***");
}

/// Takes a table down as its rows, with "|" after each field.
struct Transcriber : IScriptUpdateSink {
    bool OnScriptLoad(const IScriptIterator* table, std::string_view) override
    {
        if (manager)
            loadsInProgress = manager->GetLoadsInProgress();
        // Drops the rows of an earlier call, so a sink can be used for several loads.
        rows.assign(table->Size(), "");
        for (int row = 0; row < table->Size(); ++row) {
            for (int field = 0; field < (*table)[row].Object()->Size(); ++field)
                rows[row] += std::string((*table)[row][field].Text()) + "|";
        }
        return accepts;
    }
    bool OnScriptUpdate(const IScriptIterator* table, std::string_view path) override
    {
        return OnScriptLoad(table, path);
    }

    std::vector<std::string> rows;
    bool accepts = true;
    const CScriptUpdateMgr* manager = nullptr;
    // Stays -1 unless a table arrives while manager is set.
    int loadsInProgress = -1;
};

TEST_F(Tables, ScriptTablesAreCutIntoFields)
{
    // The longest line that still gets through; the one after it in long.cse has one character
    // more.
    const std::string longest(8190, 'y');
    const struct {
        const char* file;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"lf.csv", "a,b\n,1,,2,\n\nx", {"|1||2|", "x|"}},
        {"crlf.csv", "a,b\r\n\r\nx,1\r\n", {"x|1|"}},
        {"blank.csv", "a b\n  x   y \n   \n", {"x|y|"}},
        {"unfinished.cse", "a,b\r\nx,1\r\ny,2", {"x|1|"}},
        // A line too long for the reader's buffer ends the reading.
        {"long.cse", "a,b\r\n" + longest + "\r\ny" + longest + "\r\nz,2\r\n", {longest + "|"}},
    };
    for (const auto& [file, text, rows] : cases) {
        m_assets.Write(file, text);
        Transcriber sink;
        // True even where the reading broke off early, so only the rows show what was lost. The
        // first line names the columns and is not among them.
        EXPECT_TRUE(CScriptUpdateMgr().LoadScript(file, &sink)) << file;
        EXPECT_EQ(sink.rows, rows) << file;
    }
}

TEST_F(Tables, ScriptFieldsAreFoundByNameAndConverted)
{
    m_assets.Write("t.csv", "Name,Count\nWei,12abc\n");
    CScriptAdapter_csv table;
    ASSERT_TRUE(table.LoadScript("t.csv"));

    // Rows go by their first field and columns by the header, both regardless of case: WEI finds
    // Wei.
    CVariant count = table["WEI"].Object()->GetData("COUNT");
    count.ChangeType(VariantType::Long);
    EXPECT_EQ(std::pair(count.Type(), count.Long()), std::pair(VariantType::Long, 12));
    // An unknown row gives an empty variant and shows no box.
    EXPECT_EQ(table["Shu"].Type(), VariantType::Empty);
    EXPECT_THAT(m_boxes, IsEmpty());

    count.ChangeType(VariantType::String);
    // A string cannot be indexed. This and the conversion before it show two boxes between them.
    EXPECT_EQ(count[0].Type(), VariantType::Empty);
    EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(Tables, ASinkThatRefusesATableStopsTheLaterOnes)
{
    m_assets.Write("t.csv", "a,b\nx,1\n");
    CScriptUpdateMgr manager;
    Transcriber refusing;
    Transcriber later;
    refusing.accepts = false;
    EXPECT_FALSE(manager.UpdateScript("t.csv"));
    manager.RegisterSink("t.csv", &refusing);
    // The sinks are asked in order, and the refusal of the first fails the load before the second
    // sees the table.
    EXPECT_FALSE(manager.LoadScript("t.csv", &later));
    EXPECT_THAT(later.rows, IsEmpty());

    manager.UnRegisterSink("t.csv", &refusing);
    // The failed load has still registered its sink, which therefore gets this update once the
    // refusing one is out of the way.
    EXPECT_TRUE(manager.UpdateScript("t.csv"));
    EXPECT_THAT(later.rows, ElementsAre("x|1|"));

    // A load counts while it hands out its table.
    later.manager = &manager;
    EXPECT_TRUE(manager.LoadScript("t.csv", &later));
    EXPECT_EQ(later.loadsInProgress, 1);
    EXPECT_EQ(manager.GetLoadsInProgress(), 0);
}

} // namespace
