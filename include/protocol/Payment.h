#pragma once

#include "protocol/Login.h"

// MainId::Payment: the platform's word that an account has paid, and the game server's answer. The client never
// sends these; the operator's payment service does, on a link of its own.

namespace PaymentMsg {
enum Id : uint8_t {
    Paid = 1,
    PaidResult = 2,
};
}

#pragma pack(push, 1)

/// `PaymentMsg::Paid`: the account's lord in the game is credited with the sum.
struct SPaymentNotice {
    AccountName user;
    int32_t yuan;
};
static_assert(sizeof(SPaymentNotice) == 25);

/// `PaymentMsg::PaidResult`.
struct SPaymentResult {
    int32_t result; ///< a `PaymentResult`
};
static_assert(sizeof(SPaymentResult) == 4);

#pragma pack(pop)

namespace PaymentResult {
enum : int32_t {
    Credited = 0,
    NoLordInGame = 1, ///< the account has no lord in the game, or the sum is not above 0
};
}
