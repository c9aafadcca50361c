#include "host/DialogOverlay.h"

#include "core/sdk/PlatformSdk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Shapes.h"

#include <algorithm>

namespace host {
namespace {

using engine::Color;
using engine::Node;
using engine::Point;
using engine::Rect;

constexpr Color kShade{0, 0, 0, 150};
constexpr Color kGold{222, 178, 92};
constexpr Color kLacquer{132, 30, 24};
constexpr Color kParchment{244, 230, 196};
constexpr Color kInk{58, 38, 24};

constexpr float kWidth = 560;
constexpr float kMargin = 28;
constexpr float kEdge = 3;
constexpr float kTitleHeight = 54;
constexpr float kFontSize = 24;
constexpr float kMostTextHeight = 400;
constexpr engine::Size kButtonSize{150, 50};

/// A filled box with a gold edge around it.
Node* AddPlate(Node& parent, const Rect& box, Color fill)
{
    const auto plate = engine::make<engine::ColorLayer>(fill, box.size);
    plate->setPosition(box.origin);
    const auto edge =
        engine::make<engine::ColorLayer>(kGold, engine::Size{box.size.width + 2 * kEdge, box.size.height + 2 * kEdge});
    edge->setPosition({-kEdge, -kEdge});
    plate->addChild(edge, -1);
    parent.addChild(plate);
    return plate;
}

engine::Label* AddText(Node& parent, std::string_view text, Point center, Color color)
{
    const auto label = engine::make<engine::Label>(text, "", kFontSize);
    label->setPosition(center);
    label->setColor(color);
    parent.addChild(label);
    return label;
}

} // namespace

void DialogOverlay::Show(const Dialog& dialog)
{
    if (std::ranges::count(m_queue, dialog) > 0)
        return;
    m_queue.push_back(dialog);
    if (m_queue.size() == 1)
        Rebuild();
}

void DialogOverlay::Click(Point point)
{
    if (m_confirmButton && m_confirmButton->containsWorldPoint(point))
        Confirm();
    else if (m_cancelButton && m_cancelButton->containsWorldPoint(point))
        Dismiss();
}

void DialogOverlay::Confirm()
{
    if (IsOpen() && m_queue.front().kind == Dialog::Kind::AskToLeave)
        exitApp();
    Dismiss();
}

void DialogOverlay::Dismiss()
{
    if (!IsOpen())
        return;
    m_queue.pop_front();
    Rebuild();
}

void DialogOverlay::Rebuild()
{
    removeAllChildren();
    m_confirmButton = m_cancelButton = nullptr;
    if (!IsOpen())
        return;
    const Dialog& dialog = m_queue.front();

    constexpr float kTextWidth = kWidth - 2 * kMargin;
    const float textHeight =
        std::min(engine::Label::measure(dialog.text, kFontSize, kTextWidth).height, kMostTextHeight);
    const float textBottom = kButtonSize.height + 2 * kMargin;
    const engine::Size size{kWidth, textBottom + textHeight + kMargin + kTitleHeight};

    addChild(engine::make<engine::ColorLayer>(kShade));
    Node& panel = *AddPlate(*this, {engine::director().visibleSize().center() - size.center(), size}, kParchment);
    Node& titleBar = *AddPlate(panel, {0, size.height - kTitleHeight, kWidth, kTitleHeight}, kLacquer);
    AddText(titleBar, dialog.title, titleBar.contentSize().center(), kParchment);
    AddText(panel, dialog.text, {kWidth / 2, textBottom + textHeight / 2}, kInk)
        ->setDimensions({kTextWidth, textHeight});

    const bool asks = dialog.kind == Dialog::Kind::AskToLeave;
    m_confirmButton = AddButton(panel, "确定", kWidth * (asks ? 0.3f : 0.5f));
    if (asks)
        m_cancelButton = AddButton(panel, "取消", kWidth * 0.7f);
}

Node* DialogOverlay::AddButton(Node& panel, std::string_view caption, float centerX)
{
    Node* button = AddPlate(panel, {{centerX - kButtonSize.width / 2, kMargin}, kButtonSize}, kLacquer);
    AddText(*button, caption, kButtonSize.center(), kParchment);
    return button;
}

} // namespace host
