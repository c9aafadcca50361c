/*
 * Shows who holds an ore location and how his formation stands, and lets another player ask to
 * pillage it. SetLocation stores the two ids that OnPillage sends. Details carries the data: Show
 * fills the labels, ShowGrid draws the formation, and only then the window becomes visible. The
 * same window can be filled again, so each Show overwrites what the one before left.
 */
#include "windows/city/AreaOreLocHaveOccupantWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Formations.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XTimerLabel.h"
#include "ui/widgets/XViewbox.h"
#include "wndevents/Area.h"
#include "world/Lord.h"

namespace {

constexpr engine::Color kOnlineColour{19, 104, 25};
constexpr engine::Color kOfflineColour{100, 100, 100};
constexpr const char* kClosedCell = "windows/formation/formation_banrelease_bg.png";
constexpr const char* kCellBox = "common/box_80.png";
constexpr const char* kLockedCell = "common/box_lock.png";
constexpr int kHeroZ = 2;
constexpr engine::Point kHeroPlace{40, 39};
constexpr float kHeroSize = 80;

} // namespace

bool CAreaOreLocHaveOccupantWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !BindClick(kPillage, [this] { OnPillage(); }))
        return false;
    // The way out belongs to the layout: a definition may leave it to the map behind.
    return !TryFind<XWindow>(kClose) || BindClose(kClose);
}

std::string_view CAreaOreLocHaveOccupantWnd::OreWord(int kind)
{
    // An unknown kind gives an empty text, so the label does not keep the word of the last ore.
    switch (kind) {
    case OreKind::Copper:
        return "铜矿"_gbk;
    case OreKind::Silver:
        return "银矿"_gbk;
    case OreKind::Gold:
        return "金矿"_gbk;
    default:
        return {};
    }
}

std::string_view CAreaOreLocHaveOccupantWnd::CountryWord(int country)
{
    switch (country) {
    case CountryId::Wei:
        return "魏"_gbk;
    case CountryId::Shu:
        return "蜀"_gbk;
    case CountryId::Wu:
        return "吴"_gbk;
    default:
        return {};
    }
}

int CAreaOreLocHaveOccupantWnd::CellOfBox(int box)
{
    // Box numbers follow the grid of views and cell numbers the formation data; the order table
    // translates between them. Outside the range the answer is -1, which must not be used as an
    // index; ShowGrid's loop stays inside the range.
    return box >= 0 && box < kNineGirdCells ? kNineGirdCellOrder[box] : -1;
}

int CAreaOreLocHaveOccupantWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case AreaLocationEvent::SetLocation:
        m_areaId = arg.First();
        m_locationId = arg.Second();
        return 1;
    case AreaLocationEvent::Details: {
        // A payload that does not decode, or one without a holder, closes the window instead of
        // showing it.
        const auto ore = Decode<SAreaOreLocOccupant>(arg.Payload());
        if (ore && ore->holderId != 0)
            Show(*ore);
        else
            DoExit();
        return 1;
    }
    default:
        return 0;
    }
}

void CAreaOreLocHaveOccupantWnd::Show(const SAreaOreLocOccupant& ore)
{
    SetText(kKind, OreWord(ore.kind));
    SetText(kHolder, ore.holderName.Text());
    SetText(kFigureA, Format("%d", ore.figureA));
    SetText(kCountry, CountryWord(ore.country));
    if (auto* timeLeft = Find<XTimerLabel>(kTimeLeft))
        timeLeft->SetLeftTime(ore.secondsLeft);
    SetText(kOutput, Format("%d/小时"_gbk, ore.outputPerHour));
    SetText(kFigureB, Format("%d", ore.figureB));
    if (ore.online >= 1)
        SetText(kOnline, "在线"_gbk, kOnlineColour);
    else
        SetText(kOnline, "离线"_gbk, kOfflineColour);
    SetText(kFigureC, Format("%d", ore.figureC));
    SetText(kSecondName, ore.secondName.Text());
    ShowGrid(ore);
    SetVisible(kGrid, true);
    // The button is hidden when the holder is the lord himself, so he cannot pillage his own
    // location.
    SetVisible(kPillage, ore.holderId != LordProp(en_Creature_PropID_ActorID));
    setVisible(true);
}

void CAreaOreLocHaveOccupantWnd::ShowGrid(const SAreaOreLocOccupant& ore)
{
    for (int box = 0; box < kNineGirdCells; ++box) {
        // A box missing from the layout is skipped; the rest of the grid is still drawn.
        auto* view = TryFind<XViewbox>({kGrid, box});
        if (!view)
            continue;
        const SFormationGirdInfo& cell = ore.cells[CellOfBox(box)];
        // Nothing of a holder shown before stays, not even in a cell that this one has not released.
        view->removeChildByTag(kHeroTag);
        // A cell that is not released also loses its lock cover, which a holder shown earlier may
        // have left there.
        if (!cell.released) {
            view->SetBackGroundBitmap(engine::Sprite::fromPicture(kClosedCell));
            view->SetCoverPic(nullptr);
            continue;
        }
        view->SetBackGroundBitmap(engine::Sprite::fromPicture(kCellBox));
        // A released cell may still be locked: it then has the lock over it, and a hero as well if
        // there is an image.
        view->SetCoverPic(cell.unlocked ? nullptr : engine::Sprite::fromPicture(kLockedCell).get());
        if (cell.imageId <= 0)
            continue;
        if (auto hero = g_GlobalClient.GetSprite(cell.imageId)) {
            const engine::Size size = hero->contentSize();
            // Scales each side on its own to fill 80 by 80: a 160 by 100 picture gets 0.5 and 0.8.
            // The test keeps a picture without a size from causing a division by zero.
            if (size.width > 0 && size.height > 0)
                hero->setScale(kHeroSize / size.width, kHeroSize / size.height);
            hero->setPosition(kHeroPlace);
            view->addChild(hero, kHeroZ, kHeroTag);
        }
    }
}

void CAreaOreLocHaveOccupantWnd::OnPillage()
{
    SendRequest(Request::Pillage, m_areaId, m_locationId);
}
