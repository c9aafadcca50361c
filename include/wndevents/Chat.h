#pragma once

/// The chat window.
namespace ChatEvent {
enum Id : unsigned {
    TalkTo = 41,        ///< a text: the name
    SelectChannel = 44, ///< data: the channel
    AddFriend = 45,
    StartOnHook = 46, ///< data: fights left, length: seconds a fight
    OnHookStopped = 92,
    EndOnHook = 93,
};
}

/// The chat strip on the city map.
namespace ChatStripEvent {
enum Id : unsigned {
    AddLine = 43,         ///< a text
    SetVisibleState = 44, ///< data: 1 while the lord stands, 0 while it runs
};
}

/// The pop-up for a player named in the chat.
namespace ChatPrivateEvent {
enum Id : unsigned {
    SetName = 40, ///< a text
};
}
