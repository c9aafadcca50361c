/*
 * Runs Lua code inside a live client and checks the JSON text that comes back. One test lays a
 * prepared main script over the game's assets, enters the city, and follows a change of the lord's
 * silver into a script counter. The other sends chunks to a second player's driver process, before
 * and after that player enters the city.
 */
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/driver/Commands.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>

using namespace ::testing;

namespace {

/// The first script runs at launch; a trigger in it hears the lord's silver change, and `lua` asks the live client.
class ScriptJourney : public Journey {
protected:
    // The reply is the command's whole JSON text, so tests compare complete strings. Values arrive
    // quoted, even numbers: a level comes back as "value":"1".
    std::string Lua(std::string_view code) { return RunCommand(GetPlayer(), "lua " + std::string(code)); }
};

TEST_F(ScriptJourney, TheFirstScriptRunsAndItsTriggerHearsTheLord)
{
    // The build turns scripts into GBK; an overlaid one is written so by hand.
    OverlayAsset("luascript/main.lua",
                 ToGbk("started = '开始'\n"
                       "changes = 0\n"
                       "function OnSilver(lord, archive) changes = changes + 1 end\n"
                       "A_CreateResponseTrigger(en_Src_Type_ID_Actor, MAINACTION_MSGID_BRUSHPROPDATA,"
                       " 'OnSilver')\n"));
    // The overlay above must be in place by now, because the launch that reads the script happens
    // on the way into the city.
    ASSERT_TRUE(EnterCity());
    EXPECT_EQ(Lua("return started"), R"({"ok":true,"value":"开始"})");
    EXPECT_EQ(Lua("return A_GetActorPropNum(en_Creature_PropID_Level)"),
              R"({"ok":true,"value":")" + std::to_string(GetLord().Prop(en_Creature_PropID_Level)) + R"("})");
    EXPECT_EQ(Lua("return A_GetThingClass(A_GetSelfHandle())"), R"({"ok":true,"value":"1"})");

    // The test asks for a different count, not an exact one, so it holds however many property
    // changes the trigger has already heard.
    const std::string before = Lua("return changes");
    GetLord().AddProp(en_Creature_PropID_HoldSilver, 5);
    Settle();
    EXPECT_NE(Lua("return changes"), before);

    // What a script opens is there for the player.
    EXPECT_EQ(Lua("return A_CreateWnd(" + std::to_string(WndId::ActorAttr) + ")"), R"({"ok":true,"value":"1"})");
    Settle();
    EXPECT_TRUE(IsOpen({WndId::ActorAttr}));
    EXPECT_THAT(Lua("return A_CreateWnd('x')"), HasSubstr("error in function 'A_CreateWnd'"));
}

TEST_F(ScriptJourney, TheDriverProgramRunsChunks)
{
    ASSERT_TRUE(LogIn());
    DriverProcess& other = StartOtherPlayer("张飞");
    // The driver process ends each answer with a line break, which the in-process command does
    // not, hence the extra "\n".
    EXPECT_EQ(other.Ask("lua return 6 * 7"), R"({"ok":true,"value":"42"})"
                                             "\n");
    // A logged-in player outside the city has no actor yet, so the handle is 0; after EnterCity it
    // is above 0.
    EXPECT_EQ(other.Ask("lua return A_GetSelfHandle()"), R"({"ok":true,"value":"0"})"
                                                         "\n");
    EXPECT_THAT(other.Ask("lua return nil + 1"), StartsWith(R"({"ok":false,"error":"lua:1: attempt to perform)"));
    ASSERT_TRUE(other.EnterCity());
    EXPECT_EQ(other.Ask("lua return A_GetSelfHandle() > 0"), R"({"ok":true,"value":"true"})"
                                                             "\n");
}

} // namespace
