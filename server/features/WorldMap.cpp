/*
 * Answers the client's requests about the areas of the world map: their details, moving in and
 * developing. Cities are looked up in the lord's own records, while the lord's properties hold its
 * current area, level and silver. An info request for an unknown area is refused with a text, but
 * moving and developing answer with a result code in every case. Those two change the lord only
 * when the code reports success.
 */
#include "server/features/WorldMap.h"

#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Areas.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "server/Registry.h"
#include "server/Session.h"
#include "server/lord/WorldMap.h"

namespace server {
namespace {

/// The land of each city and what it gives, by city id; the figures are the practice server's own.
int32_t LandKind(int area)
{
    // For the positive ids this cycles through 1 to 3: area 3 gives 1, area 4 gives 2, area 5
    // gives 3.
    return area % 3 + 1;
}

// Points into the lord's own records, or is null when the lord has no city with that id.
const SWorldMapRecord* City(const Lord& lord, int area)
{
    const auto found = lord.cities.find(area);
    return found == lord.cities.end() ? nullptr : &found->second;
}

void SendAreaInfo(Session& session, int32_t area)
{
    const SWorldMapRecord* city = City(session.GetLord(), area);
    if (!city)
        return session.Refuse("没有这个地区"_gbk);
    SAreaInfoContext info{};
    info.areaId = area;
    info.name = city->name;
    info.cityLevel = city->level;
    // The figures follow from the id alone: area 5 gets figureA 2250, percentB 5, land kind 3 and
    // percentC 150.
    info.figureA = 1000 + 250 * area;
    info.percentB = 5 * (area % 4);
    info.landKind = LandKind(area);
    info.percentC = 100 + 25 * (LandKind(area) - 1);
    session.Send(MainId::Area, AreaMsg::Info, info);
}

void MoveIn(Session& session, int32_t area)
{
    Lord& lord = session.GetLord();
    const SWorldMapRecord* city = City(lord, area);
    // The first failing test sets the code. The null test must lead, because the last one reads
    // the city's level.
    int32_t code = MoveInCode::Moved;
    if (!city)
        code = MoveInCode::NoSuchArea;
    else if (lord.Prop(en_Creature_PropID_AreaID) == area)
        code = MoveInCode::AlreadyThere;
    else if (lord.Prop(en_Creature_PropID_Level) < city->level)
        code = MoveInCode::CityTooLow;
    if (code == MoveInCode::Moved)
        lord.SetProp(en_Creature_PropID_AreaID, area);
    session.Send(MainId::Area, AreaMsg::MoveInResult, SMoveInAreaResult{code, area, 0});
}

/// The codes of a develop result that the client knows.
constexpr int kDevelopSilverPerLevel = 10000;

void Develop(Session& session, int32_t area, int32_t silver)
{
    Lord& lord = session.GetLord();
    // At level 40 the limit is 400,000 silver, computed in 64 bits. Amounts below 1 are turned
    // away, since deducting a negative one would add silver.
    int32_t code = DevelopCode::Done;
    if (area != lord.Prop(en_Creature_PropID_AreaID))
        code = DevelopCode::NotOwnArea;
    else if (silver < 1 || int64_t{silver} > int64_t{lord.Prop(en_Creature_PropID_Level)} * kDevelopSilverPerLevel)
        code = DevelopCode::OverLimit;
    else if (silver > lord.Prop(en_Creature_PropID_HoldSilver))
        code = DevelopCode::NotEnoughSilver;
    if (code == DevelopCode::Done)
        lord.AddProp(en_Creature_PropID_HoldSilver, -int64_t{silver});
    session.Send(MainId::Area, AreaMsg::DevelopResult, area, code, silver);
}

} // namespace

void OpenWorldMap(Session& session)
{
    Lord& lord = session.GetLord();
    // The city data goes out before the action that opens the window showing it.
    SendWorldMap(lord);
    lord.Act(Action::OpenWnd, uint32_t{WndId::WorldMap});
    session.LiftOverlay();
}

void RegisterWorldMap(Registry& on)
{
    on.Message(MainId::Area, AreaMsg::AskInfo, SendAreaInfo);
    on.Message(MainId::Area, AreaMsg::MoveIn, MoveIn);
    on.Message(MainId::Area, AreaMsg::Develop, Develop);
}

} // namespace server
