#pragma once

/// The rows of "scp/sound.xml" that the client plays by itself. Scripts choose the music.
namespace SoundId {
enum Type : int {
    BattleWon = 6,
    BattleLost = 7,
    Click = 99,
    LotteryStep = 100,
    BlackMarketDraw = 101,
    StrengthenSuccess = 102,
    StrengthenFailure = 103,
    LevelUp = 104,
    NearAttack = 200,
    MagicAttack = 201,
    ArrowAttack = 202,
};
}
