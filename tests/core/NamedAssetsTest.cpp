#include "engine/Assets.h"
#include "host/Options.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every picture, sheet, font, map, table and sound that the client's code or scripts name by a literal is in the built
// asset folder, and so is every row of the float-message and sound tables that it names by id.

namespace {

namespace fs = std::filesystem;

const fs::path kSources = MARROWIND_SOURCE_DIR;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Each file of the client's code and scripts with its text.
std::map<std::string, std::string> ClientSources()
{
    std::map<std::string, std::string> sources;
    for (const char* folder : {"Classes", "assets/luascript"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSources / folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h" || extension == ".lua"))
                sources[fs::relative(entry.path(), kSources).string()] = ReadFile(entry.path());
        }
    }
    return sources;
}

/// The frame names of every sheet in the built folders.
std::set<std::string> SheetFrames()
{
    std::set<std::string> frames;
    const std::regex key(R"(<key>([^<]+\.(png|jpg))</key>)");
    for (const std::string& folder : engine::assets().folders()) {
        if (!fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".plist")
                continue;
            const std::string text = ReadFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
                frames.insert((*it)[1]);
        }
    }
    return frames;
}

/// Looks in the built asset folder alone while it lives.
class BuiltAssets {
public:
    BuiltAssets() { engine::assets().setFolders({host::BuiltAssetFolder()}); }
    BuiltAssets(const BuiltAssets&) = delete;
    BuiltAssets& operator=(const BuiltAssets&) = delete;
    ~BuiltAssets() { engine::assets().setFolders(m_folders); }

private:
    std::vector<std::string> m_folders = engine::assets().folders();
};

class NamedAssets : public testing::Test {
protected:
    bool Exists(const std::string& name) const { return engine::assets().exists(name) || m_frames.contains(name); }

    BuiltAssets m_built;
    std::map<std::string, std::string> m_sources = ClientSources();
    std::set<std::string> m_frames = SheetFrames();
};

TEST_F(NamedAssets, EveryNameInTheCodeIsAFileOrAFrame)
{
    ASSERT_FALSE(m_frames.empty()) << "no sheets in the asset folders";
    const std::regex literal(R"re("([^"%\s]+\.(png|jpg|plist|fnt|tmx|xml|wav|ogg|mp3))")re");
    int names = 0;
    for (const auto& [file, text] : m_sources) {
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            ++names;
            EXPECT_TRUE(Exists((*it)[1])) << (*it)[1] << " named in " << file;
        }
    }
    EXPECT_GT(names, 300);
}

TEST_F(NamedAssets, EveryFrameOfANumberedAnimationExists)
{
    // Animations whose bounds the call spells out; a missing frame would be left out without a word.
    const std::regex call(R"re(numbered\(\s*"([^"]+)",\s*(\d+),\s*(\d+),[^;]*?(?:"([^"]+)")?\))re");
    int calls = 0;
    for (const auto& [file, text] : m_sources) {
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            ++calls;
            const std::string suffix = (*it)[4].matched ? (*it)[4].str() : ".png";
            for (int frame = std::stoi((*it)[2]); frame <= std::stoi((*it)[3]); ++frame) {
                const std::string name = (*it)[1].str() + std::to_string(frame) + suffix;
                EXPECT_TRUE(Exists(name)) << name << " in " << file;
            }
        }
    }
    EXPECT_GT(calls, 10);

    // Names that the code builds from a number or a word, over the values it gives them.
    const struct {
        const char* pattern;
        int first;
        int last;
    } ranges[] = {
        {"windows/marketview/marketview_cloud%d.png", 1, 3},
        {"windows/attack/attack_bigmap_bg%d.png", 1, 5},
        {"windows/blackmarket/blackmarket_animate%d.png", 0, 11},
        {"windows/blackmarket/blackmarket_close%d.png", 1, 5},
        {"windows/blackmarket/blackmarket_open%d.png", 1, 5},
        {"windows/fightresult/rain/rain_animation%d.png", 1, 3},
        {"levelup_%d.png", 14, 17},
        {"lightning%d.png", 1, 6},
        {"marketview_water%d.png", 1, 12},
    };
    for (const auto& range : ranges) {
        for (int number = range.first; number <= range.last; ++number) {
            const std::string pattern = range.pattern;
            const std::string name = std::regex_replace(pattern, std::regex("%d"), std::to_string(number));
            EXPECT_TRUE(Exists(name)) << name;
        }
    }
    for (const char* deed : {"strength", "move", "task"})
        for (const char* step : {"1", "2"})
            EXPECT_TRUE(Exists(std::string("windows/animation/") + deed + "_success" + step + ".png")) << deed;
}

/// The ids of an enum in one of our headers, by name.
std::map<std::string, int> EnumIds(const std::string& header)
{
    std::map<std::string, int> ids;
    const std::string text = ReadFile(kSources / "include" / header);
    const std::regex value(R"((\w+) = (\d+),)");
    for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it)
        ids[(*it)[1]] = std::stoi((*it)[2]);
    return ids;
}

/// The value of `attribute` by row id in a built table.
std::map<int, std::string> TableRows(const std::string& table, const std::string& attribute)
{
    std::map<int, std::string> rows;
    const std::string text = engine::assets().read(table).value_or("");
    const std::regex row("id=\"(\\d+)\"[^>]*" + attribute + "=\"([^\"]*)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it)
        rows[std::stoi((*it)[1])] = (*it)[2];
    return rows;
}

TEST_F(NamedAssets, EveryFloatMessageAndSoundThatTheCodeNamesHasItsRow)
{
    const auto messages = TableRows("scp/floatmsgs.xml", "Message");
    const auto floatIds = EnumIds("FloatMsgId.h");
    EXPECT_GT(floatIds.size(), 50u);
    for (const auto& [name, id] : floatIds)
        EXPECT_TRUE(messages.contains(id) && !messages.at(id).empty()) << "FloatMsgId::" << name << " = " << id;

    const auto sounds = TableRows("scp/sound.xml", "name");
    const auto soundIds = EnumIds("SoundId.h");
    EXPECT_GT(soundIds.size(), 5u);
    for (const auto& [name, id] : soundIds) {
        ASSERT_TRUE(sounds.contains(id)) << "SoundId::" << name << " = " << id;
        EXPECT_TRUE(engine::assets().exists("music/" + sounds.at(id))) << "SoundId::" << name << ": " << sounds.at(id);
    }
}

} // namespace
