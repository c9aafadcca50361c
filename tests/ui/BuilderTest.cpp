/*
 * Builds windows from two markup vocabularies, long-named definitions through the stage and
 * short-coded server XML through the window manager, and compares the widgets that result. Most
 * checks turn a widget tree into text or look a control up by its path of ids. Definitions stay
 * UTF-8, while server markup is converted to GBK on its way in. The last tests feed oversized,
 * broken and random server XML and check which windows come back, how many nodes they hold and
 * what is left on the desktop after some frames.
 */
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"
#include "ui/builder/ActivityWndHelper.h"
#include "ui/builder/WndSysHelper.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/XEditBase.h"
#include "ui/widgets/XImgLabel.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"

#include <gmock/gmock.h>

#include <sstream>

using engine::Rect;
using testing::HasSubstr;

namespace {

/// Everything that shows of a tree, one node a line.
std::string Describe(const engine::Node& node)
{
    // The text is built depth first: the node's own line, then those of its children, without
    // indentation. Two trees give the same text only if they agree in order, tags, boxes, colours,
    // pictures and texts. A flipped 80 × 20 picture with tag 2 reads "2 z0 at 0,0,80,20 in
    // 255,255,255 [two] flipped".
    std::ostringstream out;
    const Rect box = node.boundingBox();
    const engine::Color color = node.color();
    // The casts to int make the colour parts print as numbers even where their type is a character
    // type.
    out << node.tag() << " z" << node.zOrder() << (node.isVisible() ? "" : " hidden") << " at " << box.minX() << ","
        << box.minY() << "," << box.size.width << "," << box.size.height << " in " << int(color.r) << ","
        << int(color.g) << "," << int(color.b);
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        out << " [" << sprite->pictureName() << "]" << (sprite->isFlippedX() ? " flipped" : "");
    // These type tests do not exclude one another: a label passes this one and the next, which
    // gives "'谢谢' size 22 outline 2" on one line.
    if (const auto* text = dynamic_cast<const engine::TextNode*>(&node))
        out << " '" << text->text() << "'";
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        out << " size " << label->fontSize() << " outline " << label->outlineSize();
    out << "\n";
    for (const auto& child : node.children())
        out << Describe(*child);
    return out.str();
}

// The node itself counts, so a node without children gives 1.
size_t CountNodes(const engine::Node& node)
{
    size_t count = 1;
    for (const auto& child : node.children())
        count += CountNodes(*child);
    return count;
}

// Zero or a negative count gives an empty text.
std::string Repeat(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

/// The pictures "one" (40 × 40) and "two" (80 × 20) have the image ids 1 and 2.
class BuilderTest : public testing::Test {
protected:
    // The body runs after the members are initialised, so the stage has already started when the
    // pictures are added.
    BuilderTest()
    {
        UiStage::AddPicture("one", {40, 40});
        UiStage::AddPicture("two", {80, 20});
    }

    // Writes the id file first and then returns its folder, so the stage finds the file when it
    // starts. Server markup names pictures through these ids: ui='2' means the picture "two".
    std::vector<std::string> Overlay()
    {
        assets.Write("scp/imgidfile.xml", R"(<root><img id="1" src="one"/><img id="2" src="two"/></root>)");
        return {assets.Folder()};
    }

    // Wraps the controls in a window element that covers the screen and hands it over as a
    // server's window. Only the controls need the conversion to GBK, as the rest is ASCII. Calls
    // that leave out the id share the id 5, so a later window takes the place of an earlier one.
    static XMainWnd* Receive(std::string_view controls, int id = 5)
    {
        const std::string xml = "<b id='" + std::to_string(id) + "' r='0,0,1024,640'>" + ToGbk(controls) + "</b>";
        return static_cast<XMainWnd*>(g_GlobalClient.GetWndMgr()->ShowServerWnd(xml));
    }

    // Must stand before the stage: the stage's initialiser calls Overlay(), which writes into
    // these assets.
    ScratchAssets assets;
    UiStage stage{{1024, 640}, Overlay()};
};

TEST_F(BuilderTest, BothVocabulariesMakeTheSameWidgets)
{
    // A row holds one widget in both vocabularies and a piece of text that its description must
    // contain. The boxes follow from the attributes. The container at 50,50 with size 20 × 20 and
    // anchor 0.5,1 starts at x = 50 - 0.5 * 20 = 40 and y = 50 - 1 * 20 = 30. In the grid of 40 ×
    // 40 cells, two to a row, cell 9 is the second of the upper row: x = 40 + 5 = 45 and, above
    // the lower row, y = 40 + 7 = 47.
    const struct {
        WndType type;
        const char* defined;
        const char* sent;
        const char* shows;
    } cases[] = {
        {WndType::Label,
         "<label id='2' zorder='4' caption='谢谢' rect='5,6,0,0' fontsize='22' fontcolor='1,2,3' stroke='2' "
         "alignment='0' dimensions='90,30'/>",
         "<h id='2' z='4' c='谢谢' r='5,6,0,0' fs='22' fc='1,2,3' ss='2' az='0' ds='90,30'/>",
         "at 0,0,90,30 in 1,2,3 '谢谢' size 22 outline 2"},
        {WndType::LinkLabel, "<linklabel id='2' caption='魏' visible='0' rotate='90' anchorpoint='1,1'/>",
         "<af id='2' c='魏' v='0' ro='90' ap='1,1'/>", "in 0,0,0 '魏' size 18"},
        {WndType::TimerLabel, "<timelb id='2' type='3' time='65'/>", "<am id='2' tp='3' t='65'/>", "'01:05'"},
        {WndType::ColorLabel, "<colorlabel id='2' rect='0,0,99,99' text='20,9,8,7,SimHei|蜀'/>",
         "<v id='2' r='0,0,99,99' t='20,9,8,7,SimHei|蜀'/>", "in 9,8,7 '蜀' size 20"},
        {WndType::Edit, "<edit id='2' rect='0,0,90,30' caption='吴' fontsize='21' margin='9'/>",
         "<g id='2' r='0,0,90,30' c='吴' fs='21' mg='9'/>", "'吴' size 21"},
        {WndType::EditBox, "<editbox id='2' rect='0,0,90,30' edboximg='one' caption='名' fontcolor='4,5,6'/>",
         "<u id='2' r='0,0,90,30' ei='1' c='名' fc='4,5,6'/>", "in 4,5,6 '名'"},
        {WndType::Button,
         "<button id='2' rect='50,50,40,40' upimg='one' downimg='one' disableimg='two' flipx='1' activestate='0' "
         "anchorpoint='1,1' scale='2'/>",
         "<e id='2' r='50,50,40,40' ui='1' di='1' dai='2' fx='1' as='0' ap='1,1' sca='2'/>",
         "z0 at 0,0,80,20 in 255,255,255 [two] flipped"},
        {WndType::LuaButton, "<luabtn id='2' font='SimHei' caption='甲' fontsize='20' stroke='1' textvar='3,4'/>",
         "<ak id='2' f='SimHei' c='甲' fs='20' ss='1' tv='3,4'/>", "'甲' size 20 outline 1"},
        {WndType::LinkButton, "<linkbtn id='2'><label caption='乙'/></linkbtn>", "<ae id='2'><h c='乙'/></ae>", "'乙'"},
        {WndType::LinkSubmitButton, "<linkbvbtn id='2' upimg='two'><unknown/></linkbvbtn>",
         "<ai id='2' ui='2'><unknown/></ai>", "[two]"},
        {WndType::StaticBitmap, "<staticbitmap id='2' src='one' scale='100,60' alignzero='1' flipx='1'/>",
         "<an id='2' s='1' sca='100,60' az='1' fx='1'/>", "at 0,0,100,60 in 255,255,255 [one] flipped"},
        {WndType::LinkStaticBitmap, "<linkimg id='2' src='one' scale='100' alignzero='1'/>",
         "<ah id='2' s='1' sca='100' az='1'/>", "at 0,0,100,40"},
        {WndType::Animate, "<animate id='2' firstsprname='two'/>", "<aq id='2' fsn='two'/>", "[two]"},
        {WndType::ImgLabel, "<imglabel id='2' caption='丙' normalimg='one' selectimg='two'/>",
         "<w id='2' c='丙' ni='1' si='2'/>", "'丙' size 18"},
        {WndType::Grade,
         "<grade id='2' maxgrade='2' grade='1' gap='2' width='10' height='10' winpic='one' losepic='two'/>",
         "<aa id='2' mg='2' g='1' gp='2' w='10' h='10' wp='1' lp='2'/>", "at 19,0,10,10"},
        {WndType::Progressbar, "<progressbar id='2' src='one' imgup='two' ScaleX='2' maxvalue='8' curvalue='2'/>",
         "<k id='2' s='1' iu='2' sx='2' mv='8' cv='2'/>", "'2/8' size 18"},
        {WndType::Radios,
         "<radios id='2' column='2' radiowidth='50' radioheigth='30'><radio id='1' selectimg='one' unselectimg='two' "
         "caption='丁'/><radio id='7' selectimg='one' state='1' relativepos='2' interval='5'/></radios>",
         "<m id='2' cl='2' rw='50' rh='30'><l id='1' si='1' usi='2' c='丁'/><l id='7' si='1' st='1' rp='2' "
         "iv='5'/></m>",
         "7 z0 at 80,0,45,40"},
        {WndType::TapMenu,
         "<tapmenu id='2'><tapmenuitem tapstate='0' holdrect='0,0,80,20' holdsrc='two' holdcaption='戊' "
         "holdfontsize='24' holdfontcolor='7,8,9' holdfontstroke='1' activecaption='己' "
         "activelabelpos='3,3'/></tapmenu>",
         "<t id='2'><s ts='0' hr='0,0,80,20' hs='two' hc='戊' hfs='24' hfc='7,8,9' hfss='1' ac='己' alp='3,3'/></t>",
         "in 7,8,9 '戊' size 24 outline 1"},
        {WndType::ViewBoxs,
         "<viewboxs id='2' sizex='40' sizey='40' eachrownum='2' intervalx='5' intervaly='7'><viewbox id='8' "
         "defaultimg='one' caption='3' fsize='12'/><linkvb id='9' coverimg='two' "
         "contextimg='one'/><viewbox/></viewboxs>",
         "<ac id='2' sx='40' sy='40' en='2' ix='5' iy='7'><ad id='8' di='1' c='3' fs='12'/><aj id='9' co='2' "
         "ct='1'/><ad/></ac>",
         "9 z0 at 45,47,40,40"},
        {WndType::ScrollView,
         "<superscrollview id='2' rect='0,0,50,50' initcontainersize='1' contentoffset='0,-9'><container "
         "rect='0,0,20,90'/></superscrollview>",
         "<x id='2' r='0,0,50,50' i='1' cos='0,-9'><y r='0,0,20,90'/></x>", "at 0,-9,50,90"},
        {WndType::Container, "<container id='2' rect='50,50,20,20' anchorpoint='0.5,1'/>",
         "<y id='2' r='50,50,20,20' ap='0.5,1'/>", "at 40,30,20,20"},
        {WndType::ScissorArea, "<scissorarea id='2'><label caption='庚'/></scissorarea>", "<z id='2'><h c='庚'/></z>",
         "'庚'"},
        {WndType::LuaContainer, "<luacon id='2'><label caption='辛'/></luacon>", "<al id='2'><h c='辛'/></al>", "'辛'"},
        {WndType::LinkContainer, "<linkcon id='2'><label caption='壬'/></linkcon>", "<ag id='2'><h c='壬'/></ag>",
         "'壬'"},
        {WndType::Window, "<nodebg id='2' width='170' bgsrc='two'/>", "<ab id='2' w='170' bs='two'/>", "at 80,0,80,20"},
    };
    for (const auto& [type, defined, sent, shows] : cases) {
        SCOPED_TRACE(defined);
        // Both forms give the control under test the id 2, which is how it is found in either
        // window.
        const XMainWnd* fromFile = stage.ShowControls(defined);
        const XWindow* fromServer = Receive(sent)->FindWindowByID(2);
        ASSERT_TRUE(fromFile && fromServer);
        EXPECT_EQ(fromFile->Find(2)->GetWindowType(), type);
        EXPECT_EQ(fromServer->GetWindowType(), type);
        // The literal pins down what the definition shows; the comparison after it then holds the
        // server's widget to the same result, children included. Without this check two equally
        // wrong trees would pass.
        EXPECT_THAT(Describe(*fromFile->Find(2)), HasSubstr(shows));
        EXPECT_EQ(Describe(*fromServer), Describe(*fromFile->Find(2)));
    }
}

TEST_F(BuilderTest, EachVocabularyNamesTheKindsOfWidgetInItsOwnWay)
{
    // A row pairs the long name and the short code of one kind with the number that both helpers
    // must return for it.
    const struct {
        const char* name;
        const char* code;
        int type;
    } cases[] = {{"desktop", "a", 0},  {"button", "e", 4},      {"checkbox", "i", 8},  {"radio", "l", 12},
                 {"nodebg", "ab", 46}, {"linkbvbtn", "ai", 42}, {"viewbox", "ad", 45}, {"buttonicon", "as", 19}};
    for (const auto& [name, code, type] : cases) {
        EXPECT_EQ(g_WndSysHelper.GetControlType(name), type) << name;
        EXPECT_EQ(g_ActivityWndHelper.GetControlType(code), type) << code;
    }
    // An unknown name gives 0, which is also the number of the desktop, so a caller cannot tell
    // the two apart by the result. The lookup is exact: "Button" with a capital is unknown.
    for (const char* unknown : {"lable", "Button", "", "zz"}) {
        EXPECT_EQ(g_WndSysHelper.GetControlType(unknown), 0) << unknown;
        EXPECT_EQ(g_ActivityWndHelper.GetControlType(unknown), 0) << unknown;
    }
    // The long names mean nothing to the server's helper, even where the other helper knows them.
    EXPECT_EQ(g_ActivityWndHelper.GetControlType("button"), 0);
}

/// The control's texts as the engine shows them, each in quotes, hidden ones too.
std::string ShownTexts(const XWindow& control)
{
    // An input's placeholder is asked of the widget and added in quotes, so that a check can look
    // for it in the same way as for a shown text.
    if (const auto* input = dynamic_cast<const XEditBase*>(&control))
        return Describe(control) + " '" + input->GetPlaceHolder() + "'";
    return Describe(control);
}

TEST_F(BuilderTest, CaptionsAreReadInTheirOwnEncodingEvenWhereGbkLooksLikeUtf8)
{
    // A definition is UTF-8 and a server's window GBK. The GBK bytes of the first text are also valid UTF-8 of
    // three-byte sequences, and those of the second of two-byte ones, so a widget that guesses shows one wrong.
    const struct {
        // The "$" marks the place of the text, so one row serves for several texts and both
        // encodings.
        const char* defined;
        const char* sent;
    } cases[] = {
        {"<label id='2' caption='$'/>", "<h id='2' c='$'/>"},
        {"<label id='2' caption='$' fontfile='font/title.fnt'/>", "<h id='2' c='$' ff='font/title.fnt'/>"},
        {"<linklabel id='2' caption='$'/>", "<af id='2' c='$'/>"},
        {"<button id='2' caption='$' font='SimHei'/>", "<e id='2' c='$' f='SimHei'/>"},
        {"<button id='2' caption='$' fontfile='font/title.fnt'/>", "<e id='2' c='$' ff='font/title.fnt'/>"},
        {"<imglabel id='2' caption='$'/>", "<w id='2' c='$'/>"},
        {"<radios id='9'><radio id='2' caption='$'/></radios>", "<m id='9'><l id='2' c='$'/></m>"},
        {"<radios id='9'><radio id='2' caption='$' fontfile='font/title.fnt'/></radios>",
         "<m id='9'><l id='2' c='$' ff='font/title.fnt'/></m>"},
        {"<tapmenu id='9'><tapmenuitem id='2' holdcaption='$'/></tapmenu>", "<t id='9'><s id='2' hc='$'/></t>"},
        {"<tapmenu id='9'><tapmenuitem id='2' activecaption='$'/></tapmenu>", "<t id='9'><s id='2' ac='$'/></t>"},
        {"<viewboxs id='9'><viewbox id='2' caption='$'/></viewboxs>", "<ac id='9'><ad id='2' c='$'/></ac>"},
        {"<progressbar id='2' caption='$' fontfile='font/title.fnt'/>", "<k id='2' c='$' ff='font/title.fnt'/>"},
        {"<edit id='2' caption='$'/>", "<g id='2' c='$'/>"},
        {"<edit id='2' fontdefault='$'/>", "<g id='2' fd='$'/>"},
        {"<editbox id='2' caption='$'/>", "<u id='2' c='$'/>"},
        {"<editbox id='2' placeholder='$'/>", "<u id='2' ph='$'/>"},
    };
    // Replaces the first "$" in a copy of the form, so the table stays as it is. A form without
    // "$" would make replace() throw, because find() then returns npos. With "谢谢" the form "<h
    // id='2' c='$'/>" becomes "<h id='2' c='谢谢'/>".
    const auto fill = [](std::string form, std::string_view text) { return form.replace(form.find('$'), 1, text); };
    for (const std::string text : {"浒会不", "谢谢", "魏国大将"}) {
        for (const auto& [defined, sent] : cases) {
            SCOPED_TRACE(fill(defined, text));
            const XMainWnd* fromFile = stage.ShowControls(fill(defined, text));
            // The text is filled in as UTF-8 here too; Receive() converts the whole markup to GBK
            // afterwards.
            const XMainWnd* fromServer = Receive(fill(sent, text));
            ASSERT_TRUE(fromFile && fromServer);
            // A control inside a group has the group's id 9 before its own.
            const ControlPath path =
                fill(defined, "").find("id='9'") == std::string::npos ? ControlPath(2) : ControlPath{9, 2};
            // TryFind() is used so that a control that was not built fails the assertion below
            // instead of being described.
            const XWindow* built[] = {fromFile->TryFind(path), fromServer->TryFind(path)};
            for (const XWindow* control : built) {
                ASSERT_TRUE(control);
                // The quotes belong to the match: a text with a character too many before or after
                // it does not pass.
                EXPECT_THAT(ShownTexts(*control), HasSubstr("'" + text + "'"));
            }
        }
    }
}

TEST_F(BuilderTest, AWindowShowsTheGbkTextsItIsGivenEvenWhereTheyLookLikeUtf8)
{
    // The radio and the cell carry the same id as their group, so their paths are {3, 3} and {4,
    // 4}.
    XMainWnd* window = stage.ShowControls("<label id='1'/><button id='2' font='SimHei'/><radios id='3'><radio id='3'/>"
                                          "</radios><viewboxs id='4'><viewbox id='4'/></viewboxs><edit id='5'/>"
                                          "<imglabel id='6'/><progressbar id='7'/>");
    // A cell keeps no text to give back, and a bar gives back the text it shows, in UTF-8.
    const struct {
        const char* name;
        ControlPath path;
        bool givesBackGbk;
    } controls[] = {{"label", 1, true}, {"button", 2, true},   {"radio", {3, 3}, true},  {"cell", {4, 4}, false},
                    {"edit", 5, true},  {"imglabel", 6, true}, {"progressbar", 7, false}};
    for (const std::string text : {"浒会不", "谢谢", "魏国大将"}) {
        for (const auto& [name, path, givesBackGbk] : controls) {
            // The text goes in as GBK and is looked for in UTF-8, which is what the engine's nodes
            // hold.
            window->SetText(path, ToGbk(text));
            EXPECT_THAT(ShownTexts(*window->Find(path)), HasSubstr("'" + text + "'")) << name << " " << text;
            if (givesBackGbk) {
                EXPECT_EQ(window->GetText(path), ToGbk(text)) << name << " " << text;
            }
        }
        // The loop above has just set the bar's text, and the bar returns it in UTF-8, unlike the
        // controls that give back GBK.
        EXPECT_EQ(window->GetText(7), text);
    }
}

TEST_F(BuilderTest, AWindowWithoutARectangleIsAsLargeAsItsBackground)
{
    // The picture "two" is 80 × 20, and the window takes that size at the origin. With neither a
    // rectangle nor a picture the rectangle stays empty.
    EXPECT_EQ(stage.Show("<w src='two'/>")->GetWindowRect(), (Rect{0, 0, 80, 20}));
    EXPECT_EQ(stage.Show("<w/>")->GetWindowRect(), Rect());
}

TEST_F(BuilderTest, ABadElementFailsADefinitionButOnlyCutsAServersWindowShort)
{
    // Some of these names are known elsewhere but not here: "h" belongs to the server's
    // vocabulary, and a radio or a viewbox needs its group around it. The last row shows that a
    // bad element two levels down still fails the whole window.
    for (const char* bad : {"<checkbox/>", "<lable/>", "<h/>", "<radio/>", "<viewbox/>", "<linkvb/>",
                            "<container><button><chat/></button></container>"})
        EXPECT_EQ(stage.ShowControls(bad), nullptr) << bad;

    // "label" is no server code. Building ends there for the whole window and not just for the
    // container: 1 and 3, which came before, are kept, while 4, which stands after the closed
    // container, is missing.
    const XMainWnd* window = Receive("<h id='1'/><y id='2'><h id='3'/><label/></y><h id='4'/>");
    EXPECT_TRUE(window->TryFind(1) && window->TryFind({2, 3}));
    EXPECT_FALSE(window->TryFind(4));
}

TEST_F(BuilderTest, ADisabledParentDisablesItsControlsButNotItsGroups)
{
    // The label's own enabled='1' loses against the disabled button. The container stays enabled,
    // yet the label inside it is disabled, so the button's state reaches through a group to the
    // controls below.
    const XMainWnd* window = stage.ShowControls(
        "<button id='1' enabled='0'><label id='2' enabled='1'/><container id='3'><label id='4'/></container></button>");
    EXPECT_FALSE(window->Find({1, 2})->IsEnabled());
    EXPECT_TRUE(window->Find({1, 3})->IsEnabled());
    EXPECT_FALSE(window->Find({1, 3, 4})->IsEnabled());
}

TEST_F(BuilderTest, AButtonShowsItsCaptionOnlyWithAFont)
{
    const XMainWnd* window =
        stage.ShowControls("<button id='1' caption='a'/><button id='2' caption='a' font='SimHei'/>");
    // The caption without a font is still kept as the window text, but GetText() returns an empty
    // text for it, so the two getters differ for such a button.
    EXPECT_EQ(window->Find(1)->GetWindowText(), "a");
    EXPECT_EQ(window->GetText(1), "");
    EXPECT_EQ(window->GetText(2), "a");
}

TEST_F(BuilderTest, AGridFillsItsCellsFromThePictureList)
{
    // The same grid comes once from a definition, with picture names, and once from a server, with
    // the ids 2 and 1, and must pass the same checks.
    for (const XMainWnd* window :
         {stage.ShowControls(
              "<viewboxs id='2' viewcount='3' imgs='two,two' defaultimg='one' border='60' imgsoffset='0,5'/>"),
          Receive("<ac id='2' vc='3' is='2,2' di='1' b='60' isos='0,5'/>")}) {
        const auto picture = [&](int cell) { return window->Find<XViewbox>({2, cell})->GetContextPic(); };
        // The list holds two pictures for three cells. Cell 1 still gets one of them and cell 2
        // falls back to the default, which fits cell ids that count from 0.
        EXPECT_EQ(picture(1)->pictureName(), "two");
        EXPECT_EQ(picture(2)->pictureName(), "one");
        EXPECT_EQ(picture(2)->position(), (engine::Point{40, 45}));
        EXPECT_EQ(window->Find<XViewBoxs>(2)->GetGeometry().border, 6);
    }
}

TEST_F(BuilderTest, OnlyAServerMarksInputsAndOnlyWithOne)
{
    // These are the server's codes for edit, editbox, viewboxs, tapmenu and radios. The mark needs
    // the exact value 1: sub='2' leaves the control unmarked.
    for (const std::string tag : {"g", "u", "ac", "t", "m"}) {
        const XMainWnd* window = Receive("<" + tag + " id='1' sub='1'/><" + tag + " id='2' sub='2'/>");
        EXPECT_TRUE(window->Find<Submittable>(1)->IsSubmit()) << tag;
        EXPECT_FALSE(window->Find<Submittable>(2)->IsSubmit()) << tag;
    }
    // In a definition the same attribute has no effect, even with the value 1.
    EXPECT_FALSE(stage.ShowControls("<edit id='1' sub='1'/>")->Find<Submittable>(1)->IsSubmit());
}

TEST_F(BuilderTest, AServersPicturesAreKnownImageIdsOnly)
{
    // The id file knows 1 and 2 only, so 0, -1 and 3 find nothing, and "one" is a picture's name
    // and not an id. The button itself is still built, only without a background.
    for (const std::string picture : {"0", "-1", "3", "one"})
        EXPECT_EQ(Receive("<e id='1' s='" + picture + "'/>")->Find(1)->GetBackGroundBitmap(), nullptr) << picture;
}

TEST_F(BuilderTest, AServersWindowReplacesThoseWithItsId)
{
    // Three windows with id 5 are shown in all, with one of id 6 between them. Only the last 5 may
    // remain, and the 6 must not be touched.
    Receive("");
    Receive("");
    const XMainWnd* other = Receive("", 6);
    const XMainWnd* last = Receive("");
    // The children are counted after two frames, which gives replaced windows time to leave the
    // desktop.
    stage.Step(2);
    ASSERT_EQ(stage.Desktop().children().size(), 2u);
    EXPECT_EQ(stage.Find("5"), last);
    EXPECT_EQ(stage.Find("6"), other);

    // A description that cannot be read returns null and must leave the window in place, although
    // the last of these names its id 5.
    for (const char* broken : {"", "text", "<b id='5'><h></b>"})
        EXPECT_EQ(g_GlobalClient.GetWndMgr()->ShowServerWnd(broken), nullptr) << broken;
    stage.Step(2);
    EXPECT_EQ(stage.Find("5"), last);
}

TEST_F(BuilderTest, AHostileDescriptionStaysSmallAndDraws)
{
    // The rows push nesting, counts, sizes and text lengths far out: numbers at and beyond the
    // limits of int, floats such as 1e39 that exceed the range of float, nan and inf, and file
    // names that lead out of the asset folders.
    const std::string hostile[] = {
        Repeat("<y>", 150) + Repeat("</y>", 150),
        Repeat("<ac vc='2147483647' en='0' sx='-5' sy='99999999999' ix='2147483647' di='1'/>", 100),
        Repeat("<aa mg='2147483647' g='2147483647' w='1e39' wp='1' lp='2'/>", 300),
        Repeat("<ab w='2147483647' bs='one'/>", 100),
        Repeat("<v t='" + Repeat("x", 5000) + "'/>", 10),
        "<h r='nan,inf,-1e39,1e39' fs='2147483647' ds='1e9,1e9' ss='99' ro='inf' c='" + Repeat("字", 30000) + "'/>",
        "<h fs='2147483647' c='" + Repeat("字", 30000) + "'/>",
        "<m cl='2147483647' rw='2147483647' rh='-2147483648'><l st='1' iv='2147483647'/><l/></m>",
        "<k iu='2' mv='1' cv='-2147483648' sx='1e39'/><k iu='2' mv='2147483647' cv='2147483647'/>",
        "<x r='0,0,-1,1e39' d='7' cos='1e39,nan' cs='2147483647'/><u r='0,0,1e39,1e39' ei='1'/>",
        "<aq p='../../x.plist' x='/etc/passwd' fsn='../a.png'/><h ff='/etc/passwd' c='a' fsc='1e39'/>",
    };
    for (const std::string& controls : hostile) {
        SCOPED_TRACE(controls.substr(0, 60));
        const XMainWnd* window = Receive(controls);
        ASSERT_NE(window, nullptr);
        // The limit holds however much the markup asks for. The 300 grades, for example, want
        // 2147483647 marks apiece, but may take fewer than 100 nodes on average.
        EXPECT_LT(CountNodes(*window), 30000u);
        // Dragging and then drawing makes the touch and drawing code work with the odd sizes as
        // well, which building alone would not do.
        stage.Drag({20, 20}, {200, 200}, 2);
        engine::display().draw(engine::director().runningScene(), engine::director().visibleSize());
    }
}

TEST_F(BuilderTest, MalformedOrDeepServerXmlShowsWhatItCanOrNothing)
{
    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    // The expected number counts direct children only, so 900 nested containers count as 1 and
    // 1900 labels side by side as 1900. The lengths 14 and 33 are given because these texts
    // contain a zero byte, at which a plain literal would end.
    const struct {
        std::string xml;
        int controls; ///< -1: nothing is shown.
    } cases[] = {
        {"<b id='5'><h id='1'/>", -1},
        {std::string("\xff\xfe\x00<b id='5'/>", 14), -1},
        {"<b id='5' r='0,0,9'><h id='1' c='\x81'/><h id=1/></b>", 2},
        {std::string("<b id='5'><h id='1' c='a\0b'/></b>", 33), -1},
        {"<b id='5'><h id='1'/><h id='2' c='&amp;&lt;&#x41;&#99999999;'/></b>", 2},
        {"<?xml version='1.0' encoding='gbk'?><!-- a --><b id='5'><!DOCTYPE x><h id='1'/></b>", 1},
        // The builder stops a few dozen levels down and keeps what stands above.
        {"<b id='5'>" + Repeat("<y>", 900) + Repeat("</y>", 900) + "</b>", 1},
        // Too many tags to be parsed safely at all.
        {"<b id='5'>" + Repeat("<y>", 5000) + Repeat("</y>", 5000) + "</b>", -1},
        {"<b id='5'>" + Repeat("<h/>", 1900) + "</b>", 1900},
        {"<b id='5' c='" + Repeat("字", 1000000) + "'><h id='1'/></b>", 1},
    };
    for (const auto& [xml, controls] : cases) {
        SCOPED_TRACE(xml.substr(0, 60));
        // A null window becomes -1, so that it is not mistaken for a window without controls,
        // which gives 0.
        const XWindow* window = windows.ShowServerWnd(xml);
        EXPECT_EQ(window ? static_cast<int>(window->children().size()) : -1, controls);
        stage.Step(2);
    }
    // The window found here is that of the last case, whose caption of a million characters must
    // not turn into nodes.
    EXPECT_LT(CountNodes(*stage.Find("5")), 100u);

    // Random cuts and mixes of the codes, which must never crash, hang or leave a window without a parent.
    const std::string pieces[] = {"<b id='7'>",  "</b>",
                                  "<h",          "<y>",
                                  "</y>",        "<ac vc='3'>",
                                  "<ad/>",       "</ac>",
                                  "<m>",         "<l/>",
                                  "</m>",        " c='",
                                  "'",           "/>",
                                  ">",           "<",
                                  "&",           "\x81",
                                  "r='1,2,3,4'", "<x><y/>",
                                  "</x>",        "<k iu='1' cv='5'",
                                  "<e s='1'>",   "</e>"};
    // The fixed seed gives the same 300 texts on every run, so a failing round can be repeated.
    uint32_t seed = 12345;
    // The unsigned product wraps at 32 bits, and the shift drops the lower half, whose bits repeat
    // early in such a generator. Results lie between 0 and 65535. The first one from 12345 is
    // 54236, so the first round adds 54236 % 40 = 36 pieces.
    const auto next = [&] { return (seed = seed * 1103515245 + 12345) >> 16; };
    for (int round = 0; round < 300; ++round) {
        // A round begins with a proper opening tag and adds 0 to 39 pieces, so some texts get far
        // enough to be built.
        std::string xml = "<b id='7'>";
        for (uint32_t n = next() % 40; n > 0; --n)
            xml += pieces[next() % std::size(pieces)];
        // Both outcomes are allowed; only a window that is returned must hang on the desktop.
        if (const XWindow* window = windows.ShowServerWnd(xml)) {
            EXPECT_EQ(window->parent(), &stage.Desktop()) << xml;
        }
        stage.Step();
    }
    engine::display().draw(engine::director().runningScene(), engine::director().visibleSize());
    // The rounds share the id 7, so their windows replace one another instead of piling up.
    EXPECT_LE(stage.Desktop().children().size(), 3u);
}

} // namespace
