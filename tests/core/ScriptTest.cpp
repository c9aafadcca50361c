/*
 * Runs Lua chunks against a city world and checks the functions that the client offers to scripts:
 * their answers, the bytes they send to the server and the lines they log. Calls go from Lua
 * through CScriptEngine to things, windows and map items, which scripts know only by number. In
 * the other direction, a response given to an actor with OnResponse reaches a Lua function through
 * a trigger from CTriggerMgr. Lua globals last for a whole test, so one Run often prepares what
 * the next one reads. Messages collect until TakeSent empties them, so tests call it before the
 * step they want to measure.
 */
#include "IColdTimePart.h"
#include "IEventServer.h"
#include "IMapItem.h"
#include "ITaskPart.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/script/ScriptEngine.h"
#include "core/script/TriggerMgr.h"
#include "core/text/Gbk.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "protocol/Actions.h"
#include "protocol/ColdTime.h"
#include "protocol/Properties.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "tests/support/ScratchAssets.h"

#include <gmock/gmock.h>

#include <lua.hpp>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Scripts : public testing::Test {
protected:
    Scripts()
    {
        engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The body runs before the members are destroyed, so the triggers go while the world and the
    // script engine still exist. The sink has to be taken off here because it writes to log, which
    // is the last member and therefore the first one destroyed.
    ~Scripts() override
    {
        CTriggerMgr::Release();
        engine::setLogSink({});
    }

    /// Runs a chunk written here in UTF-8; its first result, or "error".
    std::string Run(std::string_view code) { return ToUtf8(scripts.RunChunk(ToGbk(code), "=test").value_or("error")); }
    // The expression has to give a number: for "nil" or "error" std::stoi throws, which fails the
    // test. It reads only the leading whole number, so a fraction would be cut off unnoticed.
    int Number(std::string_view expression) { return std::stoi(Run("return " + std::string(expression))); }

    std::string Log() const
    {
        std::string all;
        for (const std::string& line : log)
            all += line + '\n';
        return all;
    }

    // The world is declared before the engine, so it is built first and outlives the scripts that
    // hold handles to its things.
    CityWorld world;
    CScriptEngine scripts;
    std::vector<std::string> log;
};

TEST_F(Scripts, HandlesNameLiveObjectsOfTheirKindOnly)
{
    world.AddOwnLord();
    ITaskNpc* npc = world.AddNpc(20, 50002);
    ASSERT_NE(npc, nullptr);
    // FindNpc walks the indices from 0 to the count minus 1 and gives 0 when the map has no task
    // NPC. It is called again later to find the second NPC.
    Run("lord = A_GetSelfHandle()\n"
        "function FindNpc() for i = 0, A_GetMapThingNum() - 1 do local thing = A_GetMapThingByIndex(i)\n"
        "  if A_GetThingClass(thing) == en_ThingTaskNpc then return thing end end return 0 end\n"
        "npc = FindNpc()");
    EXPECT_EQ(Number("A_GetThingClass(lord)"), 1);
    EXPECT_EQ(Number("A_GetThingClass(npc)"), 5);
    // Asking twice gives the same number, so scripts may compare handles to see whether they mean
    // the same thing.
    EXPECT_EQ(Number("lord == A_GetSelfHandle() and 1 or 0"), 1);
    // The second and third results are the position. The lord starts at 2,5, and the walking test
    // further down relies on that as well.
    EXPECT_EQ(Run("return select(2, A_GetThingLoc(lord)) .. ',' .. select(3, A_GetThingLoc(lord))"), "2,5");

    // A window is a node: it is no thing, and a thing is no map item.
    world.Watch(150);
    XWindow* window = g_GlobalClient.GetWndMgr()->GetWnd(150, g_GlobalClient.GetDeskTop());
    const std::array<ScriptValue, 1> windowArgument{window};
    Run("function Keep(handle) window = handle end");
    // A window passed from C++ arrives in Lua as a handle, which the script stores in a global for
    // the checks below.
    ASSERT_TRUE(scripts.CallFunction("Keep", windowArgument, {}));
    EXPECT_GT(Number("window"), 0);
    EXPECT_EQ(Number("A_GetThingClass(window)"), -1);
    // In Lua 0 counts as true, so the -7 would show up only for nil or false. The function
    // therefore really answers 0.
    EXPECT_EQ(Number("A_GetMapItemData(lord) or -7"), 0);

    // Made-up numbers, and the handle of a thing that is gone, name nothing; its number is not given again.
    for (const char* made : {"0", "-1", "123456", "lord + 1000", "2^40", "0/0"})
        EXPECT_EQ(Number(std::string("A_GetThingPropNum(") + made + ", 4)"), -1) << made;
    // From here on the C++ pointer must not be used, while the Lua global npc still holds the old
    // number.
    npc->Release();
    EXPECT_EQ(Number("A_GetThingClass(npc)"), -1);
    EXPECT_EQ(Run("return A_GetThingLoc(npc)"), "0");
    ITaskNpc* again = world.AddNpc(20, 50002);
    ASSERT_NE(again, nullptr);
    // The new NPC is made with the same arguments but gets a higher number, so a script that kept
    // the old one cannot reach the new NPC by mistake.
    EXPECT_GT(Number("FindNpc()"), Number("npc"));

    // A_GetThingLoc takes anything and answers 0 for what is no creature.
    for (const char* odd : {"nil", "'x'", "{}", "window", "A_GetBuildingNum"})
        EXPECT_EQ(Run(std::string("return A_GetThingLoc(") + odd + ")"), "0") << odd;
}

TEST_F(Scripts, AScriptErrorIsLoggedWithItsTracebackAndEndsOnlyItsCall)
{
    // Each function stands for one outcome: an error at run time, a result of the wrong type, a
    // good result, and numbers that do not fit an int.
    Run("function Fails(n) local t = nil; return t.x + n end\n"
        "function Gives(n) return 'text' end\n"
        "function Twice(n) return n * 2 end\n"
        "function Odd(n) return n == 1 and 0/0 or n == 2 and 2^40 or -7.9 end");
    lua_State* state = scripts.State();
    // The height of the Lua stack is noted here and compared twice below. A call that left a value
    // behind after an error would make the stack grow with each failure.
    const int top = lua_gettop(state);

    std::array<ScriptValue, 1> number{0};
    const std::array<ScriptValue, 1> seven{7};
    EXPECT_FALSE(scripts.CallFunction("Fails", seven, number));
    EXPECT_THAT(Log(), HasSubstr("script error: "));
    EXPECT_THAT(Log(), HasSubstr("stack traceback:"));
    // The chunk is named "=test", and Lua shows a name that starts with = as it stands, so the
    // message gives test and the line within the chunk.
    EXPECT_THAT(Log(), HasSubstr("test:1:"));
    EXPECT_FALSE(scripts.CallFunction("Gives", seven, number));
    EXPECT_FALSE(scripts.CallFunction("NoSuchFunction", seven, number));
    // math exists as a global but is a table, so finding the name is not enough for a call to
    // succeed.
    EXPECT_FALSE(scripts.CallFunction("math", seven, {}));
    EXPECT_EQ(lua_gettop(state), top);

    EXPECT_TRUE(scripts.CallFunction("Twice", seven, number));
    EXPECT_EQ(std::get<int>(number[0]), 14);
    // This function is not handed the engine, yet it runs the functions defined in the fixture's
    // one.
    EXPECT_EQ(CallScriptForNumber("Twice", {21}), 42);
    EXPECT_EQ(CallScriptForNumber("Fails", {21}), std::nullopt);
    // Not-a-number becomes 0, 2^40 is held at the largest int, and -7.9 loses its fraction and
    // becomes -7.
    EXPECT_EQ(CallScriptForNumber("Odd", {1}), 0);
    EXPECT_EQ(CallScriptForNumber("Odd", {2}), INT32_MAX);
    EXPECT_EQ(CallScriptForNumber("Odd", {3}), -7);

    // A wrong argument raises the error that names the function, inside the script.
    EXPECT_THAT(Run("return select(2, pcall(A_LoadScript, {}))"), HasSubstr("error in function 'A_LoadScript'."));
    EXPECT_THAT(Run("return select(2, pcall(A_GetThingPropNum, 'x', 1))"),
                HasSubstr("error in function 'A_GetThingPropNum'."));
    EXPECT_THAT(Run("return select(2, pcall(A_CreateWnd, 1, 2))"), HasSubstr("error in function 'A_CreateWnd'."));
    // A chunk that does not compile gives no result, which Run turns into "error". The next line
    // checks that this leaves the stack level too.
    EXPECT_EQ(Run("syntax error here"), "error");
    EXPECT_EQ(lua_gettop(state), top);

    // The log takes the text as it is, never as a format.
    Run("A_LogMsg('%s%n 魏国')");
    EXPECT_THAT(Log(), HasSubstr("%s%n 魏国"));
}

TEST_F(Scripts, ConstantsAreTheClientsOwnIdentifiers)
{
    // Counts the numeric globals whose names start with en_ or MAINACTION_MSG. Two names with the
    // same value count twice, so adding or removing even an alias changes the total.
    EXPECT_EQ(Number("(function() local n = 0 for name, value in pairs(_G) do"
                     " if type(value) == 'number' and (name:find('^en_') or name:find('^MAINACTION_MSG')) then"
                     " n = n + 1 end end return n end)()"),
              375);
    // The numbers are what the scripts and the servers rely on, whatever the client's code calls them.
    const std::pair<const char*, int> pinned[] = {
        {"en_Creature_PropID_AreaID", 169},
        {"en_Creature_PropID_iPacketID", 3},
        {"en_Creature_PropID_NPCID", 300},
        {"MAINACTION_MSGID_SCENE_ENTER", 108},
        {"MAINACTION_MSGID_ULOCK_CITYID", 87},
        {"MAINACTION_MSGID_CITYTOLLGATEWITHDETAILEDINFO", 87},
        {"MAINACTION_MSG_OPENBOX", 48},
        {"en_Src_Type_ID_Root", 0},
        {"en_Src_Type_ID_Max", 23},
        {"en_NodeIdentify_ArenaFightScene", 1014},
        {"en_SceneClass_Hunter", 13},
        {"en_BuildingID_Max", 11},
        {"en_ResType_OrangeGhost", 9},
        {"en_ResType_Silver", 1},
        {"en_Creature_PropID_HoldSilver", 154},
        {"MAINACTION_MSGID_MUSIC_OPERATE", 111},
        {"MAINACTION_MSGID_TASK_OPTION", 89},
        {"en_NodeIdentify_GameScene", 1006},
        {"en_ThingTaskNpc", 5},
        {"en_Building_PropID_Owner", 7},
        {"en_TaskClientOption_Del", 3},
        {"en_ColdID_Arena", 10},
        {"en_MapItemType_Unkown", 0},
        {"en_TollGate_CanHitNum", 8},
    };
    // Two names may share a number, as the two rows with 87 do. Comparing row by row by name
    // catches a value that has moved even when the total count stays the same.
    for (const auto& [name, value] : pinned)
        EXPECT_EQ(Number(name), value) << name;
    // 0x4000 is 16384, and adding 108 gives 16492.
    EXPECT_EQ(Number("0x4000 + MAINACTION_MSGID_SCENE_ENTER"), 16492);
}

TEST_F(Scripts, TriggersHearTheirResponseAndMayEndThemselves)
{
    IActor* lord = world.AddOwnLord();
    ITaskNpc* npc = world.AddNpc(20, 50002);
    // OnProp reads an int, a word and a char in that order, and each successful read moves on in
    // the archive. It also keeps the archive in a global, to be tried after the call.
    Run("heard = {}\n"
        "function OnProp(source, archive)\n"
        "  heard[#heard + 1] = A_GetThingClass(source) .. ':' .. A_ReadContext_int(archive) .. ':'"
        "    .. A_ReadContext_word(archive) .. ':' .. A_ReadContext_char(archive)\n"
        "  kept = archive\n"
        "end\n"
        "function Once(source, archive) once = (once or 0) + 1; A_DestroyTrigger(self) end");
    EXPECT_EQ(Number("A_CreateResponseTrigger(en_Src_Type_ID_Actor, MAINACTION_MSGID_BRUSHPROPDATA, 'OnProp')"), 2);
    // The function does not have to exist when the trigger is made. This trigger listens to the
    // same event as OnProp, and its missing function must not keep OnProp from being called.
    EXPECT_EQ(Number("A_CreateResponseTrigger(en_Src_Type_ID_Actor, 38, 'Missing')"), 3);
    EXPECT_EQ(Number("A_DestroyTrigger(2)"), 1);
    // Handle 2 has just been freed, yet the new trigger gets 4: the search goes on from the last
    // slot and does not return to the first free one.
    EXPECT_EQ(Number("A_CreateResponseTrigger(4, 38, 'OnProp')"), 4);
    // Destroying a trigger twice still answers 1, since the number lies within the table. The
    // numbers in the loop below lie outside it and give -1.
    EXPECT_EQ(Number("A_DestroyTrigger(2)"), 1);
    for (const char* bad : {"0", "-1", "50001", "2^33"})
        EXPECT_EQ(Number(std::string("A_DestroyTrigger(") + bad + ")"), -1) << bad;

    // In little-endian order these bytes are the int 7, the word 9 and the char 5.
    const uint8_t payload[] = {7, 0, 0, 0, 9, 0, 5};
    lord->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), payload);
    npc->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), payload);
    lord->OnResponse(ResponseId(MAINACTION_MSGID_MOVE), payload);
    // Only five bytes are passed: the int takes four and one is left. The word read fails with -1
    // without using that byte up, so the char read then gets 9.
    lord->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), Bytes(payload).first(5));
    // The NPC's response and the lord's move add nothing, because a trigger needs both its source
    // type and its event number to match.
    EXPECT_EQ(Run("return table.concat(heard, ' ')"), "1:7:9:5 1:7:-1:9");
    // The archive lives only for the call.
    EXPECT_EQ(Number("A_ReadContext_char(kept)"), -1);

    // A trigger that ends itself in its own call is heard once, and its slot is free again.
    Run("self = A_CreateResponseTrigger(4, 38, 'Once')");
    lord->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), payload);
    lord->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), payload);
    EXPECT_EQ(Number("once"), 1);
    // The trigger is already gone, and its handle is still accepted, as with any empty slot of the
    // table.
    EXPECT_EQ(Number("A_DestroyTrigger(self)"), 1);
}

TEST_F(Scripts, ATriggerListensByTheLowBitsOfItsNumbersAndIsMadeEvenWhenRefused)
{
    IActor* lord = world.AddOwnLord();
    Run("heard = 0\n"
        "function OnProp(source, archive) heard = heard + 1 end");
    // 260 is source type 4 and 0x10026 event number 38 once cut to their 8 and 16 bits.
    EXPECT_GT(Number("A_CreateResponseTrigger(256 + en_Src_Type_ID_Actor, 0x10000 + 38, 'OnProp')"), 0);
    // The event server takes no source type above 22: the trigger and its handle are still made, and the log says so.
    const int refused = Number("A_CreateResponseTrigger(99, 38, 'OnProp')");
    EXPECT_GT(refused, 0);
    EXPECT_THAT(Log(), HasSubstr("CResponseTrigger::Enable 错误, 回调函数为: OnProp"));

    const uint8_t payload[] = {7, 0, 0, 0};
    lord->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), payload);
    // One response is heard once, by the trigger whose numbers were cut down to 4 and 38. The
    // refused one stays silent.
    EXPECT_EQ(Number("heard"), 1);
    // A refused trigger takes up a slot all the same, and its handle gives that slot back in the
    // usual way.
    EXPECT_EQ(Number("A_DestroyTrigger(" + std::to_string(refused) + ")"), 1);
}

TEST_F(Scripts, TheTriggerTableGrowsWhenEverySlotIsTaken)
{
    CTriggerMgr* triggers = CTriggerMgr::Instance();
    const STriggerParam param{en_Src_Type_ID_Actor, 38, "Nothing"};
    // A handle is the slot number plus 1 and the first slot used is 1, so this loop gives out
    // handles 2 to 50,000. The remainder by 23 keeps the source type within 0 to 22, the range
    // that the event server takes.
    for (int made = 0; made < static_cast<int>(CTriggerMgr::kFirstSlots) - 1; ++made)
        ASSERT_GT(triggers->CreateTrigger(CTriggerMgr::kResponse, {made % 23, made % 4000, "Nothing"}), 0);
    EXPECT_EQ(triggers->CreateTrigger(CTriggerMgr::kResponse, param), 1); // slot 0 comes last
    // All 50,000 slots are now taken, so the table grows by 10,000 and the first new slot, number
    // 50,000, gives handle 50,001.
    EXPECT_EQ(triggers->CreateTrigger(CTriggerMgr::kResponse, param), 50'001);
    EXPECT_EQ(triggers->SlotCount(), 60'000u);
    // Type 2 is no known kind of trigger, so none is made and the log names the type.
    EXPECT_EQ(triggers->CreateTrigger(2, param), -1);
    EXPECT_THAT(Log(), HasSubstr("CTriggerMgr::CreateTrigger: 警告, 创建触发器失败 (type:2)"));
}

TEST_F(Scripts, WindowFunctionsAnswerWithTheCodeOfWhatIsMissing)
{
    // Watch puts up window 150 and returns a reference to its list of events, which fills as the
    // script sends them.
    auto& events = world.Watch(150);
    EXPECT_EQ(Number("A_CreateWnd(9999)"), -3);
    EXPECT_EQ(Number("A_IsExistWnd(150)"), 1);
    EXPECT_EQ(Number("A_IsExistWnd(151)"), 0);
    EXPECT_EQ(Number("A_ShowWndControl(151, 1, 0)"), -3);
    // The codes tell the cases apart: -3 means there is no such window, and -4 that the window is
    // there but lacks the control.
    EXPECT_EQ(Number("A_ShowWndControl(150, 1, 0)"), -4);
    EXPECT_EQ(Number("A_IsShowWnd(151)"), -3);
    EXPECT_EQ(Number("A_IsShowWnd(150)"), 1);
    // -1 hides the window and 1 shows it again. Both answer 1, so the state has to be asked for
    // separately.
    EXPECT_EQ(Number("A_ShowWnd(150, -1)"), 1);
    EXPECT_EQ(Number("A_IsShowWnd(150)"), 0);
    EXPECT_EQ(Number("A_ShowWnd(150, 1)"), 1);
    EXPECT_EQ(Number("A_IsShowWnd(150)"), 1);
    // A script gives a window numbers, never what a number could point at.
    EXPECT_EQ(Number("A_WndEvent(150, 46, 123456, 8)"), 1);
    EXPECT_THAT(events, ElementsAre(CityWorld::WndEvent{46, 123456, 8}));
    // Run hands the text to Lua in GBK, where the two characters take four bytes. In UTF-8 they
    // take three each, hence 6, and converting back must give the original.
    EXPECT_EQ(Run("return #A_GB_TO_UTF('魏国') .. tostring(A_UTF_TO_GB(A_GB_TO_UTF('魏国')) == '魏国')"), "6true");
}

TEST_F(Scripts, LordFunctionsSendOnlyWhatIsDue)
{
    EXPECT_EQ(Number("A_GetActorPropNum(4)"), -1);
    // The brackets make an empty answer visible in the result.
    EXPECT_EQ(Run("return '[' .. A_GetActorPropStr(151) .. ']'"), "[]");
    EXPECT_EQ(Number("A_GetSelfHandle()"), 0);
    world.AddOwnLord();
    world.TakeSent();
    EXPECT_EQ(Run("return '[' .. A_GetActorPropStr(en_Creature_PropID_Level) .. ']'"), "[]");
    // The lord already stands at 2,5, so there is nowhere to walk to. Task 77 has not been given
    // yet, so both calls answer -2 and send nothing.
    EXPECT_EQ(Number("A_MoveActor(2, 5)"), -2);
    EXPECT_EQ(Number("A_SubmitTask(77)"), -2);
    EXPECT_TRUE(world.TakeSent().empty());
    EXPECT_EQ(Number("A_GetNpcPosByID(42)"), -1);
    EXPECT_EQ(Number("A_SendSetNewGuideStep(6)"), 1);
    EXPECT_THAT(world.TakeSent(), ElementsAre(Buffer{5, 4, 0x69, 0x10, 6, 0, 0, 0}));

    // A finished task is handed in with option 3.
    SActorTaskClient task{};
    task.id = 77;
    // The condition has 5 of 5, which makes the task count as finished.
    task.conditions[0] = {5, 5};
    ASSERT_TRUE(LordPart<ITaskPart>()->AddTask(task));
    EXPECT_EQ(Number("A_SubmitTask(77)"), 1);
    // The task's id 77 is 0x4d and comes last, as a little-endian word.
    EXPECT_THAT(world.TakeSent(), ElementsAre(Hex("05 04 5910 03 00 4d00")));
    // The lord votes on the walk, asks the server for it, and walks.
    EXPECT_EQ(Number("A_MoveActor(3, 5)"), 1);
    // The message carries the walk as words: from 2,5 to 3,5.
    EXPECT_THAT(world.TakeSent(), ElementsAre(Hex("05 04 0310  0200 0500  0300 0500")));
    // The walk takes time, so the new column can be read only after the world has run on.
    world.RunFor(2);
    EXPECT_EQ(Number("select(2, A_GetThingLoc(A_GetSelfHandle()))"), 3);

    // A hero in training is stopped by its database id; one that is not training sends nothing.
    SHeroPrivateContext hero{};
    hero.shown.heroDbId = 0x1234;
    hero.shown.equipContainerId = 2100;
    hero.shown.magicWeaponContainerId = 2101;
    hero.trainingFlag = 1;
    const int training =
        scripts.Handles().OfThing(world.ReceiveContext<IHero>(ThingMsg::PrivateContext, en_ThingHero, 21, hero));
    // The struct is reused with new container ids, but the database id stays 0x1234 for both
    // heroes. Only the number of messages therefore shows that the resting hero sent nothing.
    hero.shown.equipContainerId = 2200;
    hero.shown.magicWeaponContainerId = 2201;
    hero.trainingFlag = 0;
    const int resting =
        scripts.Handles().OfThing(world.ReceiveContext<IHero>(ThingMsg::PrivateContext, en_ThingHero, 22, hero));
    ASSERT_GT(training, 0);
    world.TakeSent();
    Run("A_StopHeroTrainStateByHandle(" + std::to_string(resting) + ")");
    Run("A_StopHeroTrainStateByHandle(A_GetSelfHandle())");
    Run("A_StopHeroTrainStateByHandle(" + std::to_string(training) + ")");
    // Of the three calls only the last one sends. The resting hero is not in training, and the
    // lord's handle names no hero. 0x1234 appears with its low byte first.
    EXPECT_THAT(world.TakeSent(), ElementsAre(Hex("05 04 4210  34120000")));
}

TEST_F(Scripts, SoundFunctionsPlayBySoundIdWhileTheirSwitchIsOn)
{
    engine::Audio& audio = engine::audio();
    // The sound switches are global and would carry over into other tests. The members copy them
    // before they are changed below, and the destructor puts them back even if the test is left
    // early.
    struct SRestore {
        bool music = g_SoundUtil.IsEnableBGMusic();
        bool effects = g_SoundUtil.IsEnableEffectMusic();
        ~SRestore()
        {
            g_SoundUtil.SetEnableBGMusic(music);
            g_SoundUtil.SetEnableEffectMusic(effects);
        }
    } restore;
    g_SoundUtil.SetEnableBGMusic(true);
    g_SoundUtil.SetEnableEffectMusic(true);
    EXPECT_EQ(Number("A_PreloadBGMusic(2)"), 1);
    EXPECT_EQ(audio.preloadedMusic(), "music/city.wav");
    EXPECT_EQ(Number("A_PlayBGMusic(2, 1)"), 1);
    EXPECT_EQ(audio.currentMusic(), "music/city.wav");
    EXPECT_EQ(Number("A_PlayEffectMusic(99, 0)"), 1);
    EXPECT_EQ(audio.lastEffect(), "music/click.wav");
    EXPECT_EQ(Number("A_PreloadEffectMusic(100)"), 1);
    EXPECT_TRUE(audio.isEffectLoaded("music/prize.wav"));
    EXPECT_EQ(Number("A_UnLoadEffectMusic(100)"), 1);
    EXPECT_FALSE(audio.isEffectLoaded("music/prize.wav"));
    // The script's stop lets the music's data go.
    EXPECT_EQ(Number("A_StopBGMusic()"), 1);
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(audio.preloadedMusic(), "");

    // A switch that is off keeps the music still, and the script hears 1 all the same.
    g_SoundUtil.SetEnableBGMusic(false);
    // Music 1 is asked for, but with the switch off nothing becomes current. The answer 1
    // therefore does not tell a script whether anything can be heard.
    EXPECT_EQ(Number("A_PlayBGMusic(1, 1)"), 1);
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(Number("A_AllMusicEnd()"), 1);
}

TEST_F(Scripts, CoolDownsAndLayersAnswerWithWhatTheyFind)
{
    EXPECT_EQ(Number("select('#', A_GetColdInfoByID(en_ColdID_Arena))"), 0) << "nothing without a lord";
    world.AddOwnLord();
    // With a lord but no cool-down a single 0 comes back, whereas without a lord there was no
    // value at all.
    EXPECT_EQ(Run("return table.concat({A_GetColdInfoByID(en_ColdID_Arena)}, ' ')"), "0");
    ASSERT_NE(LordPart<IColdTimePart>()->AddColdTime(en_ColdID_Arena, 90'000, ColdState::Blocking), nullptr);
    // With a cool-down running there are three values: 1, the time and the state. The time is
    // still the full 90000 because the world has not run since it was added.
    EXPECT_EQ(Run("return table.concat({A_GetColdInfoByID(en_ColdID_Arena)}, ' ')"),
              "1 90000 " + std::to_string(ColdState::Blocking));

    // A layer of the running scene, by its tag.
    const auto layer = engine::make<engine::Layer>();
    layer->setTouchEnabled(true);
    engine::director().runningScene()->addChild(layer, 0, 4242);
    EXPECT_EQ(Number("A_IsLayerTouchEnabled(4242)"), 1);
    EXPECT_EQ(Number("A_SetLayerTouchEnabled(4242, 0)"), 1);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(Number("A_IsLayerTouchEnabled(4242)"), 0);
    // No layer has the tag 4243, so both setting and asking answer -2, which cannot be mistaken
    // for the 0 of a layer with touch turned off.
    EXPECT_EQ(Number("A_SetLayerTouchEnabled(4243, 1)"), -2);
    EXPECT_EQ(Number("A_IsLayerTouchEnabled(4243)"), -2);
}

TEST_F(Scripts, WalkersAndMapThingsAreReachedByTheirHandles)
{
    world.AddOwnLord();
    ITaskNpc* npc = world.AddNpc(20, 50002);
    // Counted before the walker is made, so that the check below can tell that exactly one item
    // was added.
    const size_t items = world.Map()->children().size();
    // The walker starts at x 300, goes to 400 and comes back. The last two calls pass 0 and the
    // lord's handle, neither of which names a walker, and must do no harm.
    Run("walker = A_CreateRobotMapItem(ccp(0.5, 0), '挑夫', 0, 10001, 1, ccp(300, 100))\n"
        "A_PushRobotPath(walker, ccp(400, 100), 2); A_PushRobotPath(walker, ccp(300, 100), 2)\n"
        "A_PushRobotTalk(walker, '好热'); A_PushRobotTalk(walker, ''); A_RobotRun(walker); A_RobotTalk(walker, 0.1)\n"
        "A_RobotRun(0); A_PushRobotTalk(A_GetSelfHandle(), 'x')");
    ASSERT_EQ(world.Map()->children().size(), items + 1);
    const engine::Node* walker = world.Map()->children().back();
    EXPECT_EQ(walker->zOrder(), 2);
    world.RunFor(1);
    // After one second the walker is under way on its path, so it stands to the right of its start
    // at 300.
    EXPECT_GT(walker->position().x, 300);
    // A walker is a node on the map and not a thing, so asking for its class gives -1, as it does
    // for a window.
    EXPECT_EQ(Number("A_GetThingClass(walker)"), -1);
    EXPECT_EQ(Number("A_GetMapItemData(walker) or -7"), 0);

    // The NPC's box on the screen, and the commands of its map item.
    const IMapItem* item = npc->GetMapItem();
    ASSERT_NE(item, nullptr);
    Run("x, y, w, h = A_GetNpcPosByID(0)");
    // The box is narrower than the map item, at 0.8 of its width, but has its full height. The
    // small tolerance allows for the values passing through text.
    EXPECT_NEAR(std::stof(Run("return w")), item->contentSize().width * 0.8f, 0.01);
    EXPECT_NEAR(std::stof(Run("return h")), item->contentSize().height, 0.01);
    // The left edge is worked out from the anchor and the full width, not from the narrowed one.
    EXPECT_NEAR(std::stof(Run("return x")), item->position().x - item->anchor().x * item->contentSize().width, 0.01);
    Run("npc = A_GetMapThingByIndex(0)");
    EXPECT_EQ(Number("A_HideMapThing(npc)"), 1);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(Number("A_ShowMapThing(npc)"), 1);
    EXPECT_EQ(Number("A_SetMapThingEnable(npc, 0)"), 1);
    EXPECT_FALSE(item->GetEnable());
    EXPECT_EQ(Number("A_HideMapThing(walker)"), -1);
    world.LeaveCity();
    // The NPC's handle has not changed, but the map is gone. That gives -2, while a handle that
    // names no thing gives -1.
    EXPECT_EQ(Number("A_HideMapThing(npc)"), -2);
}

TEST_F(Scripts, EventPayloadsNameThingsAndRequestsGoOut)
{
    IActor* lord = world.AddOwnLord();
    world.TakeSent();
    // The payload sent below holds a single uid. The first read uses it up and gives the lord's
    // handle, and the second finds nothing left and gives 0.
    Run("function OnThing(source, archive) found = A_ReadContext_Thing(archive); after = A_ReadContext_Thing(archive) "
        "end");
    Run("A_CreateResponseTrigger(en_Src_Type_ID_Actor, 38, 'OnThing')");
    const Uid uid = CityWorld::kLordUid;
    lord->OnResponse(ResponseId(MAINACTION_MSGID_BRUSHPROPDATA), AsBytes(uid));
    EXPECT_EQ(Number("found"), Number("A_GetSelfHandle()"));
    EXPECT_EQ(Number("after"), 0);
    EXPECT_EQ(Number("A_IsPackFull()"), 0);

    Run("A_SendMsgCallHunterWnd()");
    const std::vector<Buffer> sent = world.TakeSent();
    // The size has to be certain before the two messages are taken by index, so a wrong count
    // stops the test here.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Buffer{17, 34}));
    EXPECT_EQ(sent[1], Hex("06 01 01 00  31 34 00  01  31 00  33 34 00")); // "14?1=34"
    EXPECT_EQ(Number("A_SendInteractData('')"), -1);
}

TEST_F(Scripts, ScriptsLoadOtherScriptsFromTheAssets)
{
    ScratchAssets files;
    // helper.lua sets a global and also returns the table. The test uses what require returns, and
    // names the script without its folder or ending.
    files.Write("luascript/helper.lua", "helper = { answer = 41 } return helper");
    files.Write("luascript/more.lua", "more = (more or 0) + 1");
    EXPECT_EQ(Number("require('helper').answer + 1"), 42);
    // The missing none.lua is no error: each load answers 1, and the global more, set to 1 by the
    // first file, brings the sum to 3.
    EXPECT_EQ(Number("A_LoadScript('luascript/more.lua') + A_LoadScript('luascript/none.lua') + more"), 3);
    EXPECT_TRUE(scripts.RunFile("luascript/none.lua"));
    files.Write("luascript/broken.lua", "this is not lua");
    // A file that exists but does not compile does fail, unlike a missing one, and the log gives
    // its path and the line.
    EXPECT_FALSE(scripts.RunFile("luascript/broken.lua"));
    EXPECT_THAT(Log(), HasSubstr("luascript/broken.lua:1:"));
}

} // namespace
