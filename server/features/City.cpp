// The street of the city: its task NPCs, the scripted lords, and the players as they see each other.

#include "server/features/City.h"

#include "core/text/Gbk.h"
#include "protocol/Loading.h"
#include "protocol/Request.h"
#include "server/Server.h"
#include "server/lord/Profile.h"

#include <algorithm>

namespace server {
namespace {

// Puts the city's fixed NPCs and the lords on its street before each client, and tells players
// when another lord comes, walks or goes. The Presence state of a lord says whether it is on the
// street: Come and Go change it as they tell the others, and ShowCity reads it to draw the street
// for a client that has just been given the map. The first arrival creates the residents, whose
// rounds then run on timers, with each step scheduling the next through Stroll. Meeting an NPC
// goes first to the other features and falls back to a greeting.
struct Post {
    Npc::Id npc;
    const char* name;
    int32_t figure;
    tagPOINTS tile;
    /// What the NPC says while no feature gives it anything to do.
    const char* greeting;
};

constexpr Post kPosts[] = {
    {Npc::Innkeeper, "酒馆老板娘", 50002, {6, 14}, "天下英雄，都爱来我这儿喝一杯。"},
    {Npc::TaskElder, "乡老", 50004, {16, 14}, "城中百事待兴，有劳主公了。"},
    {Npc::Steward, "总管", 50005, {23, 14}, "主公有何吩咐？"},
    {Npc::YamenOfficer, "衙门主簿", 50008, {45, 14}, "天网恢恢，疏而不漏。"},
    {Npc::ArenaMaster, "擂台教头", 50003, {53, 14}, "可敢上台一较高下？"},
    {Npc::Hunter, "猎户", 50007, {59, 14}, "城外山林里，飞禽走兽多得很。"},
    {Npc::BathKeeper, "澡堂掌柜", 50006, {67, 14}, "水还没烧热，主公改日再来。"},
    {Npc::Dealer, "黑市商人", 50001, {75, 14}, "嘘，好货不等人。"},
    {Npc::Banker, "钱庄掌柜", 50009, {77, 14}, "存取兑换，童叟无欺。"},
};

/// A scripted lord comes to the first tile of its round, walks to each of the others, and goes.
struct Resident {
    const char* name;
    int32_t figure;
    int32_t robe; ///< The figure that it shows on the street.
    int32_t country;
    int level;
    int vipLevel;
    std::array<tagPOINTS, 4> round;
};

// Timers hold references into this table between steps, so it must outlive the server's pending
// calls. Static storage sees to that.
constexpr Resident kResidents[] = {
    {"萧怀远", 1, 6002, 1, 62, 6, {{{14, 16}, {9, 15}, {3, 16}, {11, 17}}}},
    {"林婉儿", 4, 10004, 2, 55, 3, {{{26, 15}, {36, 16}, {42, 15}, {30, 17}}}},
    {"苏子瑜", 3, 10003, 3, 48, 0, {{{48, 16}, {56, 15}, {62, 17}, {50, 15}}}},
    {"秦红玉", 2, 6011, 1, 66, 2, {{{70, 16}, {77, 17}, {64, 15}, {57, 16}}}},
};

// A round of four tiles has five steps (come, three walks, go), so it repeats every 45 seconds and
// the resident is off the street for 9 of them.
constexpr Time kResidentPace = std::chrono::seconds(9);
/// Each resident starts this much after the one before.
constexpr Time kResidentLag = std::chrono::seconds(2);

/// What the street knows of a lord.
struct Presence {
    // Set once when the resident is created. GetResidents finds the residents by this flag alone.
    bool isResident = false;
    bool isOnStreet = false;
};

/// Sends an action of the lord to every player but its own.
template <class... Fields>
void ActInPublic(Server& server, const Lord& lord, uint16_t action, Fields... fields)
{
    for (Session* player : server.GetPlayers()) {
        if (&player->GetLord() != &lord)
            player->SendAction(lord.uid, action, fields...);
    }
}

void Come(Server& server, Lord& lord)
{
    // A client that gets the map later learns of this lord through the flag, since the messages
    // below reach only those who are playing now.
    lord.State<Presence>().isOnStreet = true;
    for (Session* player : server.GetPlayers()) {
        if (&player->GetLord() != &lord)
            ShowLord(*player, lord);
    }
}

void Walk(Server& server, Lord& lord, SActorMoveContext_CS walk)
{
    // The target is stored at once, not the tile reached so far. A client that is shown the lord
    // in mid-walk therefore sees it at the end of the way.
    lord.context.shown.location = walk.target;
    ActInPublic(server, lord, Action::Move, walk);
}

/// Clients keep the thing, which a window of theirs may be showing.
void Go(Server& server, Lord& lord)
{
    lord.State<Presence>().isOnStreet = false;
    ActInPublic(server, lord, Action::Disappear);
}

// Plays one step and puts the next on a timer, so the round goes on forever without the stack
// growing. The lord and the resident are captured by reference and must stay alive as long as the
// timer.
void Stroll(Server& server, Lord& lord, const Resident& resident, size_t step)
{
    // With four tiles this is 4: step 0 comes, steps 1 to 3 walk, step 4 goes and the next is 0
    // again.
    const size_t lastStep = resident.round.size();
    if (step == 0) {
        // Must precede Come, because ShowLord sends the stored location and would otherwise show
        // the last tile of the previous round.
        lord.context.shown.location = resident.round.front();
        Come(server, lord);
    } else if (step < lastStep) {
        // The start of the walk is copied from the stored location before Walk overwrites it with
        // the target.
        Walk(server, lord, {lord.context.shown.location, resident.round[step]});
    } else {
        Go(server, lord);
    }
    const size_t next = step == lastStep ? 0 : step + 1;
    server.After(kResidentPace, [&server, &lord, &resident, next] { Stroll(server, lord, resident, next); });
}

void SettleResidents(Server& server)
{
    Time lag{};
    for (const Resident& resident : kResidents) {
        Lord& lord = server.CreateLord({.name = ToGbk(resident.name),
                                        .figure = resident.figure,
                                        .sex = SexOfFigure(resident.figure),
                                        .profession = OccupationOfFigure(resident.figure),
                                        .country = resident.country,
                                        .veteran = true});
        lord.SetProp(en_Creature_PropID_Level, resident.level);
        lord.SetProp(en_Creature_PropID_VipLevel, resident.vipLevel);
        lord.context.shown.figureId = resident.robe;
        lord.context.shown.location = resident.round.front();
        // Nothing is sent here. Arrive calls ShowCity right afterwards, and that shows the
        // residents to the arriving client.
        lord.State<Presence>() = {.isResident = true, .isOnStreet = true};
        lag += kResidentLag;
        // The residents already stand on their first tile, so they start with step 1. The delays
        // come to 6, 8, 10 and 12 seconds, which keeps them from moving all at once.
        server.After(kResidentLag * 2 + lag, [&server, &lord, &resident] { Stroll(server, lord, resident, 1); });
    }
}

void ShowNpc(Session& session, const Post& post)
{
    STaskNpcContext context{};
    context.npcId = post.npc;
    context.name = ToGbk(post.name);
    context.level = 1;
    context.figureId = post.figure;
    context.location = post.tile;
    context.anchorX = 0.5f;
    session.GetLord().SendThing(en_ThingTaskNpc, NpcUid(post.npc), AsBytes(context), ThingMsg::PublicContext);
}

// The residents must exist before ShowCity draws the street. ShowCity leaves out the player's own
// lord, and Come shows that lord to the others.
void Arrive(Session& session)
{
    if (GetResidents(session.GetServer()).empty())
        SettleResidents(session.GetServer());
    ShowCity(session);
    Come(session.GetServer(), session.GetLord());
}

// Relies on Leave in Entry.cpp having cleared the lord's session already. If this ran first, the
// old session would still be set and the lord would stay on the street.
void Depart(Session& session)
{
    // The lord may have entered again over another link.
    if (!session.GetLord().GetSession())
        Go(session.GetServer(), session.GetLord());
}

void Meet(const Registry& features, Session& session, Uid npc)
{
    // The projection turns each post's id into the UID that clients send, so the search compares
    // like with like.
    const Post* post = std::ranges::find(kPosts, npc, [](const Post& each) { return NpcUid(each.npc); });
    if (post == std::end(kPosts))
        session.Refuse("此人不在城中"_gbk);
    else if (!features.Meet(session, post->npc))
        session.Tell(ToGbk(std::string(post->name) + "：" + post->greeting));
}

} // namespace

Uid NpcUid(Npc::Id npc)
{
    // Below the UIDs of the first lord, and on the same map.
    constexpr int kMapShift = 48;
    // The map id is widened to Uid before the shift, which a 32-bit int could not hold. The NPC id
    // fills the bits below.
    return Uid{kCityMapId} << kMapShift | static_cast<Uid>(npc);
}

std::vector<Lord*> GetResidents(const Server& server)
{
    // A copy of the list, so the erasing below leaves the server's own lords untouched.
    std::vector<Lord*> lords = server.GetLords();
    std::erase_if(lords, [](Lord* lord) { return !lord->State<Presence>().isResident; });
    return lords;
}

void ShowLord(Session& session, const Lord& other)
{
    // The context goes first, so that the action after it refers to a thing the client has been
    // given.
    session.GetLord().SendThing(en_ThingActor, other.uid, AsBytes(other.context.shown), ThingMsg::PublicContext);
    session.SendAction(other.uid, Action::Appear, other.context.shown.location);
}

void ShowCity(Session& session)
{
    for (const Post& post : kPosts)
        ShowNpc(session, post);
    for (Lord* lord : session.GetServer().GetLords()) {
        if (lord != &session.GetLord() && lord->State<Presence>().isOnStreet)
            ShowLord(session, *lord);
    }
}

void ReturnToCity(Session& session)
{
    // The location is the target of the lord's last walk, which other scenes in this code leave
    // alone.
    session.StartLoad(LoadKind::BackCity, SBackCity{kCityMapId, session.GetLord().context.shown.location});
    session.FinishLoad(LoadKind::BackCity);
}

void RegisterCity(Registry& on)
{
    on.LordEntered(Arrive);
    on.LordLeft(Depart);
    on.Request(Request::BackToCity, [](Session& session) { ReturnToCity(session); });
    on.Command(Command::Move,
               [](Session& session, SActorMoveContext_CS walk) { Walk(session.GetServer(), session.GetLord(), walk); });
    // Meet needs the registry to ask the other features, so it is captured by reference and must
    // outlive this handler.
    on.Command(Command::MeetTaskNpc, [&on](Session& session, Uid npc) { Meet(on, session, npc); });
}

} // namespace server
