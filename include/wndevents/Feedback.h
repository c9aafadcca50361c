#pragma once

/// Window 402, the rising messages. Both carry a text.
namespace FloatMsgEvent {
enum Id : unsigned { ShowText = 1, ShowAward = 2 };
}

/// Window 99, the roll line: a text, and its repeat count as the second number.
namespace RollMsgEvent {
enum Id : unsigned { ShowText = 2 };
}

/// Window 133: each event is one feedback animation.
namespace AnimationEvent {
enum Id : unsigned { StrengthenSuccess = 56, StrengthenFailure = 57, MoveSuccess = 58, TaskDone = 59, LevelUp = 60 };
}
