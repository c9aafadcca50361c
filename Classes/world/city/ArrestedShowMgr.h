#pragma once

#include "protocol/Yamen.h"

#include <vector>

/// The arrested lords whose names the city shows at its prison.
class CArrestedShowMgr {
public:
    /// Replaces the list; a payload that is no whole number of records is ignored.
    void OnRecvShow(Bytes payload);
    void OnRecvClear();

    int GetCount() const { return static_cast<int>(m_arrested.size()); }
    /// Null outside the list.
    const SArrestedShowContext* GetContextByIndex(int index) const;
    void RemoveAll() { m_arrested.clear(); }

private:
    std::vector<SArrestedShowContext> m_arrested;
};

extern CArrestedShowMgr g_ArrestedShowMgr;
