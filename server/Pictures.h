#pragma once

/// The client's pictures, by image id, that the windows of the practice server show.
namespace server::Picture {
enum : int {
    StewardBackground = 7901,
    StewardClose = 7902,
    ChatSetIcon = 7903,
    IconSlot = 7904,
    StateBattleIcon = 7905,
    AreaDevelopIcon = 7906,
    Dialog = 9001,
    RedButton = 9011,
};
}
