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

#include <cstdint>
#include <string>

/// What the name pop-up asks of the chat window with `ChatEvent::AddFriend`.
struct SChatInfo {
    std::string name;     ///< GBK
    int32_t relation = 1; ///< a `FriendKind`: 1 friend, 3 blacklist
    int32_t refused = 0;  ///< not 0: the server is not asked
};

/// The name input for private chat.
namespace InputNameEvent {
enum Id : unsigned {
    SetName = 62, ///< a text: the current addressee
};
}

/// The pop-up on a player's name in the friends and ranking lists.
namespace ChatFriendEvent {
enum Id : unsigned {
    SetName = 40, ///< a text
};
}
