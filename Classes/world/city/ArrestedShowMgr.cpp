/*
 * Keeps the latest list of arrested lords and has the city, if one is running, show or clear it.
 */
#include "world/city/ArrestedShowMgr.h"

#include "world/city/GameScene.h"

CArrestedShowMgr g_ArrestedShowMgr;

void CArrestedShowMgr::OnRecvShow(Bytes payload)
{
    auto arrested = DecodeArray<SArrestedShowContext>(payload);
    if (!arrested)
        return;
    m_arrested = std::move(*arrested);
    if (CGameScene* city = CGameScene::Running())
        city->ShowArrestedShowList();
}

void CArrestedShowMgr::OnRecvClear()
{
    RemoveAll();
    if (CGameScene* city = CGameScene::Running())
        city->ClearArrestedShowList();
}

// The pointer leads into the list itself and must not be kept past the next OnRecvShow or
// RemoveAll.
const SArrestedShowContext* CArrestedShowMgr::GetContextByIndex(int index) const
{
    return index >= 0 && index < GetCount() ? &m_arrested[index] : nullptr;
}
