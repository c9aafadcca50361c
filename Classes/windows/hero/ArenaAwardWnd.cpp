/*
 * Shows the two awards and yesterday's rank, and sends the request that takes the award. Nothing
 * is fetched here: the opener must hand over the data after Create.
 */
#include "windows/hero/ArenaAwardWnd.h"

#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Request.h"

bool CArenaAwardWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return Build(builder, parent, definition) && CoverScreen(kBackground)
           && BindClick(kTake,
                        [this] {
                            // The window leaves at once, without waiting for an answer.
                            SendRequest(Request::TakeArenaAward);
                            DoExit();
                        })
           && BindClick(kClose, [this] { RemoveWindow(); });
}

void CArenaAwardWnd::ShowAward(const SArenaAwardInfo* awards)
{
    if (!awards)
        return;
    // The kind picks the label, so the order of the entries is free.
    for (int i = 0; i < Arena::kAwards; ++i) {
        if (awards[i].kind == Arena::Silver)
            SetText(kSilver, Format("%d", awards[i].amount));
        else if (awards[i].kind == Arena::Gold)
            SetText(kGold, Format("%d", awards[i].amount));
    }
}

void CArenaAwardWnd::SetLastDayRanking(int rank)
{
    SetText(kRanking, Format("昨日排名:第%d名"_gbk, rank));
}
