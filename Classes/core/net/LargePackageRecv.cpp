/*
 * Rebuilds a divided message from numbered pieces that must arrive strictly in order. pushRecv
 * stores each piece and adds up its size; the last one leads to Join, which puts the stored pieces
 * in front of it and returns the whole. The map, the expected number and the total change
 * together, and a failure as well as a finished join ends in Clear, so the next message starts at
 * piece 1 again.
 */
#include "core/net/LargePackageRecv.h"

#include "core/Log.h"
#include "protocol/Frame.h"

std::optional<Buffer> CLargePackageRecv::pushRecv(uint16_t piece, Bytes content)
{
    // The last piece has no place number, so it is accepted once any piece is held. With pieces 1
    // and 2 held m_expected is 3, and a 4 throws everything away.
    const bool inOrder = piece == kLastPiece ? !m_pieces.empty() : piece == m_expected;
    if (!inOrder) {
        Log("CLargePackageRecv::pushRecv 接收到的这个包顺序不一致等待包ID:%d,接收到包ID:%d!", m_expected, piece);
        Log("将丢弃这个包和前面收到的等待包!");
        Clear();
        return std::nullopt;
    }
    if (piece == kLastPiece)
        return Join(content);

    // A joined message travels with a 16-bit length, so one that would pass it cannot be whole.
    if (m_pieces.contains(piece) || m_total + content.size() > kMaxJoinedSize) {
        if (m_pieces.contains(piece))
            Log("CLargePackageRecv::pushRecv 接收到两个编号相同的包，这个包将丢弃!");
        else
            Log("CLargePackageRecv::pushRecv 分配接收大包内存失败，这个包将丢弃!");
        Clear();
        return std::nullopt;
    }
    m_pieces.emplace(piece, Buffer(content.begin(), content.end()));
    m_total += content.size();
    ++m_expected;
    return std::nullopt;
}

std::optional<Buffer> CLargePackageRecv::Join(Bytes last)
{
    // The last piece is not counted in m_total yet, so the limit is tested again here.
    const size_t total = m_total + last.size();
    if (total > kMaxJoinedSize) {
        Log("CLargePackageRecv::pushRecv 分配输出包内存失败，长度:%d!", total);
        Clear();
        return std::nullopt;
    }
    Buffer joined;
    joined.reserve(total);
    for (uint16_t piece = 1; piece < m_expected; ++piece) {
        const auto found = m_pieces.find(piece);
        if (found == m_pieces.end()) {
            Log("CLargePackageRecv::pushRecv 输出大包时找不到顺序为:%d的包!", piece);
            Clear();
            return std::nullopt;
        }
        Append(joined, found->second);
    }
    Append(joined, last);
    Clear();
    return joined;
}

void CLargePackageRecv::Clear()
{
    m_pieces.clear();
    m_expected = 1;
    m_total = 0;
}
