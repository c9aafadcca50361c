#pragma once

#include "protocol/Reward.h"
#include "protocol/Wire.h"

namespace MailClass {
enum : int { System = 1, Actor = 2, SystemRes = 3 };
}

/// The answers to `Command::SendMail`, in `Action::SendMail`.
namespace MailSendResult {
enum : uint8_t { Sent = 0, NoSuchReceiver = 1, InboxFull = 2 };
}

namespace MailProp {
enum : int {
    Id = 0,
    State = 1,  ///< The read flag.
    Sender = 2, ///< A text.
    SenderHead = 3,
    Title = 4,    ///< A text.
    Body = 5,     ///< A text, in markup.
    SendTime = 6, ///< A text: "2013-5-1 10:00:00".
    HasRes = 20,  ///< 1 while the attachments wait to be taken.
};
}

using SMailResItem = SResItem;

#pragma pack(push, 1)
/// A mail as the inbox lists it. `Action::MailList` carries the class byte and a list of these,
/// `Action::AddMail` the class byte and one.
struct SMailSimple {
    uint16_t id;
    uint8_t state;
    FixedText<33> sender;
    int32_t senderHead;
    FixedText<64> title;
    FixedText<32> sendTime;
};

/// The same for `MailClass::SystemRes`.
struct SMailResSimple {
    uint16_t id;
    uint8_t state;
    uint8_t hasRes;
    FixedText<36> sender;
    int32_t senderHead;
    FixedText<64> title;
    FixedText<32> sendTime;
};

/// What follows the 16-bit mail id in `Action::MailDetailedInfo`.
struct SMailDetail {
    uint8_t state;
    FixedText<512> body;
};

/// The same for `MailClass::SystemRes`.
struct SMailResDetail {
    static constexpr int kItems = 9;

    uint8_t state;
    uint8_t hasRes;
    FixedText<512> body;
    uint16_t padding;
    SMailResItem items[kItems];
};

/// What `Command::SendMail` carries after the command id. The title alone is in UTF-8.
struct SMailSend {
    FixedText<33> receiver;
    FixedText<64> title;
    FixedText<512> body; ///< markup, as `MailBody` on the server writes it
};
#pragma pack(pop)
static_assert(sizeof(SMailSimple) == 136);
static_assert(sizeof(SMailResSimple) == 140);
static_assert(sizeof(SMailDetail) == 513);
static_assert(sizeof(SMailResDetail) == 624);
static_assert(sizeof(SMailSend) == 609);
