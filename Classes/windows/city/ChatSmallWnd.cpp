#include "windows/city/ChatSmallWnd.h"

#include "engine/Actions.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/ChatParser.h"
#include "wndevents/Chat.h"

namespace {

enum Control { kLines = 2, kOpen = 3, kOpenToo = 4 };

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
    label->setContentSize(label->contentSize() * kLabelScale);
    lines->setScale(kViewScale);
    lines->addNodeToContainer(label.get());
    lines->UpdateContenSize();
    lines->setContentOffset({0, 0});
}

void CChatSmallWnd::ClearScrollView()
{
    auto* lines = Find<XScrollView>(kLines);
    if (!lines)
        return;
    XWindow* rows = lines->getContainer();
    rows->SetActiveWindowEx(nullptr);
    if (engine::Node* oldest = rows->childByTag(0))
        oldest->removeFromParent();
    lines->reTag();
    lines->UpdateContenSize();
}

void CChatSmallWnd::SetVisibleState(int state)
{
    stopAllActions();
    const engine::Point to = state == 1 ? engine::Point{0, 0} : engine::Point{0, -contentSize().height - 30};
    runAction(engine::moveTo(kSlideSeconds, to));
}

void CChatSmallWnd::OnClick()
{
    OpenWnd(WndId::Chat);
}
