/*
 * Builds the rows of the window table on a stage without a lord, in three screen sizes, and
 * reports repeated ids, windows that fail to build and missing pictures or controls. Two further
 * checks look at the data behind the windows: whether certain frame pictures are opaque along the
 * top, and whether the definitions use only elements and keys listed here. For the latter,
 * ReadKeys gives the permitted keys by element name and ExpectControlsRead walks each window's
 * tree against them. Most checks are not fatal, so one run can list many faults.
 */
#include "core/startup/WindowTable.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "engine/Caches.h"
#include "engine/Texture.h"
#include "protocol/WndId.h"
#include "tests/support/UiStage.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <set>
#include <string>

namespace {

/// Windows that are not made without the player's lord and what it holds.
const std::set<unsigned> kNeedTheLord = {WndId::Customs, WndId::MoneyTree, WndId::MainCity, WndId::Master,
                                         WndId::CityLevyFailGover};

// The parameter is the screen's width and height; each pair runs the test on a new stage.
class WindowTableTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WindowTableTest, EveryWindowBuildsWithAllItsControlsAndPictures)
{
    UiStage stage({GetParam().first, GetParam().second});
    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    std::set<unsigned> ids;
    engine::NameSet reported;
    engine::textures().forgetMissing(); // what earlier runs missed must not hide what a window misses

    for (const SWindowClass& row : WindowTable()) {
        SCOPED_TRACE("window " + std::to_string(row.id));
        EXPECT_TRUE(ids.insert(row.id).second) << "the id has two rows";

        const XWindow* window = windows.CreateWnd(row.id, &stage.Desktop());
        // For these ids a null window is the right answer here. An id whose window comes to be
        // built without the lord has to leave the set.
        if (kNeedTheLord.contains(row.id)) {
            // The journeys show these.
            EXPECT_FALSE(window) << "it was built without the lord";
            continue;
        }
        // Not fatal, so one failing window does not hide the rest. The null test stands first
        // because tag() may be read only from a real window.
        EXPECT_TRUE(window && window->tag() == static_cast<int>(row.id)) << "it was not built";
        stage.Step(2);
        // insert answers true for a new name, and that is the failure. A picture is thus reported
        // once, under the first window that shows it missing, even if it is still listed for the
        // windows that follow.
        for (const std::string& picture : engine::textures().missing())
            EXPECT_FALSE(reported.insert(picture).second) << "missing picture " << picture;

        windows.CloseWnd(row.id, &stage.Desktop());
        stage.Step();
    }
    EXPECT_FALSE(stage.HasLogged("missing control")) << "the log names the window and the control";
}

// Test names such as Width1024 come from the width alone and must be unique, so a second screen of
// equal width would need another naming.
INSTANTIATE_TEST_SUITE_P(Screens, WindowTableTest,
                         testing::Values(std::pair{1024, 640}, std::pair{1280, 720}, std::pair{800, 600}),
                         [](const auto& screen) { return "Width" + std::to_string(screen.param.first); });

TEST(WindowPicturesTest, AFrameAsLargeAsTheScreenLeavesNothingBehindItShowingAboveIt)
{
    UiStage stage({1024, 640});
    for (const char* folder : {"faq", "formation", "granttask", "packsack", "science", "secretary", "strengthen"}) {
        const std::string picture = std::string("windows/") + folder + "/bg.png";
        const engine::Texture* frame = engine::textures().load(picture);
        ASSERT_TRUE(frame) << picture;
        // Fatal, because the strip below is cut for this size: it starts at 64 and is 896 wide,
        // which leaves 1024 - 64 - 896 = 64 on the other side.
        ASSERT_EQ(frame->size(), (engine::Size{1024, 640})) << picture;
        // The top rows between the rounded corners, in which the title plaque stands.
        EXPECT_EQ(frame->coverage({{64, 0}, {896, 8}}), engine::Coverage::Opaque) << picture;
    }
}

using Keys = std::set<std::string, std::less<>>;

Keys Join(std::initializer_list<Keys> parts)
{
    Keys all;
    for (const Keys& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// Puts the look in front of each key: "hold" gives holdsrc and holdcaption, "active" gives
// activesrc and activecaption.
Keys TabLook(const std::string& look)
{
    Keys keys;
    for (const char* key : {"labelbgpos", "src", "fontfile", "fontsize", "fontname", "fontcolor", "fontstroke",
                            "fontstrokecolor", "fontscale", "labelpos", "caption"})
        keys.insert(look + key);
    return keys;
}

/// The keys that the builder reads for each element of a definition; a key outside them is silently lost.
std::map<std::string, Keys, std::less<>> ReadKeys()
{
    // Shared by each element below except radio, whose own list leaves out src, rect, visible and
    // enabled.
    const Keys stock = {"id", "zorder", "src", "caption", "rect", "visible", "enabled"};
    const Keys text = {"font",      "fontsize",  "fontcolor",   "dimensions", "horizontal", "vertical",   "fontfile",
                       "fontscale", "alignment", "anchorpoint", "rotate",     "stroke",     "strokecolor"};
    const Keys links = {"beganurl", "endurl", "cancelurl"};
    const Keys scripts = {"beluafun", "edluafun", "ccluafun"};
    const Keys input = {"font",   "fontcolor", "password",     "autowrap",   "readonly", "digitonly",
                        "maxlen", "margin",    "passwordchar", "horizontal", "vertical", "dimensions"};
    const Keys button = {"flipx",       "arrange", "disableimg",  "downimg",    "upimg",    "fontscale",
                         "fontfile",    "font",    "scale",       "fontcolor",  "fontsize", "stroke",
                         "strokecolor", "textvar", "activestate", "anchorpoint"};
    const Keys picture = {"trans", "scale", "flipx", "flipy", "alignzero", "anchorpoint"};
    // Cells take some keys in a shorter spelling: fsize passes on a viewbox, fontsize fails.
    const Keys cell = {"defaultimg", "selectedimg", "effect", "font", "fsize", "fcolor", "stroke", "scolor"};
    // Names are compared exactly, case included, so ScaleX passes on a progressbar and scalex
    // fails. A new widget or key needs its entry here before a definition can use it.
    return {
        {"label", Join({stock, text})},
        {"linklabel", Join({stock, text, links})},
        {"timelb", Join({stock, text, {"type", "time"}})},
        {"colorlabel", Join({stock, {"text"}})},
        {"edit", Join({stock, input, {"fontdefault", "fontsize", "multiline"}})},
        // The edit boxes of the definitions also give their font size.
        {"editbox", Join({stock, input, {"edboximg", "placeholder", "placeholdercolor", "touchpriority", "fontsize"}})},
        {"button", Join({stock, button})},
        {"luabtn", Join({stock, button, scripts})},
        {"linkbtn", Join({stock, button, links})},
        {"linkbvbtn", Join({stock, button, links})},
        {"staticbitmap", Join({stock, picture, {"alpha"}})},
        {"linkimg", Join({stock, picture, links})},
        {"animate", Join({stock, {"plistname", "xmlname", "firstsprname", "actionname"}})},
        {"imglabel", Join({stock,
                           {"font", "fontsize", "fontcolor", "dimensions", "horizontal", "vertical", "normalimg",
                            "selectimg", "thingimg"}})},
        {"grade", Join({stock, {"maxgrade", "grade", "gap", "width", "height", "losepic", "winpic"}})},
        {"progressbar",
         Join({stock,
               {"upimgalign", "font", "fontsize", "fontcolor", "dimensions", "horizontal", "vertical", "fontfile",
                "fontscale", "alignment", "ScaleX", "imgup", "maxvalue", "curvalue", "hidetext"}})},
        {"radios", Join({stock, {"column", "radiowidth", "radioheigth", "minchoicenum", "maxchoicenum", "layout"}})},
        {"radio",
         {"id", "zorder", "selectimg", "unselectimg", "relativepos", "font", "fontsize", "fontcolor", "fontfile",
          "fontscale", "caption", "interval", "state"}},
        {"tapmenu", stock},
        {"tapmenuitem", Join({stock, {"tapstate", "holdrect", "activerect"}, TabLook("hold"), TabLook("active")})},
        {"viewboxs", Join({stock,
                           {"viewcount", "sizex", "sizey", "defaultimg", "selectedimg", "border", "eachrownum",
                            "intervalx", "intervaly", "imgs", "imgsoffset"}})},
        {"viewbox", Join({stock, cell})},
        {"linkvb", Join({stock, cell, links, {"coverimg", "contextimg"}})},
        {"superscrollview", Join({stock, {"direction", "initcontainersize", "contentoffset", "cellspace"}})},
        {"container", Join({stock, {"anchorpoint"}})},
        {"scissorarea", Join({stock, {"align"}})},
        {"luacon", Join({stock, scripts})},
        {"linkcon", Join({stock, links})},
        {"nodebg", Join({stock, {"width", "bgsrc"}})},
    };
}

void ExpectKeysRead(const TiXmlElement& element, const Keys& keys, const std::string& where)
{
    for (const TiXmlAttribute* key = element.FirstAttribute(); key; key = key->Next())
        EXPECT_TRUE(keys.contains(key->Name())) << where << ": " << element.Value() << " has " << key->Name();
}

// Goes down through nested controls and looks each one up by its own element name; which parent it
// stands in is not checked.
void ExpectControlsRead(const TiXmlElement& parent, const std::map<std::string, Keys, std::less<>>& read,
                        const std::string& where)
{
    for (const TiXmlElement* control : ChildElements(&parent)) {
        const auto keys = read.find(control->Value());
        if (keys == read.end()) {
            // An unknown element has no key list, so after this one failure its keys and
            // everything inside it are skipped.
            ADD_FAILURE() << where << ": no widget is made of " << control->Value();
            continue;
        }
        ExpectKeysRead(*control, keys->second, where);
        ExpectControlsRead(*control, read, where);
    }
}

TEST(WindowDefinitionsTest, EveryKeyInTheDefinitionsIsOneThatIsRead)
{
    UiStage stage({1024, 640});
    CXmlParser definitions;
    ASSERT_TRUE(definitions.LoadXmlFile("scp/window.xml"));
    const auto read = ReadKeys();
    const auto windows = ChildElements(definitions.GetRootNode());
    // Catches a file that loads but holds too few windows, for which the loop below could pass
    // with little checked. More definitions than table rows are allowed.
    EXPECT_GE(windows.size(), WindowTable().size());
    for (const TiXmlElement* window : windows) {
        // Null when the attribute is absent, and std::string must not be built from null, so such
        // a window is named with a question mark.
        const char* id = window->Attribute("id");
        const std::string where = std::string("window ") + (id ? id : "?");
        // A window's own element has a list of its own: plist passes here, while visible and
        // enabled, which most controls take, fail.
        ExpectKeysRead(*window, {"id", "zorder", "plist", "src", "caption", "rect"}, where);
        ExpectControlsRead(*window, read, where);
    }
}

} // namespace
