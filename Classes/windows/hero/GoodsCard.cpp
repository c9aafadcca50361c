/*
 * Builds the text lines of a goods card at fixed places, and keeps track of them so that a card
 * can be refilled. CardLabel gives the lines their common font size and left anchor, the two Make
 * functions add colour, outline and text, and CGoodsCardLines attaches lines and later removes
 * them.
 */
#include "windows/hero/GoodsCard.h"

#include "core/text/Gbk.h"

#include <array>

namespace {

constexpr std::array<engine::Point, kGoodsCardProperties> kBasePlaces = {{{379, 340}, {574, 340}, {379, 315}}};
constexpr std::array<engine::Point, kGoodsCardProperties> kAdditionalPlaces = {{{379, 289}, {574, 289}, {379, 264}}};
constexpr engine::Point kHeadingPlace{329, 289};

engine::Ref<XLabel> CardLabel(engine::Point place, engine::Color colour)
{
    // Lines start at their place, so that the columns stay straight whatever their length.
    auto label = XLabel::CreateText({}, 18, colour, {0, 0.5f});
    label->setPosition(place);
    return label;
}

} // namespace

engine::Ref<XLabel> MakeGoodsCardProperty(std::string_view gbkText, GoodsCardLine line, int n)
{
    const bool additional = line == GoodsCardLine::Additional;
    const auto& places = additional ? kAdditionalPlaces : kBasePlaces;
    // The remainder keeps the index inside the three places: n = 2 is the third, and 3 would be
    // the first again.
    auto label = CardLabel(places[static_cast<size_t>(n) % places.size()],
                           additional ? engine::Color{38, 250, 48} : engine::Color{255, 255, 0});
    label->SetOutline(1, line == GoodsCardLine::Prize ? engine::Color{76, 43, 28} : engine::Color{0, 0, 0});
    label->setGbkString(gbkText);
    return label;
}

engine::Ref<XLabel> MakeGoodsCardHeading()
{
    auto label = CardLabel(kHeadingPlace, {0, 0, 0});
    label->setGbkString("附加："_gbk);
    return label;
}

void CGoodsCardLines::Add(engine::Node& card, engine::Ref<XLabel> line, int tag)
{
    card.addChild(line, 0, tag);
    m_lines.emplace_back(line);
}

void CGoodsCardLines::Clear()
{
    for (const auto& line : m_lines)
        if (XLabel* label = line.get())
            label->removeFromParent();
    m_lines.clear();
}
