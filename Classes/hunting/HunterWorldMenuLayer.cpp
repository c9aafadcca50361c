/*
 * Shows the result of a hunt over the hunting scene and handles the purchase of another one. A
 * prize report puts the layer up. The restart button only asks for a price; the price report then
 * opens a question on the layer, and confirming it checks the lord's gold before the start request
 * goes out. Both reports find the layer through the running scene's tag and the layer's own tag,
 * so no pointer to it is kept between them.
 */
#include "hunting/HunterWorldMenuLayer.h"

#include "FloatMsgId.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "hunting/HWThingCache.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/scene/SceneLayer.h"
#include "ui/widgets/Typeface.h"
#include "world/Lord.h"

CHuntReports g_HuntReports;

namespace {

constexpr const char* kButton = "common/btn_red_116.png";
constexpr std::string_view kCaptionFont = Typeface::kPlain;
constexpr engine::Color kPrizeColour{255, 225, 0};

engine::Ref<engine::Sprite> Picture(std::string_view file, engine::Point place, engine::Point anchor = {0.5f, 0.5f})
{
    auto sprite = engine::Sprite::fromFile(file);
    // An empty sprite stands in for a picture that cannot be loaded, so callers may add the result
    // without a check.
    if (!sprite)
        sprite = engine::make<engine::Sprite>();
    sprite->setAnchor(anchor);
    sprite->setPosition(place);
    return sprite;
}

engine::Ref<engine::Label> Caption(std::string_view gbk, float size, engine::Point place,
                                   engine::Color colour = engine::colors::kWhite)
{
    auto label = engine::make<engine::Label>(ToUtf8(gbk), kCaptionFont, size);
    label->setColor(colour);
    label->setPosition(place);
    return label;
}

// Null has two meanings: another scene is running, or the hunting scene has no such layer yet.
// OnPrize needs the second one, so it checks the scene for itself first.
CHunterWorldMenuLayer* RunningMenuLayer()
{
    engine::Scene* scene = engine::director().runningScene();
    if (!scene || scene->tag() != en_NodeIdentify_HunterScene)
        return nullptr;
    return scene->childByTag<CHunterWorldMenuLayer>(CHunterWorldMenuLayer::kLayerTag);
}

} // namespace

engine::Ref<CHunterWorldMenuLayer> CHunterWorldMenuLayer::create()
{
    auto layer = engine::make<CHunterWorldMenuLayer>();
    return layer->Init() ? layer : nullptr;
}

bool CHunterWorldMenuLayer::Init()
{
    addChild(Picture("common/wnd_bg_614.png", {205, 173}, {0, 0}));
    addChild(Picture("hunterworld/hwgameover_title.png", {511, 433}));
    addChild(Picture("hunterworld/prize.png", {400, 320}));
    addChild(Picture("common/flag_icon.png", {510, 320}));

    const auto menu = engine::make<engine::Menu>();
    const auto restart = CHWThingCache::CreateMenuButton(kButton, [this](engine::MenuItem&) { Restart(); });
    restart->setPosition({395, 222});
    menu->addChild(restart, 0, kRestart);
    const auto back = CHWThingCache::CreateMenuButton(kButton, [this](engine::MenuItem&) { Return(); });
    back->setPosition({629, 222});
    menu->addChild(back, 0, kReturn);
    addChild(menu, 0, kMenu);
    // The captions are children of the layer and not of the buttons, so each repeats its button's
    // position and has to be moved along with it.
    addChild(Caption("再挑战"_gbk, 22, {395, 222}));
    addChild(Caption("回城"_gbk, 22, {629, 222}));

    const auto prize = engine::make<engine::Label>("", kCaptionFont, 22);
    prize->setColor(kPrizeColour);
    // Anchored at its left edge, the text grows rightwards from x 540 however many digits the
    // prize has.
    prize->setAnchor({0, 0.5f});
    prize->setPosition({540, 320});
    addChild(prize, 0, kPrizeLabel);
    CHWThingCache::SetStorke(prize, engine::colors::kBlack, 1);

    StretchOverScreen(*this);
    return true;
}

void CHunterWorldMenuLayer::RefreshPrize(int prize)
{
    auto* label = childByTag<engine::Label>(kPrizeLabel);
    if (!label)
        return;
    label->setText(ToUtf8(Format("军功+%d"_gbk, prize)));
    CHWThingCache::RefreshStorke(label, 1);
}

// Buys nothing yet. The question appears when OnRestartPrice receives the answer; a further answer
// finds the panel already there and only renews the price.
void CHunterWorldMenuLayer::Restart()
{
    SendRequest(Request::AskReport, ReportMsg::BuyHuntTimesNeedGold);
}

void CHunterWorldMenuLayer::Return()
{
    SendRequest(Request::BackToCity);
}

void CHunterWorldMenuLayer::CreateRestartMenuNode()
{
    if (childByTag(kRestartPanel))
        return;
    // The two buttons beneath must not be pressed while the question is open. OnCancelRestart
    // enables them again.
    if (auto* menu = childByTag<engine::Menu>(kMenu))
        for (const auto& item : menu->children())
            if (auto* button = dynamic_cast<engine::MenuItem*>(item.get()))
                button->setEnabled(false);

    const auto panel = engine::make<engine::Node>();
    panel->setAnchor({0, 0});
    // The panel lies exactly over the layer's own background, and its children are placed relative
    // to it: the confirm button at (308, 44) appears at (513, 217) on the layer.
    panel->setPosition({205, 173});
    panel->addChild(Picture("common/wnd_bg_614.png", {0, 0}, {0, 0}));
    panel->addChild(Picture("common/taplabelbg.png", {244, 243}, {0, 0}));
    const auto title = engine::make<engine::BitmapLabel>(ToUtf8("提 示"_gbk), "font/fontyellow.fnt");
    // Centred on its plaque.
    title->setPosition({330, 261});
    panel->addChild(title);
    const auto question = engine::make<engine::Label>("", kCaptionFont, 20);
    question->setColor(engine::colors::kBlack);
    question->setPosition({307, 162});
    panel->addChild(question, 0, kQuestion);

    const auto menu = engine::make<engine::Menu>();
    const auto confirm = CHWThingCache::CreateMenuButton(kButton, [this](engine::MenuItem&) { OnConfirmRestart(); });
    confirm->setPosition({308, 44});
    menu->addChild(confirm, 0, kConfirm);
    const auto close =
        CHWThingCache::CreateMenuButton("common/close_47.png", [this](engine::MenuItem&) { OnCancelRestart(); });
    close->setPosition({575, 260});
    menu->addChild(close, 0, kClose);
    panel->addChild(menu, 0, kMenu);
    panel->addChild(Caption("确定"_gbk, 20, {308, 44}));
    addChild(panel, 0, kRestartPanel);
    confirm->setEnabled(!m_confirmed);
}

// The cost is kept even when no panel is open, but the text is written only to an existing
// question. A payload that cannot be decoded leaves the earlier cost and text as they were.
void CHunterWorldMenuLayer::RefreshCost(Bytes data)
{
    const auto cost = Decode<SSubjectPrice>(data);
    if (!cost)
        return;
    m_cost = cost->gold;
    const engine::Node* panel = childByTag(kRestartPanel);
    if (auto* question = panel ? panel->childByTag<engine::Label>(kQuestion) : nullptr)
        question->setText(ToUtf8(Format("是否花费%d元宝开始狩猎？"_gbk, m_cost)));
}

// Goes by way of the panel because tags repeat: the layer's own menu is also kMenu, and kRestart
// and kConfirm are both 1. Asking the layer's menu would return the restart button.
engine::MenuItem* CHunterWorldMenuLayer::ConfirmButton() const
{
    const engine::Node* panel = childByTag(kRestartPanel);
    const engine::Node* menu = panel ? panel->childByTag(kMenu) : nullptr;
    return menu ? menu->childByTag<engine::MenuItem>(kConfirm) : nullptr;
}

void CHunterWorldMenuLayer::OnConfirmRestart()
{
    if (m_confirmed || !Lord())
        return;
    // Holding exactly the price is enough: at a cost of 50, 50 gold passes, while 49 brings the
    // message and closes the question, which leaves the restart button usable again.
    if (LordProp(en_Creature_PropID_HoldGold) < m_cost) {
        g_GlobalClient.FloatMsg(FloatMsgType::Rising, FloatMsgId::NotEnoughGold);
        OnCancelRestart();
        return;
    }
    // One hunt for one layer: the button stays dead, here and in any question asked again, until the new hunt's
    // scene takes this one away.
    m_confirmed = true;
    if (engine::MenuItem* confirm = ConfirmButton())
        confirm->setEnabled(false);
    SendRequest(Request::StartHunt);
    g_GlobalClient.FireEventStarShamLoadLayer();
}

// Serves the close button and the failed gold check. It leaves m_confirmed alone, so closing the
// question after a purchase does not allow a second one.
void CHunterWorldMenuLayer::OnCancelRestart()
{
    if (engine::Node* panel = childByTag(kRestartPanel))
        removeChild(panel, true);
    if (auto* menu = childByTag<engine::Menu>(kMenu))
        for (const auto& item : menu->children())
            if (auto* button = dynamic_cast<engine::MenuItem*>(item.get()))
                button->setEnabled(true);
}

void CHuntReports::OnRestartPrice(Bytes payload)
{
    const auto cost = Decode<SSubjectPrice>(payload);
    CHunterWorldMenuLayer* layer = RunningMenuLayer();
    // Without a price that can be read, asking would offer a hunt at an unknown cost.
    if (!layer || !cost || cost->gold < 0)
        return;
    // The panel has to exist before the cost is refreshed, since RefreshCost writes into its label
    // and would otherwise leave the question blank.
    layer->CreateRestartMenuNode();
    layer->RefreshCost(payload);
}

void CHuntReports::OnPrize(int32_t prize)
{
    engine::Scene* scene = engine::director().runningScene();
    // While the layer is up, a further prize report is dropped whole, so the first prize stays on
    // show.
    if (!scene || scene->tag() != en_NodeIdentify_HunterScene || RunningMenuLayer())
        return;
    if (const auto layer = CHunterWorldMenuLayer::create()) {
        scene->addChild(layer, 0, CHunterWorldMenuLayer::kLayerTag);
        layer->RefreshPrize(prize);
    }
}
