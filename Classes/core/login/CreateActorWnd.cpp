/*
 * Runs the lord-creation screen: four figures stand in a row across nine slots, a swipe moves the
 * row by one, and the figure in the centre decides the look, sex and class to be sent. A shift
 * changes the slots' contents at once and then animates the figures towards their new places. When
 * the centre figure arrives, the fire, the lighting and the notes return and swiping is allowed
 * again. The create button checks the name and the choices before it sends them.
 */
#include "core/login/CreateActorWnd.h"

#include "FloatMsgId.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/login/NameCheck.h"
#include "core/net/Send.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "protocol/Login.h"
#include "ui/DesignArea.h"
#include "ui/Paging.h"
#include "ui/scene/LoadLayer.h"
#include "ui/widgets/XEditBox.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"
#include "wndevents/Login.h"

#include <cstdlib>

namespace {

// Tags under which ShowParts finds a figure's pictures. The bright one is shown in the centre, the
// dark one and the shadow elsewhere.
enum FigurePart { kBright = 1, kDark = 2, kShadow = 3 };

constexpr float kSlotSpacing = 380;
constexpr float kFirstSlotX = -995;
constexpr float kSlotY = 130;
constexpr float kCentreY = 185;

constexpr engine::Point kFirePosition{512, 150};
constexpr float kFireFrameSeconds = 0.1f;
constexpr float kFireFadeSeconds = 0.2f;
/// The fire's fading, which runs beside its flicker.
constexpr int kFadeAction = 1;
constexpr std::string_view kFireSheet = "windows/createactor/createactor_fire.plist";

constexpr engine::Point kTitleParked{275, 852};
constexpr engine::Point kTitleShown{275, 600};
constexpr engine::Point kInfoPosition{745, 630};
constexpr float kTitleInSeconds = 0.5f;
constexpr float kTitleOutSeconds = 0.3f;
constexpr float kInfoInSeconds = 3;
constexpr float kInfoOutSeconds = 0.2f;
// Longer than the exits of the title and the note, so both are gone before the arriving figure
// changes their pictures.
constexpr float kMoveSeconds = 0.5f;

/// The loading overlay that waits for the server's answer to a creation.
constexpr float kCreateOverlaySeconds = 30;

/// The four figures and where they stand at first.
struct SFigure {
    int slot;
    int look;
    int klass;
    int sex;
    const char* bright;
    const char* dark;
    const char* shadow;
    // Shared by the bright, dark and shadow pictures, so that they line up on the same point of
    // the figure.
    float anchorX;
    float offset;
    engine::Point shadowAt;
};

// The row starts in slots 3 to 6, which makes the male warrior in slot 4 the first choice.
constexpr SFigure kFigures[] = {
    {3,
     2,
     Occupation::Warrior,
     Sex::Female,
     "windows/createactor/createactor_wb_bright.png",
     "windows/createactor/createactor_wb_black.png",
     "createactor_wb_shadow.png",
     0.625f,
     16,
     {0, 11}},
    {4,
     1,
     Occupation::Warrior,
     Sex::Male,
     "windows/createactor/createactor_mb_bright.png",
     "windows/createactor/createactor_mb_black.png",
     "createactor_mb_shadow.png",
     0.67538124f,
     19,
     {0, 11}},
    {5,
     4,
     Occupation::Strategist,
     Sex::Female,
     "windows/createactor/createactor_ws_bright.png",
     "windows/createactor/createactor_ws_black.png",
     "createactor_ws_shadow.png",
     0.57051283f,
     15,
     {2, 19}},
    {6,
     3,
     Occupation::Strategist,
     Sex::Male,
     "windows/createactor/createactor_ms_bright.png",
     "windows/createactor/createactor_ms_black.png",
     "createactor_ms_shadow.png",
     0.71428573f,
     55,
     {-2, 18}},
};

/// The notes beside the centre figure, by the figure's number.
constexpr const char* kInfoFrames[] = {"createactor_mb_info.png", "createactor_wb_info.png", "createactor_ms_info.png",
                                       "createactor_ws_info.png"};

// The figures stand in front of the fire and behind the controls.
constexpr int kFireDepth = 1;
constexpr int kFigureDepth = 2;
constexpr int kBannerDepth = 3;

/// The slots whose figure ends the row on either side: the row of four never leaves the middle empty.
constexpr int kLeftEnd = CCreateActorWnd::kCentre - 3;
// The ends are slots 1 and 7. From slots 3 to 6 the row can go left twice, to 1 to 4, or right
// once, to 4 to 7.
constexpr int kRightEnd = CCreateActorWnd::kCentre + 3;

// Slot 4 lies at 4 * 380 - 995 = 525, slot 3 at 145 and slot 5 at 905. The centre's y is 55
// greater than that of the others.
engine::Point SlotPosition(int slot)
{
    return {kSlotSpacing * static_cast<float>(slot) + kFirstSlotX,
            slot == CCreateActorWnd::kCentre ? kCentreY : kSlotY};
}

void ShowParts(engine::Node& figure, bool bright)
{
    for (const auto& [part, shown] : {std::pair{kBright, bright}, {kDark, !bright}, {kShadow, !bright}}) {
        if (engine::Node* picture = figure.childByTag(part))
            picture->setVisible(shown);
    }
}

} // namespace

int DrawCountry()
{
    // The first two draws are thrown away, as they always were.
    lrand48();
    lrand48();
    // A fraction of 0.5 gives 50, and 50 % 3 is 2, so the result is the second id after Wei.
    return static_cast<int>(CGlobalClient::RandomFraction() * 100) % 3 + CountryId::Wei;
}

bool CCreateActorWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent)
        return false;
    const bool built = Build(builder, parent, definition) && BindClick(kCreate, [this] { OnCreateActor(); })
                       && BindClick(kCountries, [this] { OnChoiceCountry(); })
                       && BindClick(kRandomName, [this] { OnRequestRandomName(); }) && Find(kName)
                       && BindSwipe([this](const SSwipe& swipe) { OnSwipe(swipe); });
    if (!built)
        return false;

    m_names.Create();
    // The order matters: TakeCentre reads the slots filled here, and PutRandomName needs the sex
    // that TakeCentre sets.
    PlaceFigures();
    // The name box stays off until the EnableName event turns it on.
    SetNameBoxOn(false);
    TakeCentre();
    m_country = DrawCountry();
    AddSprites();
    PutRandomName();
    return true;
}

void CCreateActorWnd::PlaceFigures()
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_slots[static_cast<size_t>(slot)] = {.position = SlotPosition(slot)};

    for (const SFigure& figure : kFigures) {
        auto node = engine::make<engine::Node>();
        node->setPosition(SlotPosition(figure.slot));
        for (const auto& [part, file] : {std::pair{kBright, figure.bright}, {kDark, figure.dark}}) {
            // A picture that fails to load is left out; ShowParts skips parts it does not find.
            if (const auto picture = engine::Sprite::fromFile(file)) {
                picture->setAnchor({figure.anchorX, 0});
                picture->setPosition({0, -figure.offset});
                node->addChild(picture, 0, part);
            }
        }
        if (const auto shadow = g_GlobalClient.GetSprite(figure.shadow)) {
            shadow->setAnchor({figure.anchorX, 1});
            shadow->setPosition(figure.shadowAt);
            node->addChild(shadow, -1, kShadow);
        }
        // Comes after the pictures are attached, since it looks them up by tag.
        ShowParts(*node, figure.slot == kCentre);
        // A figure waiting beyond the right edge shows only its shadow, until the row first moves.
        if (engine::Node* dark = node->childByTag(kDark); dark && SlotPosition(figure.slot).x > kDesignWidth)
            dark->setVisible(false);
        addChild(node, kFigureDepth);
        m_slots[static_cast<size_t>(figure.slot)] = {SlotPosition(figure.slot), node, figure.klass, figure.sex,
                                                     figure.look};
    }

    engine::spriteFrames().addSheet(kFireSheet);
    // Made even if the frames are missing, because ShiftFigures and OnCentreArrived use the fire
    // without checking it.
    m_fire = engine::make<engine::Sprite>();
    m_fire->setAnchor({0.5f, 0});
    m_fire->setPosition(kFirePosition);
    if (const auto frames = engine::spriteFrames().numbered("createactor_fire", 1, 8, kFireFrameSeconds)) {
        m_fire->setFrame(frames->frames.front());
        // Runs without the fade's tag, so stopping a fade leaves the flicker going. Eight frames
        // of 0.1 seconds make a loop of 0.8 seconds.
        m_fire->runAction(engine::repeatForever(engine::animate(frames)));
    }
    addChild(m_fire, kFireDepth);
}

void CCreateActorWnd::AddSprites()
{
    m_title = g_GlobalClient.GetSprite("createactor_bravewarrior.png");
    m_info = g_GlobalClient.GetSprite("createactor_mb_info.png");
    // Empty sprites stand in for missing pictures, as later code uses both pointers unchecked.
    if (!m_title)
        m_title = engine::make<engine::Sprite>();
    if (!m_info)
        m_info = engine::make<engine::Sprite>();
    m_title->setAnchor({0, 1});
    m_title->setPosition(kTitleParked);
    m_title->setVisible(false);
    m_info->setAnchor({1, 1});
    m_info->setPosition(kInfoPosition);
    m_info->setVisible(false);
    addChild(m_title, kBannerDepth);
    addChild(m_info, kBannerDepth);
}

// Copies the centre slot's values into the members that OnCreateActor sends. Has to run after
// every change of the slots.
void CCreateActorWnd::TakeCentre()
{
    const SSlot& centre = m_slots[kCentre];
    m_figure = centre.look;
    m_sex = centre.sex;
    m_class = centre.klass;
}

int CCreateActorWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == CreateLordEvent::SuggestedName) {
        // An event without text leaves the name as it is.
        if (const auto name = arg.Text())
            SetText(kName, *name);
    } else if (event == CreateLordEvent::EnableName) {
        SetNameBoxOn(arg.First() != 0);
        // AddSprites leaves the title and the note hidden; this shows them for the first figure
        // without a swipe. It runs whether the box is turned on or off.
        ShowCentreInfo();
    }
    return 1;
}

void CCreateActorWnd::SetNameBoxOn(bool on)
{
    if (auto* box = TryFind<XEditBox>(kName))
        box->SetEnabled(on);
    SetEnabled(kName, on);
}

void CCreateActorWnd::ShowCentreInfo()
{
    const bool titled = m_class == Occupation::Warrior || m_class == Occupation::Strategist;
    if (titled)
        m_title->setPicture(m_class == Occupation::Warrior ? "createactor_bravewarrior.png"
                                                           : "createactor_schemer.png");
    m_title->setVisible(titled);

    const bool noted = m_figure >= 1 && m_figure <= static_cast<int>(std::size(kInfoFrames));
    // Looks count from 1 and the array from 0: look 2 takes entry 1, the female warrior's note.
    if (noted)
        m_info->setPicture(kInfoFrames[m_figure - 1]);
    m_info->setVisible(noted);

    if (titled) {
        // Ends an exit that may still be running, which would otherwise move the title at the same
        // time.
        m_title->stopAllActions();
        m_title->runAction(engine::moveTo(kTitleInSeconds, kTitleShown));
    }
    if (noted) {
        m_info->stopAllActions();
        m_info->runAction(engine::fadeIn(kInfoInSeconds));
    }
}

void CCreateActorWnd::OnSwipe(const SSwipe& swipe)
{
    // Swipes during a move are dropped, not queued.
    if (!m_moving)
        ShiftFigures(swipe.turn == PageTurn::Next ? Shift::Left : Shift::Right);
}

void CCreateActorWnd::ShiftFigures(Shift shift)
{
    // The four figures stand in a row; the ends of the row never pass the centre.
    if (m_slots[shift == Shift::Left ? kLeftEnd : kRightEnd].figure)
        return;

    // Set only after the end check. A permitted shift leaves the row somewhere between slots 1 to
    // 4 and 4 to 7, so the centre is filled and its arrival clears the flag.
    m_moving = true;
    // The last slot is left out because the row stops at slot 7. All figures travel dark,
    // including the one leaving the centre.
    for (int slot = 0; slot < kSlots - 1; ++slot) {
        if (engine::Node* figure = m_slots[static_cast<size_t>(slot)].figure)
            ShowParts(*figure, false);
    }

    // Each slot keeps its place and takes the content of its neighbour.
    const auto take = [this](int slot, int from) {
        const SSlot& source = m_slots[static_cast<size_t>(from)];
        SSlot& target = m_slots[static_cast<size_t>(slot)];
        target.figure = source.figure;
        target.klass = source.klass;
        target.sex = source.sex;
        target.look = source.look;
    };
    if (shift == Shift::Left) {
        // Goes upwards so that each slot is read before it is overwritten. In the first left shift
        // the centre takes slot 5, the female strategist.
        for (int slot = 0; slot < kSlots - 1; ++slot)
            take(slot, slot + 1);
        // The last slot has no neighbour to copy from and is emptied, or it would keep what it has
        // just handed on.
        m_slots[kSlots - 1] = {.position = SlotPosition(kSlots - 1)};
    } else {
        // Goes downwards for the same reason: upwards, the content of slot 0 would spread over the
        // whole row.
        for (int slot = kSlots - 1; slot >= 1; --slot)
            take(slot, slot - 1);
        m_slots[0] = {.position = SlotPosition(0)};
    }
    // The choice changes now, not on arrival, so the name drawn below already fits the new
    // figure's sex.
    TakeCentre();

    m_fire->stopActionByTag(kFadeAction);
    m_fire->runAction(engine::fadeOut(kFireFadeSeconds), kFadeAction);

    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Node* figure = m_slots[static_cast<size_t>(slot)].figure;
        if (!figure)
            continue;
        figure->stopAllActions();
        // The slots are already updated, so each figure heads for its new slot: the one from slot
        // 5 goes from x 905 to 525.
        engine::Action move = engine::moveTo(kMoveSeconds, m_slots[static_cast<size_t>(slot)].position);
        // Only the centre figure carries the callback, so it runs once per shift.
        if (slot == kCentre)
            move = engine::sequence({move, engine::call([this] { OnCentreArrived(); })});
        figure->runAction(move);
    }

    m_title->stopAllActions();
    m_title->runAction(engine::moveTo(kTitleOutSeconds, kTitleParked));
    m_info->stopAllActions();
    m_info->runAction(engine::fadeOut(kInfoOutSeconds));

    PutRandomName();
}

void CCreateActorWnd::OnCentreArrived()
{
    // Stops the fade-out by its tag, so that the two fades do not work against each other.
    m_fire->stopActionByTag(kFadeAction);
    m_fire->runAction(engine::fadeIn(kFireFadeSeconds), kFadeAction);
    if (engine::Node* centre = m_slots[kCentre].figure)
        ShowParts(*centre, true);
    ShowCentreInfo();
    m_moving = false;
}

void CCreateActorWnd::OnChoiceCountry()
{
    const auto* countries = Find<XRadios>(kCountries);
    // Unless exactly one radio is selected, the country drawn or chosen before stays.
    if (!countries || countries->GetSelectedNum() != 1)
        return;
    const int choice = countries->GetSelectedByIndex(0)->tag();
    if (choice == kWei || choice == kShu || choice == kWu)
        m_country = choice;
    else if (choice == kRandomCountry)
        m_country = DrawCountry();
}

void CCreateActorWnd::OnRequestRandomName()
{
    PutRandomName();
}

void CCreateActorWnd::PutRandomName()
{
    // If no name can be drawn, the box keeps its text.
    if (const auto name = m_names.RadomName(m_sex))
        SetText(kName, *name);
}

void CCreateActorWnd::OnCreateActor()
{
    const std::string name = GetText(kName);
    // Zero means not chosen for the country, class and sex. Such a request, or an empty name, ends
    // here without a message.
    if (name.empty() || m_country <= 0 || m_class <= 0 || m_sex <= 0)
        return;

    if (!IsFreeOfBadWords(name))
        return ShowFloatMsg(FloatMsgId::NameNotAllowed);

    const auto overlay = CLoadLayer::Create(kCreateOverlaySeconds);
    // Nothing is sent without the overlay, which starts before the message goes out.
    if (!overlay)
        return;
    overlay->Start();
    SendToScene(MainId::Login, LoginMsg::CreateLord,
                SCreateLord{LordName::Of(name), m_figure, m_sex, m_class, m_country});
}

void CCreateActorWnd::OnBack()
{
    setVisible(false);
    if (XDesktop* desktop = GetDesktop())
        g_GlobalClient.GetWndMgr()->ShowWnd(WndId::Login, desktop, true);
}
