#include "windows/hero/PowerPromoteWnd.h"

#include "IScriptCaller.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "ui/widgets/XLabel.h"
#include "windows/hero/FightResultWays.h"
#include "world/maps/MapState.h"

namespace {

using namespace engine;

constexpr Point kFirstPrize{400, 135};
constexpr float kPrizeStep = 150;
constexpr Point kPrizeTextOffset{30, -5};

constexpr float kLightningY = 300;

/// The prizes as window 310 lists them, in that order.
constexpr FightResultWays::SPrize kPrizes[] = {
    {&SFightResult::silver, "common/silvercoin_icon.png"},    {&SFightResult::flags, "common/flag_icon.png"},
    {&SFightResult::armyOrders, "common/armyorder_icon.png"}, {&SFightResult::gold, "common/gold_icon.png"},
    {&SFightResult::repute, "common/repute_icon.png"},
};

} // namespace

bool CPowerPromoteWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    const bool bound = BindClick(kConfirm, [this] { OnConfirm(); }) && BindClick(kReplay, [this] { OnRepeat(); })
                       && BindClick(kAttackAgain, [this] { OnAttackAgain(); });
    if (!bound)
        return false;
    // Without a control 9 the scripts' advice is not offered.
    if (TryFind<XWindow>(kGrowStronger))
        BindClick(kGrowStronger, [this] { OnPowful(); });
    if (g_iFightMode != FightMode::Gate)
        SetButtonOn(kAttackAgain, false);
    PlayFail();
    return true;
}

void CPowerPromoteWnd::ShowPrizeInfo()
{
    if (m_result.grade <= kLastWonGrade)
        return;
    const bool shown = FightResultWays::AddPrizes(*this, m_result,
                                                  {.order = kPrizes,
                                                   .first = kFirstPrize,
                                                   .step = kPrizeStep,
                                                   .textOffset = kPrizeTextOffset,
                                                   .textAnchor = {0, 0.5f}});
    if (shown)
        SetVisible(kPrizeMark, true);
}

// Rain and lightning over the title

void CPowerPromoteWnd::PlayFail()
{
    if (auto title = Sprite::fromPicture("windows/fightresult/fightresult_fail_title.png")) {
        title->setPosition({500, 520});
        addChild(title, 2);
        title->runAction(repeatForever(sequence({moveTo(1.5f, {520, 520}), moveTo(3, {480, 520})})));
    }

    std::vector<Ref<SpriteFrame>> drops;
    for (int i = 1; i <= 3; ++i)
        if (Texture* picture = textures().load(Format("windows/fightresult/rain/rain_animation%d.png", i)))
            drops.push_back(make<SpriteFrame>(picture, Rect{{0, 0}, {230, 231}}));
    auto rain = make<Sprite>();
    rain->setPosition({500, 320});
    addChild(rain, 1);

    spriteFrames().addSheet("windows/winehouse/ghostshop/lightning.plist");
    m_flash = spriteFrames().numbered("lightning", 1, 6, 0.1f);
    if (m_flash)
        m_flash->restoresPicture = true;
    m_lightning = make<Sprite>();
    m_lightning->setScale(0.8f);
    m_lightning->setPosition({0, kLightningY});
    addChild(m_lightning, 1);

    const Ref<Sprite> raining = rain;
    const Ref<Animation> falling = drops.empty() ? nullptr : make<Animation>(drops, 0.1f);
    const auto rainForever = [raining, falling] {
        if (falling)
            raining->runAction(repeatForever(animate(falling.get())));
    };
    runAction(sequence({delay(0.5f), call([this] { Flash(350, 400); }), delay(0.6f), call([this] { Flash(650, 700); }),
                        delay(1), call(rainForever),
                        call([this] { schedule("lightning", 3, [this](float) { Flash(350, 700); }); })}));
}

void CPowerPromoteWnd::Flash(int fromX, int toX)
{
    if (!m_flash)
        return;
    m_lightning->stopAllActions();
    m_lightning->setPositionX(static_cast<float>(CGlobalClient::GenerateRandomNum(fromX, toX)));
    m_lightning->runAction(animate(m_flash.get()));
}

// The ways on

void CPowerPromoteWnd::OnConfirm()
{
    FightResultWays::SendBack();
    DoExit();
}

void CPowerPromoteWnd::OnRepeat()
{
    if (FightResultWays::Replay(FindWnd(WndId::Ring)))
        DoExit();
}

void CPowerPromoteWnd::OnAttackAgain()
{
    FightResultWays::AttackAgain();
    DoExit();
}

void CPowerPromoteWnd::OnPowful()
{
    CallScript("LUA_FightDefeatBePowerful");
}
