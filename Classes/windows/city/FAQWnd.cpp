/*
 * Shows help topics, the questions of the selected topic and one answer, all read from
 * scp/faq.xml. Create loads the file, puts the topic buttons on a sliding strip and selects the
 * first topic. OnSelectFAQTypeBtn marks a button and calls ShowQuestions, which builds the tabs
 * and calls ShowAnswer for the first; a tap on another tab calls ShowAnswer alone. Arrows and
 * swipes go through OnPageTurn, which slides the strip by a page and then selects a topic there. A
 * topic's typeid links these steps, as the button's tag and as the key for Topic.
 */
#include "windows/city/FAQWnd.h"

#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "ui/Paging.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"

#include <charconv>

namespace {

constexpr float kStripHeight = 100;
constexpr float kStripStart = 3;
constexpr float kTopicGap = 6;
constexpr float kTopicY = 20;
constexpr engine::Size kTopicSize{147, 59};
constexpr float kPageSeconds = 0.3f;
constexpr int kFirstTopic = 1;
constexpr int kFirstQuestion = 1;
// Six buttons of 147, each with a gap of 6, take 918, which is kPageWidth. The button width, the
// gap, this count and the page width have to change together.
constexpr int kTopicsPerPage = 6;

constexpr engine::Size kTabSize{220, 40};
constexpr float kTabX = 5;

constexpr float kParagraphWidth = 640;
constexpr float kParagraphX = 50;
constexpr float kParagraphGap = 10;
// The paragraph's x of 50 plus its width of 640.
constexpr float kBlockWidth = 690;

using engine::colors::kWhite;
constexpr engine::Color kSelectedTopic{20, 77, 4};
using engine::colors::kBlack;
using engine::colors::kYellow;

/// The number that a question's text starts with, or 0.
int LeadingNumber(std::string_view text)
{
    // from_chars leaves the number untouched when the text starts with no digits, or with a number
    // too large for an int, hence the 0 here. "12. How" gives 12; a leading blank gives 0.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

engine::Ref<XButton> MakeTopicButton(int topic, std::string_view text)
{
    auto button = XButton::Create();
    button->setContentSize(kTopicSize);
    button->SetBitmapDisable(engine::Sprite::fromPicture("common/btn_green_147.png"));
    button->SetBitmapDown(engine::Sprite::fromPicture("common/btn_red_147.png"));
    button->SetBitmapUp(engine::Sprite::fromPicture("common/btn_red_147.png"));
    button->SetFontName(Typeface::kPlain);
    button->SetFontSize(22);
    button->SetFontColor(kWhite);
    button->setString(text);
    button->SetWndTraits(WndTraits::Enabled, true);
    button->setTag(topic);
    return button;
}

// The disabled state doubles as the selected look, with its green picture and dark text. A
// selected button also takes no clicks, so its questions are not rebuilt by pressing it again.
void ShowTopicButton(XButton& button, bool selected)
{
    button.SetButtonState(selected ? ButtonState::Disabled : ButtonState::Up);
    button.SetWndTraits(WndTraits::Enabled, !selected);
    button.SetFontColor(selected ? kSelectedTopic : kWhite);
}

// A tab carries two looks over the same box: the hold look, larger, yellow and outlined on a
// background, and the active look in plain black. Both labels are anchored at the middle of their
// left edge, so texts of different lengths start at the same x.
engine::Ref<XTapMenuItem> MakeQuestionTab(int tag, std::string_view text)
{
    auto tab = XTapMenuItem::Create();
    tab->setContentSize(kTabSize);
    tab->setTag(tag);
    tab->SetWndTraits(WndTraits::Enabled, true);
    const engine::Rect box{{0, 0}, kTabSize};
    tab->SetHoldWndPos(box);
    tab->SetHoldWndLabelBg(engine::Sprite::fromPicture("common/taplabelbg.png"));
    tab->SetHoldWndLabelBgPosition({83, 13});
    tab->SetHoldLabelFontName(Typeface::kPlain);
    tab->SetHoldLabelFontSize(28);
    tab->SetHoldLabelFontColor(kYellow);
    tab->SetHoldLabelFontStroke(true);
    tab->SetHoldLabelFontStrokeColor(kBlack);
    tab->SetHoldWndLabel(text);
    tab->GetHoldWndLabel()->setAnchor({0, 0.5f});
    tab->SetHoldWndLabelPosition({0, kTabSize.height / 2});
    tab->SetActiveWndPos(box);
    tab->SetActiveLabelFontName(Typeface::kPlain);
    tab->SetActiveLabelFontSize(24);
    tab->SetActiveLabelFontColor(kBlack);
    tab->SetActiveWndLabel(text);
    tab->GetActiveWndLabel()->setAnchor({0, 0.5f});
    tab->SetActiveWndLabelPosition({25, kTabSize.height / 2});
    return tab;
}

// Heights grow upwards, so the offset that lines up the top edges is the view's height less the
// content's. Content of 500 in a view of 300 gives -200; content of 200 gives 100 and still starts
// at the top.
void ScrollToTop(XScrollView& view)
{
    view.setContentOffset({0, view.getViewSize().height - view.getContentSize().height});
}

} // namespace

bool CFAQWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClose(kClose)
        || !BindClick(kPrevious, [this] { OnPageTurn(PageTurn::Previous); })
        || !BindClick(kNext, [this] { OnPageTurn(PageTurn::Next); })
        || !BindSwipe(kStrip, [this](const SSwipe& swipe) { OnPageTurn(swipe.turn); }) || !Find(kQuestions)
        || !Find(kAnswer))
        return false;
    // The help must be loaded before the strip is built from it; without a root element the window
    // is not created.
    if (!m_faq.LoadXmlFile("scp/faq.xml") || !m_faq.GetRootNode())
        return false;
    BuildTopicStrip();
    // Needs the finished strip, since CanTurn works from its position and width.
    SetArrows();
    return true;
}

const TiXmlElement* CFAQWnd::Topic(int topic) const
{
    return m_faq.GetNodeByProp("typeid", topic);
}

XWindow* CFAQWnd::Strip() const
{
    XWindow* panel = TryFind(kStrip);
    return panel ? panel->childByTag<XWindow>(kTopicStrip) : nullptr;
}

int CFAQWnd::SelectedTopic() const
{
    const XButton* selected = m_selected.get();
    return selected ? selected->tag() : 0;
}

void CFAQWnd::BuildTopicStrip()
{
    XWindow* panel = Find(kStrip);
    if (!panel)
        return;
    auto strip = XContainer::Create();
    float x = kStripStart;
    for (const TiXmlElement* topic : ChildElements(m_faq.GetRootNode())) {
        // An element without text ends the strip, so topics that follow it get no button either.
        if (!topic->Attribute("text"))
            break;
        const int id = IntAttribute(topic, "typeid");
        auto button = MakeTopicButton(id, GbkAttribute(topic, "text"));
        button->setPosition({x, kTopicY});
        button->ClickHandler = [this, id](XWindow*) { OnSelectFAQTypeBtn(id); };
        strip->addChild(button, 0, id);
        x += kTopicSize.width + kTopicGap;
    }
    // By now x is the start of 3 plus 153 for each topic, the gap after the last one included.
    // CanTurn counts on this width.
    strip->setContentSize({x, kStripHeight});
    strip->SetWndTraits(WndTraits::Enabled, true);
    // The strip has to be in the panel before the first topic is selected, because the selection
    // looks the button up through Strip.
    panel->addChild(strip, 0, kTopicStrip);
    OnSelectFAQTypeBtn(kFirstTopic);
}

void CFAQWnd::OnSelectFAQTypeBtn(int topic)
{
    XWindow* strip = Strip();
    auto* button = strip ? strip->childByTag<XButton>(topic) : nullptr;
    if (!button)
        return;
    // The previous button is released before the new one is marked. If both are the same button,
    // this order leaves it selected.
    if (XButton* previous = m_selected.get())
        ShowTopicButton(*previous, false);
    m_selected = button;
    ShowTopicButton(*button, true);
    ShowQuestions(topic);
}

void CFAQWnd::ShowQuestions(int topic)
{
    auto* view = Find<XScrollView>(kQuestions);
    const TiXmlElement* about = Topic(topic);
    if (!view || !about)
        return;
    // The earlier topic's tabs are dropped before the new bar goes in. The check above comes
    // first, so an unknown topic leaves the view as it was.
    view->setContainer(nullptr);
    view->setContentSize({});

    auto bar = XTapMenu::Create();
    std::vector<engine::Ref<XTapMenuItem>> tabs;
    for (const TiXmlElement* question : ChildElements(about)) {
        // Questions are the children with a text. The number that the text starts with becomes the
        // tab's tag, and ShowAnswer looks for the sibling whose itemid equals it, so the two must
        // agree in the file.
        if (const char* text = question->Attribute("text"))
            tabs.push_back(MakeQuestionTab(LeadingNumber(text), ToGbk(text)));
    }
    // The first question goes on top.
    float y = 0;
    // Tabs are stacked upwards from 0, last one first. With three tabs of height 40 the third
    // stands at 0, the second at 40 and the first at 80, and y ends at 120, the height of the bar.
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
        (*it)->setPosition({kTabX, y});
        y += (*it)->contentSize().height;
    }
    float width = 0;
    for (const auto& tab : tabs) {
        bar->AddTapMenuItem(tab.get());
        width = std::max(width, tab->contentSize().width);
    }
    bar->setContentSize({width, y});
    bar->SetWndTraits(WndTraits::Enabled, true);
    // The handlers keep the bar as a plain pointer. They belong to the bar itself, and a Ref
    // inside them would keep it alive for good.
    bar->BeganFilterHandler = [menu = bar.get()](XWindow*) {
        menu->SetTapIsDone(true);
        return true;
    };
    bar->ClickHandler = [this, topic, menu = bar.get()](XWindow*) {
        if (const XTapMenuItem* tab = menu->DoTap())
            ShowAnswer(topic, tab->tag());
    };
    bar->SetHoldTapByTag(kFirstQuestion);
    bar->SetTapIsDone(true);
    view->addChild(bar, 0, kTabBar);
    view->setViewSize({width + kTabX, view->getViewSize().height});
    // The content size must be brought up to date before ScrollToTop, which computes the offset
    // from it.
    view->UpdateContenSize();
    ScrollToTop(*view);
    // Holding the first tab from code is not a tap, so its answer is asked for here to match the
    // tab.
    ShowAnswer(topic, kFirstQuestion);
}

void CFAQWnd::ShowAnswer(int topic, int question)
{
    auto* view = Find<XScrollView>(kAnswer);
    const TiXmlElement* about = Topic(topic);
    if (!view || !about)
        return;
    view->setContainer(nullptr);
    view->setContentSize({});
    const TiXmlElement* answer = nullptr;
    // The attribute is tested for presence first, so an element without an itemid can never match.
    // Should two children share the number, the later one is shown.
    for (const TiXmlElement* child : ChildElements(about)) {
        if (child->Attribute("itemid") && IntAttribute(child, "itemid") == question)
            answer = child;
    }
    for (const TiXmlElement* paragraph : ChildElements(answer)) {
        auto text = XLabel::Create();
        text->SetFontName(Typeface::kPlain);
        text->SetFontSize(22);
        text->SetFontColor(kBlack);
        text->SetDimensions({kParagraphWidth, 0});
        text->SetHorizontal(0);
        text->setAnchor({0, 1});
        text->setGbkString(GbkAttribute(paragraph, "text"));
        // The text wraps at 640, so its height is known only after the string is set.
        const float height = text->GetTrueTypeLabel() ? text->GetTrueTypeLabel()->contentSize().height : 0;
        // The text's top left and the number's top right corner meet here. For a text 60 high the
        // corner is at y 70 in a block 70 high, so the text spans 10 to 70 and the gap is left
        // below it.
        const engine::Point corner{kParagraphX, height + kParagraphGap};
        text->setPosition(corner);

        auto number =
            XLabel::CreateText(std::to_string(IntAttribute(paragraph, "contextid")) + ".", 22, kBlack, {1, 1});
        number->setPosition(corner);

        auto block = XContainer::Create();
        block->setContentSize({kBlockWidth, height + kParagraphGap});
        block->addChild(text);
        block->addChild(number);
        view->addNodeToContainer(block);
    }
    ScrollToTop(*view);
}

bool CFAQWnd::CanTurn(PageTurn turn) const
{
    const XWindow* strip = Strip();
    if (!strip)
        return false;
    const float x = strip->position().x;
    // The strip's width includes the starting 3, which is taken off again. Six topics make 921,
    // and 0 - 918 + 921 - 3 is 0, so there is no next page; a seventh makes 153 and there is one.
    return turn == PageTurn::Previous ? x < 0 : x - kPageWidth + strip->contentSize().width - kStripStart > 0;
}

void CFAQWnd::OnPageTurn(PageTurn turn)
{
    XWindow* strip = Strip();
    // A turn asked for during a slide is dropped, since the position is then between pages.
    if (!strip || m_moving || !CanTurn(turn))
        return;
    m_moving = true;
    const float by = turn == PageTurn::Next ? -kPageWidth : kPageWidth;
    strip->runAction(engine::sequence(
        {engine::moveBy(kPageSeconds, {by, 0}), engine::call([this] {
             m_moving = false;
             // CanTurn reads the strip's real position, so the arrows are set only once the slide
             // has ended.
             SetArrows();
             if (const XWindow* moved = Strip())
                 OnSelectFAQTypeBtn(static_cast<int>(-moved->position().x * kTopicsPerPage / kPageWidth) + 1);
         })}));
}

void CFAQWnd::SetArrows()
{
    for (const auto& [control, turn] : {std::pair{kPrevious, PageTurn::Previous}, {kNext, PageTurn::Next}}) {
        if (auto* arrow = Find<XButton>(control)) {
            const bool on = CanTurn(turn);
            arrow->SetButtonState(on ? ButtonState::Up : ButtonState::Disabled);
            arrow->SetWndTraits(WndTraits::Enabled, on);
        }
    }
}
