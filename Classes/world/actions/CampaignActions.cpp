/*
 * Applies the server's news of world map places and campaign gates to the lord's parts. Each
 * action decodes its bytes, widens the wire records into the contexts that the objects take,
 * updates the object held under that id or adds a new one, and then fires a response for
 * listeners. Data that cannot be decoded changes nothing and fires nothing.
 */
#include "world/actions/CampaignActions.h"

#include "protocol/Actions.h"

namespace {

// Copies field by field because record and context are separate types. Texts go through `Of`,
// which builds the context's own text type from a view. A context field not named here gets its
// default value.
SWorldMapContext Widen(const SWorldMapRecord& record)
{
    return {
        .locked = record.locked,
        .country = record.country,
        .id = record.id,
        .name = decltype(SWorldMapContext::name)::Of(record.name.View()),
        .itemClass = record.itemClass,
        .prop4 = record.prop4,
        .x = record.x,
        .y = record.y,
        .order = record.order,
        .luaFunction = decltype(SWorldMapContext::luaFunction)::Of(record.luaFunction.View()),
        .prop9 = record.prop9,
        .prop10 = record.prop10,
        .level = record.level,
        .prop12 = record.prop12,
        .prop13 = record.prop13,
        .prop14 = record.prop14,
    };
}

STollGateContext Widen(const STollGateRecord& record)
{
    return {
        .id = record.id,
        .city = record.city,
        .name = decltype(STollGateContext::name)::Of(record.name.View()),
        .prop2 = record.prop2,
        .mode = record.mode,
        .monsterPicture = record.monsterPicture,
        .level = record.level,
        .unlocked = record.unlocked,
        .canHit = record.canHit,
        .rating = record.rating,
    };
}

// Overwrites all the detail of a gate, so it can be applied again and again with the same result.
void ApplyDetail(ITollGate& gate, const STollGateDetail& detail)
{
    gate.SetPropNum(TollGateProp::HitLimit, detail.hitLimit);
    gate.SetPropNum(TollGateProp::Extra, detail.extra);
    gate.SetPropNum(TollGateProp::HitsLeft, detail.hitsLeft);
    gate.SetPropNum(TollGateProp::ResetsUsed, detail.resetsUsed);
    gate.SetPropNum(TollGateProp::FightReports, detail.fightReports);
    gate.SetPropNum(TollGateProp::ShownNumber, detail.shownNumber);
    // Awards are added one by one, so the old ones must go first or each update would lengthen the
    // list. Empty slots hold 0 and are skipped: 101, 0, 205 adds two awards.
    gate.ClearAwardGoodsInfo();
    for (int award = 0; award < STollGateDetail::kAwards; ++award)
        if (detail.awardGoods[award] != 0)
            gate.AddAwardGoodsInfo(detail.awardGoods[award]);
}

/// Updates the gate or adds it; false when its context was refused. Only a gate that is new counts as detailed by this.
bool StoreGate(ITollGatePart& gates, const STollGateRecord& record, const STollGateDetail* detail = nullptr)
{
    // The context goes first, and the detail is applied only if the gate accepted it. The widened
    // context is a temporary that lives until the call returns, so its bytes must not be kept
    // beyond that.
    const auto fill = [&](ITollGate& gate) {
        if (!gate.OnSetPublicContext(AsBytes(Widen(record))))
            return false;
        if (detail)
            ApplyDetail(gate, *detail);
        return true;
    };
    // A held gate is changed in place, so pointers to it stay good.
    if (ITollGate* held = gates.GetTollGate(record.id))
        return fill(*held);

    // A new gate is filled before it joins the part. If it refuses its context it is dropped here,
    // and the part never holds a half-filled gate.
    auto made = gates.CreateTollGate();
    if (!made || !fill(*made))
        return false;
    if (detail)
        made->SetDetailed();
    gates.AddTollGate(std::move(made));
    return true;
}

} // namespace

void CActorWorldMapItemAction_CSC::ApplyTo(IThing&, IWorldMapPart& places, Bytes data) const
{
    const auto records = DecodeArray<SWorldMapRecord>(data);
    if (!records)
        return;
    for (const SWorldMapRecord& record : *records) {
        // Widened once, since either branch below may need it.
        const SWorldMapContext context = Widen(record);
        if (IWorldMapItem* held = places.GetWoldMapItem(record.id))
            held->OnSetPublicContext(AsBytes(context));
        else if (auto made = places.CreateWorldMapItem(); made->OnSetPublicContext(AsBytes(context)))
            places.AddWoldMapItem(std::move(made));
    }
    // Sorting waits until all records are in, and the response comes last so that listeners find
    // the complete, ordered list.
    places.Sort();
    FireResponse(Response::WorldMapInfo, en_Src_Type_ID_WorldMap);
}

void CActorTollGateInfoAction_CSC::ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const
{
    const auto records = DecodeArray<STollGateRecord>(data);
    if (!records)
        return;
    // A refused record does not stop the others, and one response covers the whole batch.
    for (const STollGateRecord& record : *records)
        StoreGate(gates, record);
    FireResponse(Response::CityTollGateInfo, en_Src_Type_ID_Customs);
}

void CActorTollGateDetailInfoAction_CSC::ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const
{
    const auto info = Decode<STollGateDetailInfo>(data);
    // Detail without its gate cannot be stored, so an id that the part does not hold is ignored
    // without a response.
    ITollGate* gate = info ? gates.GetTollGate(info->id) : nullptr;
    if (!gate)
        return;
    ApplyDetail(*gate, info->detail);
    // Set before the response, so listeners already see the gate as detailed. The response carries
    // the gate's id.
    gate->SetDetailed();
    FireResponse(Response::TollGateDetailedInfo, en_Src_Type_ID_CustomsData, {}, AsBytes(int32_t{info->id}));
}

void CCityTollGateWithDetailAction_CSC::ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const
{
    const auto records = DecodeArray<STollGateWithDetail>(data);
    if (!records)
        return;
    for (const STollGateWithDetail& record : *records)
        StoreGate(gates, record.gate, &record.detail);
    FireResponse(Response::CityTollGateWithDetail, en_Src_Type_ID_Customs);
}

void CTollGateWithDetailAction_CSC::ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const
{
    const auto record = Decode<STollGateWithDetail>(data);
    // Unlike the batch, a single gate that was refused fires no response, as there is nothing new
    // to show.
    if (!record || !StoreGate(gates, record->gate, &record->detail))
        return;
    FireResponse(Response::OneTollGate, en_Src_Type_ID_Customs, {}, AsBytes(int32_t{record->gate.id}));
}

void CActorUnLockCity_CSC::Apply(IThing& lord, Bytes data) const
{
    // An empty optional compares less than any number, so data that cannot be decoded fails this
    // test just as 0 or a negative value does. The lord gets the original bytes.
    if (Decode<int32_t>(data) > 0)
        lord.OnResponse(Response::UnlockCity, data);
}
