/*
 * Turns a table of scenes and a table of captions into the nodes that the story's director puts on
 * the stage. CreateScene picks a row by scene number and gives the scene its background and its
 * enter and exit actions; CreateActionNode finds a caption by scene and caption number and builds
 * one of four layouts. Each caption carries its own timer, which ends by reporting to the scene
 * that holds it. A null answer from either method tells the caller that the scenes, or a scene's
 * captions, have run out.
 */
#include "core/scenes/OpeningFactory.h"

#include "core/GlobalClient.h"
#include "core/text/G2U.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "ui/DesignArea.h"
#include "ui/widgets/Typeface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr std::string_view kFont = Typeface::kPlain;
constexpr float kFontSize = 22;
constexpr Color kCaptionColor{255, 241, 196};
constexpr std::string_view kFirstPicture = "windows/opening/1.png";
constexpr std::string_view kBand = "common/bg_black.png";
constexpr Size kBandSize{kDesignWidth, 70};
/// A long line of dialogue takes a second line within the band rather than running off the screen.
constexpr float kDialogueWidth = kDesignWidth - 40;
constexpr float kNarrationSeconds = 2;
constexpr float kEffectSeconds = 1;
constexpr int kPageColumns = 15;
constexpr int kPageRows = 10;

enum class Enter { None, FadeIn, Delay };
enum class Leave { None, FadeOut, PageTurn };

struct SSceneRow {
    const char* picture; ///< null for a black scene
    // The background begins at zero opacity, so that it does not show before the enter action
    // brings it in.
    bool startsClear;
    Enter enter;
    Leave leave;
};

// A scene's number is its place here, counted from one. A row put in the middle shifts the numbers
// after it, and the scene column of kCaptions has to follow.
const std::array kScenes{
    SSceneRow{nullptr, false, Enter::None, Leave::None},
    SSceneRow{"windows/opening/1.png", true, Enter::FadeIn, Leave::FadeOut},
    SSceneRow{nullptr, false, Enter::Delay, Leave::None},
    SSceneRow{"windows/opening/2.png", false, Enter::FadeIn, Leave::PageTurn},
    SSceneRow{"windows/opening/3.png", false, Enter::Delay, Leave::PageTurn},
    SSceneRow{"windows/opening/4.png", false, Enter::Delay, Leave::FadeOut},
    SSceneRow{nullptr, false, Enter::Delay, Leave::None},
    SSceneRow{"windows/opening/5.png", true, Enter::FadeIn, Leave::None},
};

enum class Kind { Scroll, ScrollStill, Dialogue, Narration };

struct SCaptionRow {
    int scene;
    int caption;
    Kind kind;
    // Only a reference is kept, so the text has to live as long as the table.
    const GbkLiteral& text;
};

// The two lines of the scroll come first in the table.
const GbkLiteral& kScrollFirst = "东汉末年，宦官当道。"_gbk;
const GbkLiteral& kScrollSecond = "朝廷腐败，民不聊生。"_gbk;

// Rows are matched by their two numbers, and their order does not matter. Within a scene the
// captions must count from 1 without a gap, because the first number not found ends the scene:
// scene 4 has captions 1 to 4, and asking for a fifth leads on to scene 5.
const SCaptionRow kCaptions[] = {
    {1, 1, Kind::Scroll, kScrollFirst},
    {1, 2, Kind::ScrollStill, kScrollFirst},
    {2, 1, Kind::Dialogue, "张角：苍天已死，黄天当立！岁在甲子，天下大吉！"_gbk},
    {2, 2, Kind::Dialogue, "黄巾军：杀啊！！！"_gbk},
    {2, 3, Kind::Dialogue, "黄巾军：烧啊！！抢啊！！！！！"_gbk},
    {3, 1, Kind::Narration, "某日。。。"_gbk},
    {4, 1, Kind::Dialogue, "张角：哈哈，发现一标致美眉，让爷甚是喜欢，小的们，给大爷带走！"_gbk},
    {4, 2, Kind::Dialogue, "小秘：大人，求求你了，放过我吧~我明天才满十八岁啊(T Д T)"_gbk},
    {4, 3, Kind::Dialogue, "张角：你就乖乖地从了吧，跟着老爷我吃香的喝辣的~"_gbk},
    {4, 4, Kind::Dialogue, "主角：嗯……？"_gbk},
    {5, 1, Kind::Dialogue, "主角：（刚睡醒)是谁这么吵啊~！"_gbk},
    {6, 1, Kind::Dialogue, "主角：喂！那边的，说你们呢！大白天的，竟敢调戏小萝莉，快放开那女孩！"_gbk},
    {6, 2, Kind::Dialogue, "张角：who are you？敢坏大爷我好事，今天你就别想直着出去！"_gbk},
    {6, 3, Kind::Dialogue, "主角：哼，想当年哥哥我可是拳打老弱病残无敌手，今天就要为民除害！"_gbk},
    {7, 1, Kind::Narration, "一番乱斗，张角不敌，落荒而逃。。。"_gbk},
    {8, 1, Kind::Dialogue, "小秘：大哥哥你好帅哦，那些禽兽都被你打的落荒而逃啦。"_gbk},
    {8, 2, Kind::Dialogue, "主角：嘿嘿，小妹妹你没事吧？有没有看到我刚才打架时的飒爽英姿"_gbk},
    {8, 3, Kind::Dialogue,
     "小秘：大哥哥，帅虽然是很帅，但是匡扶社稷、护佑天下百姓才是大侠意，那才是小乔心目中的大英雄。"_gbk},
    {8, 4, Kind::Dialogue, "主角：小妹妹，我此番出门正是有此意，你以后就跟着我干吧，我们一起去平定天下。"_gbk},
};

constexpr Point kScrollFirstAt{562, 400};
constexpr Point kScrollSecondAt{462, 240};
constexpr float kScrollSeconds = 3;

/// The picture that stands for darkness: the first one, tinted black.
Ref<Sprite> Black()
{
    auto sprite = g_GlobalClient.GetSprite(kFirstPicture);
    if (sprite)
        sprite->setColor(colors::kBlack);
    return sprite;
}

Ref<Sprite> AtCorner(Ref<Sprite> sprite)
{
    if (sprite) {
        sprite->setAnchor({0, 0});
        sprite->setPosition({0, 0});
    }
    return sprite;
}

Ref<Label> CaptionLabel(std::string_view gbk, Point at)
{
    // The GBK text is converted here, so what label->text() gives later is the converted form,
    // ready to be measured.
    auto label = make<Label>(CG2U::g2u(gbk), kFont, kFontSize);
    label->setColor(kCaptionColor);
    label->setPosition(at);
    return label;
}

/// Tells the scene that shows the caption that its time is up.
Action Over()
{
    // The scene is looked up when the timer fires, because the caption has no parent yet when the
    // action is made. The nearest opening scene above it is told; a caption that hangs in none
    // tells nobody.
    return call([](Node& caption) {
        for (Node* node = caption.parent(); node; node = node->parent()) {
            if (auto* scene = dynamic_cast<COpeningScene*>(node))
                return scene->ActionOver();
        }
    });
}

Ref<Label> ScrollLine(std::string_view gbk, Point at)
{
    auto label = CaptionLabel(gbk, at);
    // The width of a single character breaks the line after each one, which turns the text into a
    // column.
    label->setDimensions({kFontSize, 0});
    return label;
}

/// A black veil over a line of the scroll, drawn back from the top down as its percentage falls.
Ref<ProgressTimer> Veil(Point at, float percentage)
{
    auto veil = make<ProgressTimer>(Black());
    // The midpoint at the bottom and a change rate in height only keep the lower edge still. At 90
    // percent the top tenth is open, at 20 percent the top four fifths.
    veil->setMidpoint({0, 0});
    veil->setChangeRate({0, 1});
    veil->setPosition(at);
    veil->setPercentage(percentage);
    return veil;
}

/// Two lines of vertical writing, unveiled one after the other; or, `still`, both at once for a moment.
Ref<Node> Scroll(bool still)
{
    auto caption = make<Node>();
    caption->addChild(ScrollLine(kScrollFirst, kScrollFirstAt));
    auto second = ScrollLine(kScrollSecond, kScrollSecondAt);
    // No veils here: both lines are added at full view and the caption ends after two seconds.
    if (still) {
        caption->addChild(second);
        caption->runAction(sequence({delay(kNarrationSeconds), Over()}));
        return caption;
    }

    // These are shares of the veil picture's height. The second veil is scaled to the size of its
    // line, so 70 shows the top 30 percent of the line at once and 0 shows all of it.
    constexpr float kFirstFrom = 90, kFirstTo = 20, kSecondFrom = 70, kSecondTo = 0;
    auto firstVeil = Veil(kScrollFirstAt, kFirstFrom);
    caption->addChild(firstVeil);
    firstVeil->runAction(progressFromTo(kScrollSeconds, kFirstFrom, kFirstTo));

    auto secondVeil = Veil(kScrollSecondAt, kSecondFrom);
    const Size veilSize = secondVeil->contentSize();
    // A picture without size would lead to a division by zero; the veil then keeps its own scale.
    if (veilSize.width > 0 && veilSize.height > 0)
        secondVeil->setScale(second->contentSize().width / veilSize.width,
                             second->contentSize().height / veilSize.height);
    // Line and veil are hidden together until the first line is done; showing the line without its
    // veil would give it away early.
    second->setVisible(false);
    secondVeil->setVisible(false);
    caption->addChild(second);
    caption->addChild(secondVeil);
    // The first three seconds belong to the first line and the next three to the second, so the
    // scene is told after six. The callback holds its own references to the nodes it shows.
    caption->runAction(sequence({delay(kScrollSeconds), call([second, secondVeil] {
                                     second->setVisible(true);
                                     secondVeil->setVisible(true);
                                     secondVeil->runAction(progressFromTo(kScrollSeconds, kSecondFrom, kSecondTo));
                                 }),
                                 delay(kScrollSeconds), Over()}));
    return caption;
}

/// The width at which a line too long for the band breaks into lines of about the same length, so that no word
/// hangs alone on the last one.
float BalancedWidth(std::string_view utf8)
{
    const float width = Label::measure(utf8, kFontSize).width;
    if (width <= kDialogueWidth)
        return kDialogueWidth;
    // With a dialogue width of 900, a text of 1000 needs 2 lines of 500 each, and the 22 of room
    // make 522. A text of 1790 would come to 917 and is held at 900.
    const float lines = std::ceil(width / kDialogueWidth);
    // A character's width of room, for a break that cannot fall exactly where it would even them out.
    return std::min(kDialogueWidth, std::ceil(width / lines) + kFontSize);
}

/// A line spoken over a dark band along the bottom of the screen.
Ref<Node> Dialogue(std::string_view gbk, float seconds)
{
    auto caption = make<Node>();
    // Without the band picture the words are still shown. With it, the picture is stretched to the
    // full design width and a height of 70, whatever its own size.
    if (auto band = AtCorner(g_GlobalClient.GetSprite(kBand))) {
        const Size size = band->contentSize();
        if (size.width > 0 && size.height > 0)
            band->setScale(kBandSize.width / size.width, kBandSize.height / size.height);
        caption->addChild(band);
    }
    auto line = CaptionLabel(gbk, {kBandSize.width / 2, kBandSize.height / 2});
    // The line is centred on the band, and the width has to be set after the text is in the label,
    // since it is worked out from that text.
    line->setDimensions({BalancedWidth(line->text()), 0});
    caption->addChild(line);
    caption->runAction(sequence({delay(seconds), Over()}));
    return caption;
}

/// A few words alone in the middle of the screen.
Ref<Node> Narration(std::string_view gbk)
{
    auto caption = make<Node>();
    caption->addChild(CaptionLabel(gbk, {kDesignWidth / 2, kDesignHeight / 2}));
    caption->runAction(sequence({delay(kNarrationSeconds), Over()}));
    return caption;
}

} // namespace

Ref<COpeningScene> COpeningFactory::CreateScene(int scene) const
{
    // Scene numbers start at one. With eight rows, asking for scene 9 answers null, and the
    // director takes that as the end of the story.
    if (scene < 1 || scene > static_cast<int>(kScenes.size()))
        return nullptr;
    const SSceneRow& row = kScenes[static_cast<size_t>(scene - 1)];
    auto background = AtCorner(row.picture ? g_GlobalClient.GetSprite(row.picture) : Black());
    if (background && row.startsClear)
        background->setOpacity(0);

    // The type follows the table and not the sprite, so a scene whose picture could not be loaded
    // still counts as a picture scene and is placed in front of the black ones.
    auto made = COpeningScene::Create(background, row.picture ? COpeningScene::kPicture : COpeningScene::kBlack);
    if (row.enter == Enter::FadeIn)
        made->SetEnterAction(fadeIn(kEffectSeconds));
    else if (row.enter == Enter::Delay)
        made->SetEnterAction(delay(kEffectSeconds));
    if (row.leave == Leave::FadeOut)
        made->SetExitAction(fadeOut(kEffectSeconds), COpeningScene::Exit::Background);
    else if (row.leave == Leave::PageTurn)
        made->SetExitAction(pageTurn(kEffectSeconds, kPageColumns, kPageRows), COpeningScene::Exit::Page);
    return made;
}

Ref<Node> COpeningFactory::CreateActionNode(int scene, int caption) const
{
    // Should two rows carry the same pair of numbers, the earlier one is shown.
    const auto* row = std::ranges::find_if(
        kCaptions, [&](const SCaptionRow& each) { return each.scene == scene && each.caption == caption; });
    if (row == std::end(kCaptions))
        return nullptr;
    Ref<Node> made;
    // Each kind has to set the node, because it is used right after the switch without a test; a
    // new kind needs its own case here.
    switch (row->kind) {
    case Kind::Scroll:
        made = Scroll(false);
        break;
    case Kind::ScrollStill:
        made = Scroll(true);
        break;
    case Kind::Dialogue:
        // The factory's hold time applies to dialogue alone; the scroll and the narration run on
        // the constants above.
        made = Dialogue(row->text, m_holdTime);
        break;
    case Kind::Narration:
        made = Narration(row->text);
        break;
    }
    made->setPosition({0, 0});
    return made;
}
