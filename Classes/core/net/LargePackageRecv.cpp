#include "core/net/LargePackageRecv.h"

#include "core/Log.h"
#include "protocol/Frame.h"

#include <utility>

std::optional<Buffer> CLargePackageRecv::pushRecv(uint16_t piece, Bytes content)
{
    const bool inOrder = piece == kLastPiece ? !m_joined.empty() : piece == m_expected;
    if (!inOrder) {
        Log("CLargePackageRecv::pushRecv 接收到的这个包顺序不一致等待包ID:%d,接收到包ID:%d!", m_expected, piece);
        Log("将丢弃这个包和前面收到的等待包!");
        Clear();
        return std::nullopt;
    }

    const size_t total = m_joined.size() + content.size();
    if (total > kMaxJoinedSize) {
        if (piece == kLastPiece)
            Log("CLargePackageRecv::pushRecv 分配输出包内存失败，长度:%d!", total);
        else
            Log("CLargePackageRecv::pushRecv 分配接收大包内存失败，这个包将丢弃!");
        Clear();
        return std::nullopt;
    }

    Append(m_joined, content);
    if (piece != kLastPiece) {
        ++m_expected;
        return std::nullopt;
    }
    m_expected = 1;
    return std::exchange(m_joined, {});
}

void CLargePackageRecv::Clear()
{
    m_joined.clear();
    m_expected = 1;
}
