/*
 * Fills the window of one city site from events sent by whoever opened it. SetLocation stores the
 * area and location ids, which the pillage request later sends; Details brings the encoded site,
 * which is decoded, written into the controls and shown. The payload does not set the two ids, so
 * SetLocation has to arrive before the player can pillage. A payload that names no holder closes
 * the window instead.
 */
#include "world/maps/AreaLocWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "ui/widgets/XViewbox.h"
#include "wndevents/Area.h"
#include "world/Lord.h"

namespace {

constexpr const char* kClosedCell = "windows/formation/formation_banrelease_bg.png";
constexpr const char* kCellBox = "common/box_80.png";
constexpr const char* kCellLock = "common/box_lock.png";
constexpr int kHeadTag = 1000;
constexpr int kHeadZ = 2;
constexpr engine::Point kHeadAt{40, 39};
constexpr engine::Size kHeadSize{80, 80};

/// The formation cell that each view box shows, row by row.
constexpr int kCellOfBox[kAreaPageLocs] = {6, 3, 0, 7, 4, 1, 8, 5, 2};

/// The state in which the holder is pursued rather than pillaged.
constexpr int kPursued = 1;

constexpr engine::Color kOfflineColor{100, 100, 100};
constexpr engine::Color kOnlineColor{19, 104, 25};

/// The lengths of the two ore windows' replies.
constexpr size_t kFreeOreReply = 38;
constexpr size_t kHeldOreReply = 486;

} // namespace

bool CAreaLocWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return definition && parent && Build(builder, parent, definition) && BindClose(kClose)
           && BindClick(kPillage, [this] { OnPillage(); }) && BindClick(kOwnCity, [this] { OpenWnd(WndId::MainCity); })
           && Listen(Response::AddFriend, en_Src_Type_ID_Actor,
                     [](const IEvent&) { ShowFloatMsg(FloatMsgId::FriendAdded); });
}

int CAreaLocWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == AreaLocationEvent::SetLocation) {
        m_areaId = arg.First();
        m_locId = arg.Second();
    } else if (event == AreaLocationEvent::Details) {
        OnDetails(arg.Payload());
    }
    return 1;
}

void CAreaLocWnd::OnDetails(Bytes payload)
{
    // A payload that does not decode and a site whose holder has id 0 end the same way, before
    // m_owner or a control is touched.
    const auto site = Decode<SAreaSiteInfo>(payload);
    if (!site || site->owner.actorId == 0)
        return RemoveWindow();
    m_owner = site->owner;
    const SAreaSiteOwner& owner = site->owner;

    if (owner.state == kPursued)
        SetText(kPillage, "追捕"_gbk);
    // Exactly one of the two buttons is visible: on its own site the lord gets the way into its
    // city, elsewhere the pillage button.
    const bool own = owner.actorId == LordProp(en_Creature_PropID_ActorID);
    SetVisible(kPillage, !own);
    SetVisible(kOwnCity, own);

    SetText(kOwner, owner.name.Text());
    SetText(kLevel, Format("%d", int{owner.level}));
    SetText(kCountry, CGlobalClient::GetCountryName(owner.country));
    SetText(kPower, Format("%d", int{owner.power}));
    if (owner.online < 1)
        SetText(kOnline, "离线"_gbk, kOfflineColor);
    else
        SetText(kOnline, "在线"_gbk, kOnlineColor);
    SetText(kSilverShare, Format("%d%%银币持有量"_gbk, int{owner.silverShare}));
    SetText(kKillValue, Format("杀戮值+%d"_gbk, int{owner.killValue}));
    // Without a master the label gets an empty text, which also wipes a name from an earlier
    // reply.
    SetText(kMaster, owner.hasMaster < 1 ? std::string() : Format("主人：%s"_gbk, owner.masterName.Text()));
    SetText(kRank, Format("%d", int{site->rank}));
    SetText(kTitle, site->title.Text());
    ShowCells(*site);
    setVisible(true);
}

void CAreaLocWnd::ShowCells(const SAreaSiteInfo& site)
{
    for (int box = 0; box < kAreaPageLocs; ++box) {
        auto* view = TryFind<XViewbox>({kCells, box});
        if (!view)
            continue;
        // The boxes run by rows, the cells by columns from the right, so the box in row r and
        // column c takes cell 6 + r - 3c: box 5 (row 1, column 2) shows cell 1.
        const SFormationGirdInfo& cell = site.cells[kCellOfBox[box]];
        // The old head goes before any of the exits below, so that a second reply neither stacks
        // heads nor leaves one on a box that is now closed or empty.
        view->removeChildByTag(kHeadTag);
        if (cell.released == 0) {
            view->SetBackGroundBitmap(engine::Sprite::fromFile(kClosedCell));
            view->SetCoverPic(nullptr);
            continue;
        }
        view->SetBackGroundBitmap(engine::Sprite::fromFile(kCellBox));
        auto lock = cell.unlocked == 0 ? engine::Sprite::fromFile(kCellLock) : nullptr;
        // SetCoverPic gets a raw pointer, so the sprite is held in a named Ref until the call is
        // over.
        view->SetCoverPic(lock.get());
        if (cell.imageId <= 0)
            continue;
        if (auto head = g_GlobalClient.GetSprite(cell.imageId)) {
            // Each axis is stretched to 80 by itself: a picture of 160 by 40 gets the scales 0.5
            // and 2. A side of zero cannot be divided by, so such a picture keeps its scale.
            const engine::Size natural = head->contentSize();
            if (natural.width > 0 && natural.height > 0)
                head->setScale(kHeadSize.width / natural.width, kHeadSize.height / natural.height);
            head->setPosition(kHeadAt);
            view->addChild(head, kHeadZ, kHeadTag);
        }
    }
}

void CAreaLocWnd::OnPillage()
{
    SendRequest(Request::Pillage, m_areaId, m_locId);
}

engine::Color CAreaLocWnd::NameColor(int type)
{
    switch (type) {
    case 1:
        return {0, 255, 0};
    case 2:
        return {0, 162, 255};
    case 3:
        return {255, 0, 255};
    default:
        return {255, 255, 255};
    }
}

bool CAreaLocWnd::OpenOreWnd(int code, Bytes reply)
{
    if (code < 1 || code > 3)
        return false;
    unsigned window = 0;
    if (reply.size() == kFreeOreReply)
        window = WndId::AreaOreLoc;
    else if (reply.size() == kHeldOreReply)
        window = WndId::AreaOreLocHaveOccupant;
    else
        return false;
    XWindow* ore = OpenWnd(window);
    if (!ore)
        return false;
    ore->OnEvent(AreaLocationEvent::Details, reply);
    ore->OnEvent(AreaLocationEvent::SetLocation, WndArg::Numbers(m_areaId, m_locId));
    return true;
}
