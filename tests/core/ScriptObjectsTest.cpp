/*
 * Checks how Lua scripts reach windows, widgets and nodes: a script gets a number as a handle,
 * turns it into an object with A_ConvertIntToObject and calls methods on it. The ScriptObjects
 * tests put controls on a UiStage, define Lua functions with Run and send touches through the
 * stage, then read the results back from Lua globals, which last from one Run to the next within a
 * test. They also cover how long objects held by a script live, desktop touches and the
 * secretary's rows. The Spotlight fixture leaves scripts aside and checks the colours that
 * CBrightAreaSprite draws.
 */
#include "ISecretaryRows.h"
#include "core/script/BrightAreaSprite.h"
#include "core/script/ScriptEngine.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Shapes.h"
#include "protocol/WndId.h"
#include "tests/engine/DrawingFixture.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XButton.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// Hands out a row container tagged with its index.
class RowsWindow final : public XMainWnd, public ISecretaryRows {
public:
    // The index becomes the child's tag, so a script can tell with getTag which row it was given.
    engine::Node* addBtnContainerToWndWithIndex(int index) override
    {
        const auto row = XWindow::Create();
        addChild(row, 0, index);
        return row;
    }
};

/// Scripts over a bare desktop, touched through the real dispatch.
class ScriptObjects : public testing::Test {
protected:
    std::string Run(std::string_view code) { return ToUtf8(scripts.RunChunk(ToGbk(code), "=test").value_or("error")); }

    // The stage is declared before the engine, so it is built first and destroyed last, and the
    // desktop is still there while the scripts are torn down.
    UiStage stage;
    CScriptEngine scripts;
};

TEST_F(ScriptObjects, ScriptBoundWidgetsCallTheirFunctionsWithTheirHandle)
{
    stage.ShowControls("<luabtn id='2' rect='100,100,200,80' beluafun='Began' edluafun='Ended'/>"
                       "<label id='3' rect='400,100,100,40' caption='甲'/>");
    // The functions are defined after the controls that name them were shown, so the names are
    // looked up when the touch arrives. Began keeps its handle in the global pressed for the
    // checks further down.
    Run("calls = {}\n"
        "function Began(handle) calls[#calls + 1] = 'began'; pressed = handle end\n"
        "function Ended(handle) calls[#calls + 1] = 'ended'\n"
        "  local button = A_ConvertIntToObject('XLuaButton', handle)\n"
        "  calls[#calls + 1] = button:getTag() .. ':' .. button:GetMainWnd():getTag()\n"
        "end");
    stage.Tap({200, 140});
    // The last entry, 2:1, is the button's own tag followed by the tag of the main window around
    // it.
    EXPECT_EQ(Run("return table.concat(calls, ' ')"), "began ended 2:1");

    // A number names only what it was given for, and a cast gives only what the object is.
    for (const char* nothing : {"A_ConvertIntToObject('XButton', pressed)", "A_ConvertIntToObject('XWindow', 424242)",
                                "A_TypeCast('XButton', A_ConvertIntToObject('XWindow', pressed):GetMainWnd())",
                                "A_TypeCast('', A_ConvertIntToObject('XWindow', pressed))",
                                "A_TypeCast('XWindow', pressed)", "A_TypeCast('NoSuchClass', CCSprite:create('x'))"})
        EXPECT_EQ(Run(std::string("return select('#', ") + nothing + ")"), "0") << nothing;
    // The rows above count results with select('#'), where 0 means that not even a nil came back.
    // Going from the button to its base XWindow does succeed and gives the same object, tag 2.
    EXPECT_EQ(Run("return A_TypeCast('XWindow', A_ConvertIntToObject('XLuaButton', pressed)):getTag()"), "2");
    EXPECT_EQ(Run("return A_NodeToLabelTTF(A_ConvertIntToObject('XLuaButton', pressed))"), "nil");

    // Methods check their object and arguments and name themselves.
    EXPECT_THAT(Run("return select(2, pcall(XButton.setString, nil, 'x'))"),
                HasSubstr("invalid 'self' in function 'setString'"));
    // Here self is a proper label and the argument 5 is at fault, which gives a different message
    // from a wrong self.
    EXPECT_THAT(Run("return select(2, pcall(XLabelView.FormatRichText, XLabelView:CreateXLabelView(), 5))"),
                HasSubstr("error in function 'FormatRichText'"));
}

TEST_F(ScriptObjects, ADisabledScriptWindowStillCallsItsBeganFunctionButNoOther)
{
    XWindow* holder = stage
                          .ShowControls("<luacon id='2' rect='100,100,200,80' beluafun='Began' edluafun='Ended' "
                                        "ccluafun='Cancelled'/>")
                          ->Find(2);
    Run("calls = {}\n"
        "function Began() calls[#calls + 1] = 'began' end\n"
        "function Ended() calls[#calls + 1] = 'ended' end\n"
        "function Cancelled() calls[#calls + 1] = 'cancelled' end");
    for (const bool enabled : {true, false}) {
        holder->SetWndTraits(WndTraits::Enabled, enabled);
        stage.Tap({150, 140});
        // The drag starts inside the control, which spans x 100 to 300 and y 100 to 180, and is
        // let go outside it. It therefore ends in the cancel function instead of the end function.
        stage.Drag({150, 140}, {600, 500}, 2);
    }
    // Enabled, the tap gives began ended and the drag began cancelled. Disabled, the tap and the
    // drag give one began each.
    EXPECT_EQ(Run("return table.concat(calls, ' ')"), "began ended began cancelled began began");
}

TEST_F(ScriptObjects, AnObjectThatAScriptHoldsOutlivesItsWindow)
{
    auto* window = stage.ShowControls("<button id='2' rect='100,100,200,80' caption='乙'/>");
    // A_CloseWnd and A_IsShowWnd find the window by this tag.
    window->setTag(150);
    Run("local button = A_TypeCast('XButton', A_ConvertIntToObject('XMainWnd', 0))");
    // This button never gets a parent, so the Lua global held is what keeps it alive.
    Run("held = XButton:create(); held:setString('丙'); held:setTag(7)");
    // The handle is taken while the window is still on the desktop and kept as a number, to be
    // tried again once the object is gone.
    const auto handle = scripts.Handles().OfNode(window);
    Run("main = A_ConvertIntToObject('XMainWnd', " + std::to_string(handle) + ")");
    EXPECT_EQ(Run("return main:getTag()"), "150");
    EXPECT_EQ(Run("return A_CloseWnd(150)"), "1");
    stage.Step();
    // The window has left the desktop; the script still holds a live object, and its number names nothing now.
    EXPECT_EQ(Run("return main:getTag() .. ' ' .. held:getTag()"), "150 7");
    EXPECT_EQ(Run("return main:getParent()"), "nil");
    // Setting the globals to nil only drops the references. The explicit collection releases the
    // objects now and not at some later time, so that the next check can rely on it.
    Run("main = nil; held = nil; collectgarbage()");
    stage.Step();
    EXPECT_EQ(Run("return select('#', A_ConvertIntToObject('XMainWnd', " + std::to_string(handle) + "))"), "0");
    EXPECT_EQ(Run("return A_IsShowWnd(150)"), "-3");
}

TEST_F(ScriptObjects, TheDesktopGivesUnclaimedTouchesToTheScript)
{
    stage.Show("<mainwnd id='1' rect='100,100,200,80'><button id='2' rect='0,0,200,80' caption='乙'/></mainwnd>");
    // The global claim is nil at first, so OnTouch turns the first touch down. It is read anew at
    // each call, which lets a later Run change the answer.
    Run("seen = {}\n"
        "function OnTouch(phase, x, y) seen[#seen + 1] = phase .. '@' .. x .. ',' .. y; return claim end");
    EXPECT_EQ(Run("return A_RegisterDesktopScriptTouchHandler(OnTouch, false, 0, true)"), "1");
    stage.Tap({600, 500});
    Run("claim = true");
    stage.Tap({610, 510});
    stage.Tap({200, 140}); // a window's touch is the window's
    // The refused tap at 600,500 leaves only its began. The claimed one at 610,510 is followto its
    // end, and the tap on the window adds nothing.
    EXPECT_EQ(Run("return table.concat(seen, ' ')"), "began@600,500 began@610,510 ended@610,510");
    EXPECT_EQ(Run("return A_UnRegisterDesktopScriptTouchHandler()"), "1");
    stage.Tap({600, 500});
    // The count is still 3, so the tap after the handler was removed did not reach the script.
    EXPECT_EQ(Run("return #seen"), "3");
    EXPECT_THAT(Run("return select(2, pcall(A_RegisterDesktopScriptTouchHandler, 'OnTouch', false, 0, true))"),
                HasSubstr("error in function 'A_RegisterDesktopScriptTouchHandler'"));
}

TEST_F(ScriptObjects, ScriptsFillTheSecretarysRowsWhileItIsThere)
{
    EXPECT_EQ(Run("return A_AddBtnContainerToWndWithIndex(1)"), "nil");
    // The window is found by the tag WndId::Secretary. Before it was added, the same call gave
    // nil.
    stage.Desktop().addChild(engine::make<RowsWindow>(), 0, WndId::Secretary);
    // An index may come as text or as a number: tags 3 and 4 add up to 7.
    EXPECT_EQ(Run("return A_AddBtnContainerToWndWithIndex('3'):getTag() + A_AddBtnContainerToWndWithIndex(4):getTag()"),
              "7");
}

TEST_F(ScriptObjects, TheSpotlightDarkensTheScreenAroundItsHole)
{
    Run("light = CBrightAreaSprite:create(); light:init(); light:SetSpriteAndPosition(0, 100, ccp(10, 10))");
    // The Lua global light keeps the sprite alive while this plain pointer is used.
    auto* light = dynamic_cast<CBrightAreaSprite*>(scripts.Handles().Node(std::stoi(Run("return light:getHandle()"))));
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->children().size(), 1u);
    EXPECT_EQ(light->children()[0]->contentSize(), (engine::Size{1024, 640}));
    Run("light:SetSpriteAndPosition(200, 100, ccp(10, 10))");
    // Setting the hole again must not pile up layers, so there is still one child.
    EXPECT_EQ(light->children().size(), 1u);
    EXPECT_EQ(Run("local p = ccp(3, 4); p.x = 5; return p.x + p.y"), "9");
}

/// The spotlight drawn over a white screen.
class Spotlight : public engine::DrawingFixture {
protected:
    Spotlight() { Place(engine::make<engine::ColorLayer>(engine::colors::kWhite)); }
};

TEST_F(Spotlight, DarkensAllButItsHoleAndAZeroSideCutsNoHole)
{
    // White under the shade comes out at 127, about half of 255.
    const engine::Color shaded{127, 127, 127};
    const auto light = CBrightAreaSprite::create();
    ASSERT_NE(light, nullptr);
    Place(light);

    // The hole's lower left corner is at the point: x 40 to 140, y 50 to 110.
    light->SetSpriteAndPosition(100, 60, {40, 50});
    Draw();
    EXPECT_THAT(At(90, 80), engine::LooksLike(engine::colors::kWhite));
    // The first four points lie 10 beyond the left, right, lower and upper edge of the hole, and
    // the last lies far from it.
    for (const engine::Point outside : {engine::Point{30, 80}, {150, 80}, {90, 40}, {90, 120}, {250, 250}})
        EXPECT_THAT(At(outside.x, outside.y), engine::LooksLike(shaded)) << outside.x << "," << outside.y;

    // The same sprite had a hole at this place a moment ago, so the check also shows that the old
    // hole is gone.
    light->SetSpriteAndPosition(0, 100, {40, 50});
    Draw();
    EXPECT_THAT(At(90, 80), engine::LooksLike(shaded));
}

} // namespace
