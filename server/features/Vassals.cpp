// Masters and vassals: a lord serves a master, or keeps the lords it defeated in its prison. Either side is asked
// for with one request, and the answer always says both, the side that the lord is not on empty.

#include "server/lord/Vassals.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/ColdTime.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace server {
namespace {

constexpr Time kAppealCoolDown = std::chrono::minutes(10);

Vassalage& RelationOf(Session& session)
{
    return VassalageOf(session.GetLord(), session.GetServer().GetOptions().lordsServeMasters);
}

/// The window that shows the last of the two is the one that the main city keeps, so the lord's own side goes last.
void SendRelation(Session& session)
{
    const Vassalage& relation = RelationOf(session);
    if (relation.master) {
        session.Report(ReportMsg::FailGeneral, Bytes());
        session.Report(ReportMsg::Master, *relation.master);
        return;
    }
    session.Report(ReportMsg::Master, Bytes());
    session.Report(ReportMsg::FailGeneral, std::vector(relation.cells.begin(), relation.cells.end()));
}

SSubordinateSenceContext* FindGeneral(Vassalage& relation, int id)
{
    // The records are packed: their fields are compared by value.
    const auto cell = std::ranges::find_if(relation.cells,
                                           [id](const SSubordinateSenceContext& each) { return each.generalId == id; });
    return id != kNoFailGeneral && cell != relation.cells.end() ? &*cell : nullptr;
}

void Release(Session& session, int id)
{
    SSubordinateSenceContext* general = FindGeneral(RelationOf(session), id);
    if (!general)
        return session.Refuse("牢中没有此人"_gbk);
    session.Tell(Format("%s已被释放"_gbk, general->name.Str()));
    *general = SSubordinateSenceContext{};
    general->generalId = kNoFailGeneral;
    SendRelation(session);
}

/// The client floats the amount itself.
void Collect(Session& session, int id)
{
    SSubordinateSenceContext* general = FindGeneral(RelationOf(session), id);
    if (!general)
        return session.Refuse("牢中没有此人"_gbk);
    session.GetLord().AddProp(en_Creature_PropID_HoldSilver, general->silver);
    general->silver = 0;
    SendRelation(session);
}

void BuyOff(Session& session, int masterId)
{
    Vassalage& relation = RelationOf(session);
    if (!relation.master || relation.master->masterId != masterId)
        return session.Refuse("并无此主公"_gbk);
    if (!session.GetLord().Pay(en_Creature_PropID_HoldGold, relation.master->buyOffGold))
        return;
    relation.master.reset();
    session.Tell("已解除败将关系"_gbk);
    SendRelation(session);
}

void Revolt(Session& session)
{
    Vassalage& relation = RelationOf(session);
    if (!relation.master)
        return session.Refuse("主公并无主人"_gbk);
    session.Tell(Format("反抗成功，摆脱了%s"_gbk, relation.master->name.Str()));
    relation.master.reset();
    SendRelation(session);
}

void Appeal(Session& session)
{
    Lord& lord = session.GetLord();
    if (!RelationOf(session).master)
        return session.Refuse("主公并无主人"_gbk);
    if (lord.IsBlocked(en_ColdID_AppealToMaster))
        return session.Refuse("求助尚在冷却"_gbk);
    lord.StartColdTime(en_ColdID_AppealToMaster, kAppealCoolDown);
}

} // namespace

void RegisterVassals(Registry& on)
{
    on.Request(Request::AskMasterOrVassals, SendRelation);
    on.Request(Request::ReleaseVassal, Release);
    on.Request(Request::CollectFromVassal, Collect);
    on.Request(Request::BuyOffMaster, BuyOff);
    on.Request(Request::Revolt, Revolt);
    on.Request(Request::Appeal, Appeal);
}

} // namespace server
