#pragma once

/// The node tags of the desktop, the city layer and the scenes.
enum en_NodeIdentify : int {
    en_NodeIdentify_Desktop = 1000,
    en_NodeIdentify_Map = 1001,
    en_NodeIdentify_LoginScene = 1002,
    en_NodeIdentify_LoginLoadScene = 1003,
    en_NodeIdentify_LoadScene = 1004,
    en_NodeIdentify_LoadSceneEx = 1005,
    en_NodeIdentify_GameScene = 1006,
    en_NodeIdentify_AreaScene = 1007,
    en_NodeIdentify_ExpedtionScene = 1008,
    en_NodeIdentify_BattleScene = 1009, ///< Names no scene.
    en_NodeIdentify_ArenaScene = 1010,
    en_NodeIdentify_AreaFightScene = 1011,
    en_NodeIdentify_ExpedtionFightScene = 1012,
    en_NodeIdentify_BattleFightScene = 1013,
    en_NodeIdentify_ArenaFightScene = 1014,
    en_NodeIdentify_HunterScene = 1015,
};

/// How the loading flow names the scene to build.
enum en_SceneClass : int {
    en_SceneClass_Min = 0,
    en_SceneClass_Login = 1,
    en_SceneClass_Load = 2,
    en_SceneClass_LoadEx = 3,
    en_SceneClass_Game = 4,
    en_SceneClass_Area = 5,
    en_SceneClass_Expedition = 6,
    en_SceneClass_Battle = 7,
    en_SceneClass_Arena = 8,
    en_SceneClass_AreaFight = 9,
    en_SceneClass_ExpeditionFight = 10,
    en_SceneClass_BattleFight = 11,
    en_SceneClass_ArenaFight = 12,
    en_SceneClass_Hunter = 13,
    en_SceneClass_Max = 14,
};

/// Who is asked first for a touch: the lowest number.
namespace TouchPriority {
enum Type : int { EditBox = -128, Opening = -128, Loading = -127, Desktop = -126, Hunt = -126, CityMap = -125 };
}
