-- The client runs this script once at launch. It plays each scene's music, fills the city's street with
-- townsfolk, shows a new lord around, and answers the windows that hand their work to scripts.

-- Window ids, as the client names them.
local WND = {
    HeroAttr = 103, WorldMap = 104, AreaMap = 105, Strengthen = 111, GoalTask = 119, GrantTask = 120,
    ActorAttr = 125, MoneyTree = 130, Chat = 201, Friends = 207, MainCity = 214, Secretary = 236,
    Arena = 305, PowerPromote = 310, OnHook = 311,
    AreaDevelop = 114,
}

-- Sound ids of scp/sound.xml.
local SOUND = { Login = 1, City = 2, Battle = 3, Map = 4 }

-- More of the client's numbers, by the names that it gives them.
local CITY_MAP_TAG = 1 -- the tile map, in the city layer
local DESKTOP_TOUCH_PRIORITY = -126
local FLOAT_MSG_RISING = 1
local ROBOT_LOOK_CREATURE_VIEW = 1
local MUSIC_NOTICE = { BackgroundMusic = 1, SwitchedOn = 1, SwitchedOff = 2 }
local REQUEST = { AskReport = 14 }
local REPORT = { DrawRewardTaskSence = 20 }
local AREA_DEVELOP_EVENT = { SetArea = 53 }
-- The city's task NPCs, as the server numbers them.
local NPC = { Innkeeper = 2, TaskElder = 4, Steward = 5 }
-- What the daily activities are numbered by, on the secretary's cards.
local ACTIVITY = {
    Expedition = 1, Strengthen = 2, Levy = 3, ShakeMoneyTree = 4, Bandits = 5, PillageOre = 6, Hunt = 7, Arena = 8,
    Plunder = 9, GrantTask = 10, Lottery = 11, Chat = 12, Friends = 13,
}

-- Music ------------------------------------------------------------------------------------------------------------

local SCENE_MUSIC = {
    [en_NodeIdentify_LoginScene] = SOUND.Login,
    [en_NodeIdentify_GameScene] = SOUND.City,
    [en_NodeIdentify_AreaScene] = SOUND.Map,
    [en_NodeIdentify_ExpedtionScene] = SOUND.Map,
    [en_NodeIdentify_ArenaScene] = SOUND.Battle,
    [en_NodeIdentify_AreaFightScene] = SOUND.Battle,
    [en_NodeIdentify_ExpedtionFightScene] = SOUND.Battle,
    [en_NodeIdentify_BattleFightScene] = SOUND.Battle,
    [en_NodeIdentify_ArenaFightScene] = SOUND.Battle,
}

-- The music of the scene the player is in; loading screens keep what plays.
music = nil

local function PlaySceneMusic(tag)
    local wanted = SCENE_MUSIC[tag]
    if wanted == nil or wanted == music then
        return
    end
    music = wanted
    -- The client plays nothing while the player has turned music off.
    A_PlayBGMusic(music, 1)
end

-- The settings window says which switch the player turned, music or effects, and whether on or off.
function OnMusicSwitch(source, archive)
    local which = A_ReadContext_int(archive)
    local state = A_ReadContext_int(archive)
    if which ~= MUSIC_NOTICE.BackgroundMusic then
        return
    end
    if state == MUSIC_NOTICE.SwitchedOn and music ~= nil then
        A_PlayBGMusic(music, 1)
    elseif state == MUSIC_NOTICE.SwitchedOff then
        A_StopBGMusic()
    end
end

-- Townsfolk --------------------------------------------------------------------------------------------------------

-- Each walks its path back and forth (map pixels, seconds for each leg) and now and then says one of its lines.
-- They keep to the front of the street, clear of the chat strip below and of the lords' names above, each on a
-- stretch of its own between the lords' rounds, so that no two names meet; and they start away from the spot where
-- a lord enters (about x 1300), so as not to crowd a newcomer.
local WALKERS = {
    { name = "王老汉", figure = 10081, path = { { 1680, 84, 0 }, { 1480, 84, 5 }, { 1680, 84, 5 } },
      lines = { "今年的麦子长得好哇！", "主公仁德，百姓安居。", "城外的田该浇水了。" }, delay = 4 },
    { name = "阿秀", figure = 10082, path = { { 4650, 84, 0 }, { 4150, 84, 9 }, { 4650, 84, 9 } },
      lines = { "听说酒馆来了位英雄。", "集市上的胭脂真好看。", "总管大人待人可和气了。" }, delay = 9 },
    { name = "书生", figure = 10083, path = { { 2760, 84, 0 }, { 3060, 84, 6 }, { 2760, 84, 6 } },
      lines = { "学而时习之，不亦说乎。", "衙门前又贴了新告示。", "擂台上今日好热闹。" }, delay = 14 },
}

-- The handles of the walkers on the street now.
walkers = {}

-- Whether the walker stands on the map of the running city; a stale handle names nothing.
local function IsOnCityMap(handle)
    local walker = handle and A_ConvertIntToObject("CCNode", handle)
    local scene = CCDirector:sharedDirector():getRunningScene()
    local layer = scene and scene:getChildByTag(en_NodeIdentify_Map)
    return walker ~= nil and layer ~= nil and walker:getParent() == layer:getChildByTag(CITY_MAP_TAG)
end

local function SendTownsfolk()
    -- A city that the player comes back to without a new map keeps its townsfolk.
    if IsOnCityMap(walkers[1]) then
        return
    end
    walkers = {}
    for _, folk in ipairs(WALKERS) do
        local start = folk.path[1]
        local walker = A_CreateRobotMapItem(1.3, ccp(0.5, 0.25), folk.name, ROBOT_LOOK_CREATURE_VIEW, folk.figure, 0, ccp(start[1], start[2]))
        if walker ~= 0 then
            for _, node in ipairs(folk.path) do
                A_PushRobotPath(walker, ccp(node[1], node[2]), node[3])
            end
            for _, line in ipairs(folk.lines) do
                A_PushRobotTalk(walker, line)
            end
            A_RobotRun(walker)
            A_RobotTalk(walker, folk.delay, 5, 150)
            table.insert(walkers, walker)
        end
    end
end

-- The newcomer's guide ---------------------------------------------------------------------------------------------

local GUIDE_TAG = 7100
local GUIDE_DONE = 1

-- Each step lights a rectangle (lower left corner, width, height; none for the whole screen) and says what it is.
local GUIDE = {
    { tip = "欢迎主公入城！点击空处，看看城中诸事。" },
    { rect = { 0, 600, 680, 40 }, tip = "这是主公的名号、等级、金银与军令。" },
    { npc = NPC.Steward, tip = "城中杂务，可去找总管打点。", far = "总管在街东，走过去点他便可吩咐差事。" },
}

-- The step shown, from 1; nil while no guide runs.
guideStep = nil

local function GuideLayer()
    local scene = CCDirector:sharedDirector():getRunningScene()
    return scene and scene:getChildByTag(GUIDE_TAG)
end

local function TipMarkup(text)
    return '<msg><t f="SimHei" fs="22" fc="74,42,22">' .. text .. "</t></msg>"
end

local function ShowGuideStep()
    local old = GuideLayer()
    if old then
        old:removeFromParentAndCleanup(true)
    end
    local step = GUIDE[guideStep]
    local x, y, w, h = 0, 0, 0, 0
    local tip = step.tip
    if step.rect then
        x, y, w, h = step.rect[1], step.rect[2], step.rect[3], step.rect[4]
    elseif step.npc then
        local nx, ny, nw, nh = A_GetNpcPosByID(step.npc)
        if nx ~= -1 and nx + nw > 0 and nx < 1024 then
            x, y, w, h = nx - 10, ny - 10, nw + 20, nh + 20
        else
            tip = step.far
        end
    end
    local spot = CBrightAreaSprite:create()
    spot:SetSpriteAndPosition(w, h, ccp(x, y))
    -- The tip stands in the middle of the screen, or below a lit place in the upper half.
    local tipY = 300
    if h > 0 and y > 320 then
        tipY = y - 150
    elseif h > 0 then
        tipY = y + h + 30
    end
    local board = CCSprite:create("kit/scroll_520x120.png")
    board:setPosition(512, tipY + 60)
    spot:addChild(board)
    local text = XLabelView:CreateXLabelView()
    text:FormatRichText(TipMarkup(tip), 420)
    text:setPosition(296, tipY + 54)
    spot:addChild(text)
    local more = XLabelView:CreateXLabelView()
    more:FormatRichText('<msg><t f="SimHei" fs="18" fc="150,36,26">（' .. guideStep .. "/" .. #GUIDE .. "）点击空处继续</t></msg>", 300)
    more:setPosition(556, tipY + 24)
    spot:addChild(more)
    CCDirector:sharedDirector():getRunningScene():addChild(spot, 100, GUIDE_TAG)
end

local function EndGuide()
    local layer = GuideLayer()
    if layer then
        layer:removeFromParentAndCleanup(true)
    end
    A_UnRegisterDesktopScriptTouchHandler()
    guideStep = nil
    A_SendSetNewGuideStep(GUIDE_DONE)
end

-- Touches that hit no window: a tap goes on to the next step.
function OnGuideTouch(phase, x, y)
    if phase == "ended" and guideStep then
        if guideStep < #GUIDE then
            guideStep = guideStep + 1
            ShowGuideStep()
        else
            EndGuide()
        end
    end
    return true
end

local function StartGuide()
    if guideStep or A_GetActorPropNum(en_Creature_PropID_NewbieGuideStep) ~= 0 then
        return
    end
    guideStep = 1
    ShowGuideStep()
    A_RegisterDesktopScriptTouchHandler(OnGuideTouch, false, DESKTOP_TOUCH_PRIORITY, true)
end

-- Showing and hiding the other lords ------------------------------------------------------------------------------

-- 1 while the other lords show on the map.
actorsVisible = 1

local function ShowLord(thing)
    if thing ~= A_GetSelfHandle() and A_GetThingClass(thing) == en_ThingActor then
        if actorsVisible == 1 then
            A_ShowMapThing(thing)
        else
            A_HideMapThing(thing)
        end
    end
end

-- The settings window: 1 shows the other lords, 0 hides them.
function SetActorsVisible(visible)
    actorsVisible = visible ~= 0 and 1 or 0
    for index = 0, A_GetMapThingNum() - 1 do
        ShowLord(A_GetMapThingByIndex(index))
    end
    return 1
end

-- A lord has come onto the map: it follows the setting.
function OnLordFigure(item, archive)
    local thing = A_GetMapItemData(item)
    if thing and thing ~= 0 then
        ShowLord(thing)
    end
end

-- Functions that windows call ---------------------------------------------------------------------------------------

-- The goal-task window's guide button: a finished task is handed in; otherwise the lord walks to whoever the task
-- sends him to, the elder who gives the tasks unless it names another. The window closes after either.
local CLOSE_TASK_WINDOW = 2
local TASK_NPCS = { [2] = NPC.Innkeeper } -- the second task recruits a hero in the tavern

function OptionalTaskGuide(taskId)
    if A_IsTaskFish(taskId) == 1 then
        A_SubmitTask(taskId)
        return CLOSE_TASK_WINDOW
    end
    local npc = TASK_NPCS[taskId] or NPC.TaskElder
    for index = 0, A_GetMapThingNum() - 1 do
        local thing = A_GetMapThingByIndex(index)
        if A_GetThingClass(thing) == en_ThingTaskNpc
            and A_GetThingPropNum(thing, en_Creature_PropID_NPCID) == npc then
            local found, x, y = A_GetThingLoc(thing)
            if found == 1 then
                A_MoveActor(x - 1, y)
                return CLOSE_TASK_WINDOW
            end
        end
    end
    A_FloatMsg(FLOAT_MSG_RISING, "请先回到城中再去寻人。", 0)
    return 0
end

-- After a lost battle: the hero window, where heroes are fostered and equipped, in place of the loss window. That
-- one is only hidden, since its buttons are the way off the battlefield; closing the heroes shows it again.
function LUA_FightDefeatBePowerful()
    A_ShowWnd(WND.PowerPromote, 0)
    A_CreateWnd(WND.HeroAttr)
    A_ShowWnd(WND.HeroAttr, 1)
    A_ReorderWnd(WND.HeroAttr)
end

-- The secretary's cards, in the order they are shown; each opens the window of its activity.
local SECRETARY_CARDS = {
    { activity = ACTIVITY.Expedition, wnd = WND.WorldMap },
    { activity = ACTIVITY.Strengthen, wnd = WND.Strengthen },
    { activity = ACTIVITY.Levy, wnd = WND.MainCity },
    { activity = ACTIVITY.ShakeMoneyTree, wnd = WND.MoneyTree },
    { activity = ACTIVITY.Bandits, wnd = WND.OnHook },
    { activity = ACTIVITY.PillageOre, wnd = WND.AreaMap },
    { activity = ACTIVITY.Hunt, open = function() A_SendMsgCallHunterWnd() end },
    { activity = ACTIVITY.Arena, wnd = WND.Arena },
    { activity = ACTIVITY.Plunder, wnd = WND.AreaMap },
    { activity = ACTIVITY.GrantTask, open = function()
        -- The board shows what the server offers today.
        A_CreateWnd(WND.GrantTask)
        A_SendInteractData(REQUEST.AskReport .. "?1=" .. REPORT.DrawRewardTaskSence)
    end },
    { activity = ACTIVITY.Lottery, open = function() A_SendMsgCallActivityLotteryWnd() end },
    { activity = ACTIVITY.Chat, wnd = WND.Chat },
    { activity = ACTIVITY.Friends, wnd = WND.Friends },
}
local CARDS_A_PAGE = 6

function LUA_CreateSecretaryWnd()
    for _, card in ipairs(SECRETARY_CARDS) do
        A_AddBtnContainerToWndWithIndex(card.activity)
    end
    A_AddBtnContainerToWndWithIndex(0)
end

-- A card's go button: its page (from 1) and its place on the page (1 to 6).
function BtnClickCallBack(page, place)
    local card = SECRETARY_CARDS[(page - 1) * CARDS_A_PAGE + place]
    if card == nil then
        return 0
    end
    A_CloseWnd(WND.Secretary)
    if card.open then
        card.open()
    else
        A_CreateWnd(card.wnd)
    end
    return 1
end

-- The steward's errand of developing: the develop window, told the area that the lord's city stands in.
function OpenAreaDevelop(handle)
    if A_CreateWnd(WND.AreaDevelop) ~= 1 then
        return 0
    end
    A_WndEvent(WND.AreaDevelop, AREA_DEVELOP_EVENT.SetArea, A_GetActorPropNum(en_Creature_PropID_AreaID), 0)
    return 1
end

-- A button of a window that the server sends: closes that window.
function CloseServerWnd(handle)
    local button = A_ConvertIntToObject("XWindow", handle)
    if button then
        button:GetMainWnd():DoExit()
    end
end

-- Scenes ------------------------------------------------------------------------------------------------------------

function OnSceneEnter(scene, archive)
    local tag = A_ReadContext_int(archive)
    PlaySceneMusic(tag)
    if tag == en_NodeIdentify_GameScene then
        SendTownsfolk()
        StartGuide()
    end
end

function OnSceneExit(scene, archive)
    if A_ReadContext_int(archive) == en_NodeIdentify_GameScene then
        guideStep = nil
    end
    -- A node that the script has taken as an object lives until the object is collected: let the old scene go.
    collectgarbage("collect")
end

A_CreateResponseTrigger(en_Src_Type_ID_Scene, MAINACTION_MSGID_SCENE_ENTER, "OnSceneEnter")
A_CreateResponseTrigger(en_Src_Type_ID_Scene, MAINACTION_MSGID_SCENE_EXIT, "OnSceneExit")
A_CreateResponseTrigger(en_Src_Type_ID_Music, MAINACTION_MSGID_MUSIC_OPERATE, "OnMusicSwitch")
A_CreateResponseTrigger(en_Src_Type_ID_ActorItem, MAINACTION_MSGID_ACTORITEM_CREATE, "OnLordFigure")
