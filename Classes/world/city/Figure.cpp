/*
 * Turns rows of the XML figure tables into animations, still sprites, name labels and speech
 * bubbles. Both animation readers go through ReadFrames, which marks a frame without a rectangle
 * as null and leaves it to them to reject the animation or drop the frame. Missing data comes back
 * as null or as an empty result, so callers test what they get before they show it.
 */
#include "world/city/Figure.h"

#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "ui/widgets/Typeface.h"
#include "world/city/MapItemFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDefaultZOrder = 2;
constexpr std::string_view kFont = Typeface::kPlain;
constexpr float kFontSize = 20;
constexpr int kBubbleTextZOrder = 220;

using Frames = std::vector<engine::Ref<engine::SpriteFrame>>;

/// None without a picture; a frame without a rectangle is null.
Frames ReadFrames(const TiXmlElement* animation)
{
    // Both callers may pass a null element, so it must not be dereferenced before the texture
    // check below has passed.
    const std::string_view picture = TextAttribute(animation, "src");
    engine::Texture* texture = picture.empty() ? nullptr : engine::textures().load(picture);
    if (!texture)
        return {};

    Frames frames;
    for (auto* frame = animation->FirstChildElement("frame"); frame; frame = frame->NextSiblingElement("frame")) {
        const auto rect = RectAttribute(frame, "rect");
        // The null keeps the faulty frame visible to the caller; skipping it here would make a
        // strict reader accept an incomplete animation.
        frames.push_back(rect ? engine::make<engine::SpriteFrame>(texture, *rect) : nullptr);
    }
    return frames;
}

bool IsMissing(const engine::SpriteFrame* frame)
{
    return frame == nullptr;
}

// Anchors the piece at its lower left corner, so `corner` is where its picture starts. The
// reference stays usable after the local one is gone because the piece is now the bubble's child.
engine::Sprite& AddPiece(engine::Node& bubble, engine::Texture* picture, engine::Point corner)
{
    const auto piece = engine::make<engine::Sprite>(picture);
    piece->setAnchor({0, 0});
    piece->setPosition(corner);
    bubble.addChild(piece);
    return *piece;
}

} // namespace

const TiXmlElement* FindFigure(Bytes figureId)
{
    const auto id = Decode<int32_t>(figureId);
    return id ? CMapItemFactory::GetViewXmlParser().GetNodeByProp("id", *id) : nullptr;
}

int FigureZOrder(const TiXmlElement* figure)
{
    return IntAttribute(figure, "zorder", kDefaultZOrder);
}

engine::Ref<engine::Animation> ReadFigureAnimation(const TiXmlElement* figure, const char* name, float defaultDelay)
{
    const TiXmlElement* element = figure ? figure->FirstChildElement(name) : nullptr;
    Frames frames = ReadFrames(element);
    // One frame without a rectangle rejects the whole animation, so whoever gets a non-null result
    // may use its first frame unchecked.
    if (frames.empty() || std::ranges::any_of(frames, IsMissing))
        return nullptr;
    return engine::make<engine::Animation>(std::move(frames), FloatAttribute(element, "delayperunit", defaultDelay));
}

engine::Ref<engine::Animation> ReadHeroRestAnimation(int figureId, float secondsPerFrame)
{
    const TiXmlElement* figure = XmlTable("scp/heroaction.xml").GetNodeByProp("id", figureId);
    Frames frames = ReadFrames(figure ? figure->FirstChildElement("rest") : nullptr);
    // Unlike the reader above, this one plays on with the frames that are left, and fails only
    // when none are.
    std::erase_if(frames, IsMissing);
    if (frames.empty())
        return nullptr;
    return engine::make<engine::Animation>(std::move(frames), secondsPerFrame);
}

SRestingFigure MakeRestingFigure(const CXmlParser& actions, int figureId, RestChild which)
{
    const TiXmlElement* figure = actions.GetNodeByProp("id", figureId);
    const TiXmlElement* rest = nullptr;
    if (figure && which == RestChild::First) {
        rest = figure->FirstChildElement();
    } else if (figure) {
        // Runs through all children to end on the last one, whatever its name; the name is tested
        // afterwards.
        for (const TiXmlElement* child = figure->FirstChildElement(); child; child = child->NextSiblingElement())
            rest = child;
    }
    const TiXmlElement* first = rest && std::string_view(rest->Value()) == "rest" ? rest->FirstChildElement() : nullptr;
    const std::optional<engine::Rect> rect = RectAttribute(first, "rect");
    if (!rect)
        return {};
    SRestingFigure made{.sprite = engine::Sprite::fromFile(TextAttribute(rest, "src"), *rect)};
    int shadowX = 0;
    int shadowY = 0;
    // One number is enough: "12,-3" and "12" both give 12, while text that does not start with a
    // number leaves 0.
    if (const char* shadow = figure->Attribute("shadowpoint");
        shadow && std::sscanf(shadow, "%d,%d", &shadowX, &shadowY) >= 1)
        made.shadowX = static_cast<float>(shadowX);
    return made;
}

void LoopAnimation(engine::Sprite& sprite, engine::Animation& animation)
{
    // An earlier loop left running would go on setting frames on the same sprite. The first frame
    // is then set directly, so the old picture does not linger until the new action takes its
    // first step.
    sprite.stopAllActions();
    if (!animation.frames.empty())
        sprite.setFrame(animation.frames.front());
    sprite.runAction(engine::repeatForever(engine::animate(&animation)));
}

engine::Ref<engine::Label> MakeNameLabel()
{
    auto label = engine::make<engine::Label>("", kFont, kFontSize);
    label->setOutlineSize(1);
    return label;
}

engine::Ref<engine::Node> MakeTalkBubble(std::string_view text)
{
    engine::Texture* tail = engine::textures().load("windows/marketview/bubble1.png");
    engine::Texture* tile = engine::textures().load("windows/marketview/bubble3.png");
    engine::Texture* cap = engine::textures().load("windows/marketview/bubble2.png");
    if (!tail || !tile || !cap)
        return nullptr;

    const auto label = engine::make<engine::Label>(ToUtf8(text), kFont, kFontSize);
    const engine::Size tailSize = tail->size();
    const engine::Size tileSize = tile->size();
    // Rounded up so that the tiles cover the text: a text 100 wide over tiles 30 wide needs 4.
    const int tiles = static_cast<int>(std::ceil(label->contentSize().width / tileSize.width));

    auto bubble = engine::make<engine::Node>();
    AddPiece(*bubble, tail, {0, 0});
    float left = 0;
    float right = tailSize.width;
    // Tiles and caps are lined up with the tail at their top edges: a tail 40 high and a tile 30
    // high put the tile at 10.
    const float tileY = tailSize.height - tileSize.height;
    // Half of the tiles grow leftwards from the tail and the rest rightwards, an odd one going to
    // the right: 5 tiles make 2 and 3.
    for (int i = 0; i < tiles / 2; ++i) {
        left -= tileSize.width;
        AddPiece(*bubble, tile, {left, tileY});
    }
    for (int i = tiles / 2; i < tiles; ++i) {
        AddPiece(*bubble, tile, {right, tileY});
        right += tileSize.width;
    }
    const float capY = tailSize.height - cap->size().height;
    // The left cap is anchored at its right corner so that it ends where the tiles begin. The
    // right cap is the same picture mirrored, starting where they end.
    AddPiece(*bubble, cap, {left, capY}).setAnchor({1, 0});
    AddPiece(*bubble, cap, {right, capY}).setFlipX(true);
    // The height is chosen so that its half is the middle of the caps, where the label goes: with
    // a tail of 40 and a cap of 30, capY is 10, the height 50 and the half 25, midway between 10
    // and 40.
    bubble->setContentSize({right - left + 2 * cap->size().width, tailSize.height + capY});

    label->setPosition({tailSize.width / 2, bubble->contentSize().height / 2});
    bubble->addChild(label, kBubbleTextZOrder);
    return bubble;
}
