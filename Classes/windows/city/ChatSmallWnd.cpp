/*
 * Stacks chat lines in a strip that slides in and out of sight. Create hands the window to
 * g_ChatParser once the line view is known to exist; lines come in through AddContent, called
 * directly or by an AddLine event. Adding or removing a line ends in ShowWholeRows, which decides
 * afresh which rows are visible.
 */
#include "windows/city/ChatSmallWnd.h"

#include "engine/Actions.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/ChatParser.h"
#include "wndevents/Chat.h"

namespace {

enum Control { kLines = 2, kOpen = 3, kOpenToo = 4 };

constexpr float kRowGap = 4;

} // namespace

bool CChatSmallWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!(Build(builder, parent, definition) && BindClick(kOpen, [this] { OnClick(); })
          && BindClick(kOpenToo, [this] { OnClick(); })))
        return false;
    auto* lines = Find<XScrollView>(kLines);
    if (!lines)
        return false;
    lines->SetWndTraits(WndTraits::Enabled, false);
    lines->setDirection(en_Scrollview_Direction::Vertical);
    g_ChatParser.SetContentToSmallWnd(this);
    SetVisibleState(0);
    return true;
}

int CChatSmallWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case ChatStripEvent::AddLine: {
        const auto line = arg.Text();
        if (!line || line->empty())
            return 0;
        AddContent(*line);
        return 1;
    }
    case ChatStripEvent::SetVisibleState:
        SetVisibleState(arg.First());
        return 1;
    default:
        return 1;
    }
}

void CChatSmallWnd::AddContent(std::string_view markup)
{
    auto* lines = Find<XScrollView>(kLines);
    if (!lines)
        return;
    const auto label = XLabelView::Create();
    label->SetLabelViewMaxWidth(kLabelWidth);
    label->setScale(kLabelScale);
    label->parserText(markup);
    // A row a little taller than the label, whose expressions may hang below its last line.
    const auto row = XContainer::Create();
    // The label's own size is unscaled, so it is multiplied here: 400 by 40 shows as 300 by 30,
    // and the row becomes 300 by 34 with the label 4 above its bottom.
    const engine::Size shown = label->contentSize() * kLabelScale;
    row->setContentSize({shown.width, shown.height + kRowGap});
    label->setPosition({0, kRowGap});
    row->addChild(label);
    lines->setScale(kViewScale);
    lines->addNodeToContainer(row.get());
    lines->UpdateContenSize();
    lines->setContentOffset({0, 0});
    ShowWholeRows(*lines);
}

void CChatSmallWnd::ShowWholeRows(XScrollView& lines)
{
    // A row that the view would cut shows not at all, except the newest, at the bottom: a line taller than the whole
    // strip still shows as much of itself as fits.
    const float room = lines.getViewSize().height;
    // With a room of 100, a row 34 high at y 34 ends at 68 and shows; at y 68 it ends at 102 and
    // is hidden.
    for (engine::Node* row : lines.getContainer()->children())
        row->setVisible(row->position().y <= 0 || row->position().y + row->contentSize().height <= room);
}

void CChatSmallWnd::ClearScrollView()
{
    auto* lines = Find<XScrollView>(kLines);
    if (!lines)
        return;
    RemoveOldestChatRow(*lines);
    ShowWholeRows(*lines);
}

void CChatSmallWnd::SetVisibleState(int state)
{
    // A slide still under way is stopped first, or two moves would pull the strip to different
    // places.
    stopAllActions();
    // A strip 200 high goes to y -230 when hidden.
    const engine::Point to = state == 1 ? engine::Point{0, 0} : engine::Point{0, -contentSize().height - 30};
    runAction(engine::moveTo(kSlideSeconds, to));
}

void CChatSmallWnd::OnClick()
{
    OpenWnd(WndId::Chat);
}
