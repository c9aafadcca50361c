#pragma once

#include "protocol/Wire.h"

#include <map>

/// Joins the pieces of a message that the server has divided.
class CLargePackageRecv {
public:
    /// Takes piece 1, 2, ... or kLastPiece, which gives the whole message. A piece out of order is dropped together
    /// with those before it, and so is a message that grows past kMaxJoinedSize.
    std::optional<Buffer> pushRecv(uint16_t piece, Bytes content);

private:
    std::optional<Buffer> Join(Bytes last);
    void Clear();

    std::map<uint16_t, Buffer> m_pieces;
    uint16_t m_expected = 1;
    size_t m_total = 0; ///< the bytes of the pieces held
};
