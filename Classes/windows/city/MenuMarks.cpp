// The main menu's marks: the mail badge, the marks on the strengthen and hero buttons that tell of work to do, and
// the two status lines at the upper left.

#include "windows/city/MenuShared.h"
#include "windows/city/MenuWnd.h"

#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "IMailPart.h"
#include "IStatusPart.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "ui/widgets/XLabel.h"
#include "world/Lord.h"

#include <algorithm>

using menu::kYellow;

namespace {

// The mail badge's background, its number and both pictures of a button's mark share this point,
// so the number lands on the background.
constexpr engine::Point kMarkPlace{60, 62};
constexpr const char* kMarkBackground = "market_promptbg.png";
constexpr const char* kMarkSign = "market_promptmark.png";
/// Marks and badges stand above the button's own pictures.
constexpr int kMarkZ = 10;

// The status lines at the upper left.
constexpr engine::Point kUpperLine{15, 140};
constexpr engine::Point kLowerLine{15, 110};

/// Shows or hides the mark that the menu put on that button, if it has one.
void ShowMark(XWindow* button, bool shown)
{
    // A null button is accepted because callers pass the answer of TryFind straight in.
    if (engine::Node* mark = button ? button->childByTag(CMenuWnd::kMarkTag) : nullptr)
        mark->setVisible(shown);
}

engine::Ref<XLabel> MakeStatusLabel()
{
    auto label = XLabel::CreateText({}, 22, kYellow, {0, 0});
    label->SetOutline(1, {255, 0, 0});
    return label;
}

} // namespace

// Marks

void CMenuWnd::PrepareMailBadge()
{
    // The background gets kMarkTag and the number kBadgeText. They are siblings on the button, so
    // ShowNoReadMailNum has to look up and switch the two separately.
    XWindow* mail = Find({kDaily, kMail});
    if (!mail)
        return;
    if (auto background = engine::Sprite::fromPicture(kMarkBackground)) {
        background->setPosition(kMarkPlace);
        background->setVisible(false);
        mail->addChild(background, kMarkZ, kMarkTag);
    }
    auto count = XLabel::CreateText({}, 22, kYellow);
    count->setPosition(kMarkPlace);
    mail->addChild(count, kMarkZ, kBadgeText);
}

// Gathers both pictures under one node, so that ShowMark can switch the whole mark by a single
// tag. The node is added even when a picture fails to load.
void CMenuWnd::PutMark(int control, bool shown)
{
    XWindow* button = Find(control);
    if (!button)
        return;
    auto mark = engine::make<engine::Node>();
    for (const char* picture : {kMarkBackground, kMarkSign}) {
        if (auto sprite = engine::Sprite::fromPicture(picture)) {
            sprite->setPosition(kMarkPlace);
            mark->addChild(sprite);
        }
    }
    mark->setVisible(shown);
    button->addChild(mark, kMarkZ, kMarkTag);
}

// Counts the whole mail list afresh on each call instead of keeping a running number, so a missed
// or repeated mail event can't make the badge drift.
void CMenuWnd::ShowNoReadMailNum()
{
    XWindow* mail = TryFind({kDaily, kMail});
    const auto* mails = LordPart<IMailPart>();
    if (!mail || !mails)
        return;
    int unread = 0;
    for (int i = 0; i < mails->GetMailNum(); ++i) {
        const IMail* one = mails->GetMailByIndex(i);
        // The comparison adds 1 for a mail whose state is 0 and nothing for a null one: states 0,
        // 1, 0 give 2.
        unread += one && one->GetPropNum(MailProp::State) == 0;
    }
    if (engine::Node* background = mail->childByTag(kMarkTag))
        background->setVisible(unread > 0);
    // At zero the number is blanked rather than hidden, so the label needs no visibility switch
    // when mail comes in again.
    if (auto* count = mail->childByTag<XLabel>(kBadgeText))
        count->setUtf8String(unread > 0 ? Format("%d", unread) : std::string());
}

// Rebuilds the list from the first recruited heroes. It keeps ids, not pointers, and users look
// each hero up again through FindHero. Without a hero part the list ends up empty.
void CMenuWnd::ReloadHeroIds()
{
    m_heroIds.clear();
    auto* heroes = LordPart<IHeroPart>();
    if (!heroes)
        return;
    constexpr int kHeroesLookedAt = 8;
    // Twelve recruited heroes give 8 here, three give 3.
    const int count = std::min(heroes->GetRecruitHeroNum(RecruitKind::All), kHeroesLookedAt);
    for (int i = 0; i < count; ++i) {
        if (const IHero* hero = heroes->GetRecruitHeroByIndex(i, RecruitKind::All))
            m_heroIds.push_back(hero->GetHeroDBID());
    }
}

// Shows the strengthen mark if some listed hero wears a piece, other than a tally, whose level
// does not exceed the shop's.
void CMenuWnd::UpdateStrengthenState()
{
    if (!Lord())
        return;
    // An absent or negative level leaves the last known one in place; before the first good answer
    // that is 0.
    if (const auto level = LordBuildingLevel(en_BuildingID_Shop); level && *level >= 0)
        m_shopLevel = *level;
    ReloadHeroIds();

    bool strengthenable = false;
    for (const int id : m_heroIds) {
        const IContainer* container = PartContainer(FindHero(id), PartId::Equipment);
        for (int slot = 0; container && slot < container->GetSize() && !strengthenable; ++slot) {
            const IContainerGoods* goods = container->GetGoods(slot);
            // At shop level 10 a piece of level 10 qualifies and one of level 11 does not. The
            // first match ends the slot loop and bars it for the heroes that follow.
            strengthenable = goods && goods->GetPropNum(GoodsProp::Type) != EquipmentType::Tally
                             && goods->GetPropNum(GoodsProp::Level) <= m_shopLevel;
        }
    }
    ShowMark(TryFind(kStrengthen), strengthenable);
}

// The castle level and the hero ids must be fresh before TrainingCheck, which reads both and
// leaves its answer in m_trainingMark.
void CMenuWnd::PromptTrian()
{
    if (!Lord())
        return;
    // Unlike the shop level, an unknown level counts as 0 here, which keeps the mark hidden.
    m_trainingGroundOpen = LordBuildingLevel(en_BuildingID_XC).value_or(0) > 0;
    m_castleLevel = std::max(LordBuildingLevel(en_BuildingID_MainCastle).value_or(0), 0);
    ReloadHeroIds();
    TrainingCheck();
    ShowMark(TryFind(kHero), m_trainingMark && m_trainingGroundOpen);
}

// Wants an idle hero below the castle's level and a free training place. With a queue of 2, one
// hero in training and an idle one of level 7 under a castle of level 10, the mark is due; with
// two in training, 2 < 2 fails.
void CMenuWnd::TrainingCheck()
{
    int training = 0;
    m_trainable = false;
    for (const int id : m_heroIds) {
        const IHero* hero = FindHero(id);
        if (!hero)
            continue;
        if (PropOf(hero, en_Creature_PropID_TrainingFlag) > 0)
            ++training;
        else if (PropOf(hero, en_Creature_PropID_Level) < m_castleLevel)
            m_trainable = true;
    }
    m_trainingMark = m_trainable && training < LordProp(en_Creature_PropID_TrainQueueNum);
}

// The lines at the upper left

XLabel* CMenuWnd::StatusLabel(int tag, engine::Point position)
{
    // The position counts only when the label is made; a label found by its tag stays where it is.
    auto* label = childByTag<XLabel>(tag);
    if (!label) {
        auto made = MakeStatusLabel();
        made->setPosition(position);
        addChild(made, 0, tag);
        label = made.get();
    }
    return label;
}

void CMenuWnd::UpdateActorKillingValue()
{
    if (!Lord())
        return;
    const int value = LordProp(en_Creature_PropID_KillValue);
    if (value > 0) {
        XLabel* label = StatusLabel(kKillingValue, kLowerLine);
        const auto* status = childByTag(kStatusLine);
        // The killing line gives up the lower place while the status line shows.
        // UpdateShowActorState repeats the choice when that line changes, so the two updates may
        // run in either order.
        label->setPosition(status && status->isVisible() ? kUpperLine : kLowerLine);
        label->setVisible(true);
        label->setGbkString(Format("当前杀戮值:%d"_gbk, value));
    } else if (auto* label = childByTag(kKillingValue)) {
        label->setVisible(false);
    }
}

void CMenuWnd::UpdateShowActorState()
{
    const auto* statuses = LordPart<IStatusPart>();
    if (!statuses)
        return;
    // When both statuses are set, the red name wins and the arrest is not mentioned.
    const char* text = statuses->GetStatus(StatusType::RedName)    ? "红名:将受到玩家的通缉追捕"
                       : statuses->GetStatus(StatusType::Arrested) ? "被捕:全体武将虚弱50%"
                                                                   : nullptr;
    if (text) {
        XLabel* label = StatusLabel(kStatusLine, kLowerLine);
        label->setUtf8String(text);
        label->setVisible(true);
    } else if (auto* label = childByTag(kStatusLine)) {
        label->setVisible(false);
    }
    if (auto* killing = childByTag(kKillingValue))
        killing->setPosition(text ? kUpperLine : kLowerLine);
}
