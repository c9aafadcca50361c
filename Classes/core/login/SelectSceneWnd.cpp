#include "core/login/SelectSceneWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "ui/scene/LoadLayer.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XScrollView.h"
#include "wndevents/Login.h"

namespace {

constexpr const char* kServerPicture = "selectscene_server_btn.png";
constexpr const char* kClosedPicture = "selectscene_server_btn_black.png";
constexpr const char* kNewBadge = "selectscene_new.png";
constexpr const char* kMaintenanceBadge = "selectscene_maintain.png";
constexpr engine::Point kBadgePosition{155, 50};
constexpr int kBadgeDepth = 10;

// The grid: four servers a row.
constexpr int kColumns = 4;
constexpr float kColumnStep = 195;
constexpr float kRowStep = 120;
constexpr float kTopGap = 75;
constexpr float kGridWidth = 640 + 105;
constexpr engine::Size kServerButton{160, 60};
constexpr int kCaptionSize = 22;

/// How long the way into a server may take before the overlay gives up.
constexpr float kEnterPatienceSeconds = 30;

bool IsOpen(const CGameServerNode& server)
{
    return server.GetPropNum(GameServerProp::State) == kGameServerOpen;
}

} // namespace

bool CSelectSceneWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClick({kListPanel, kCloseList}, [this] { OnSceneContainerClose(); })
        || !BindClick(kStart, [this] { OnStartGame(); }) || !BindClick(kChange, [this] { OnChangeScene(); })
        || !Find<XButton>({kListPanel, kSelected}) || !Find<XScrollView>({kListPanel, kGrid}))
        return false;

    const int stored = engine::settings().getInt(kServerSetting);
    if (g_GameServerNodeMgr.IsExistNode(stored))
        m_selected = stored;
    else if (const CGameServerNode* first = g_GameServerNodeMgr.GetNodeByIndex(0))
        m_selected = first->GetID();
    ShowSelection();
    return true;
}

int CSelectSceneWnd::OnEvent(unsigned event, const WndArg&)
{
    if (event == SelectServerEvent::RebuildList) {
        RebuildGrid();
        ShowSelection();
    }
    return 0;
}

void CSelectSceneWnd::OnChangeScene()
{
    SetVisible(kListPanel, true);
    SetVisible(kChange, false);
}

void CSelectSceneWnd::OnSceneContainerClose()
{
    SetVisible(kListPanel, false);
    SetVisible(kChange, true);
}

void CSelectSceneWnd::OnClickScene(int serverId)
{
    if (!g_GameServerNodeMgr.IsExistNode(serverId))
        return;
    m_selected = serverId;
    ShowSelection();
    OnSceneContainerClose();
}

void CSelectSceneWnd::OnStartGame()
{
    if (m_selected <= 0)
        return ShowFloatMsg(FloatMsgId::SelectServerFirst);
    if (g_GlobalClient.GetLoginUserID() < 1)
        return;
    const CGameServerNode* server = g_GameServerNodeMgr.GetNode(m_selected);
    if (!server)
        return ShowFloatMsg(FloatMsgId::SelectServerFirst);
    if (!IsOpen(*server))
        return ShowFloatMsg(FloatMsgId::ServerUnderMaintenance);

    engine::settings().setInt(kServerSetting, m_selected);
    const auto overlay = CLoadLayer::Create(kEnterPatienceSeconds);
    if (!overlay)
        return;
    overlay->Start();
    SendToLogin(LoginMsg::EnterServer, SEnterServer{m_selected});
}

void CSelectSceneWnd::RebuildGrid()
{
    auto* grid = Find<XScrollView>({kListPanel, kGrid});
    if (!grid)
        return;
    grid->getContainer()->removeAllChildren();
    const int count = g_GameServerNodeMgr.GetNodeNum();
    if (count <= 0)
        return;

    // The container starts as large as the view and grows to hold every row, with as much room below the last
    // as above the first; the view shows the first row.
    const int rows = count / kColumns + (count % kColumns == 0 ? 0 : 1);
    const float needed = kRowStep * static_cast<float>(rows - 1) + kTopGap + (kTopGap - kServerButton.height);
    const engine::Size view = grid->getViewSize();
    grid->setContentSize({view.width, std::max(view.height, needed)});
    const engine::Size area = grid->getContentSize();
    const float margin = std::max((area.width - kGridWidth) / 2, 0.0f);
    for (int index = 0; index < count; ++index) {
        const CGameServerNode& server = *g_GameServerNodeMgr.GetNodeByIndex(index);
        const int row = index / kColumns;
        const int column = index % kColumns;

        const auto button = XButton::Create();
        button->SetWindowPos({{margin + kColumnStep * static_cast<float>(column),
                               area.height - kRowStep * static_cast<float>(row) - kTopGap},
                              kServerButton});
        button->InitButtonView(kServerPicture, kServerPicture, kServerPicture);
        button->SetSimple(true);
        button->SetFontName(Typeface::kPlain);
        button->SetFontSize(kCaptionSize);
        button->SetFontColor({0, 0, 0});
        button->SetWndTraits(WndTraits::Enabled, true);
        FillServerButton(*button, server);
        const int serverId = server.GetID();
        button->ClickHandler = [this, serverId](XWindow*) { OnClickScene(serverId); };
        grid->addChild(button, 0, serverId);
    }
    grid->UpdateContenSize();
    grid->setContentOffset(grid->minContainerOffset());
}

void CSelectSceneWnd::ShowSelection()
{
    const CGameServerNode* server = g_GameServerNodeMgr.GetNode(m_selected);
    if (!server)
        return;
    if (auto* button = Find<XButton>({kListPanel, kSelected}))
        FillServerButton(*button, *server);
    SetText({kChange, kSelectedText}, Format("%d %s", server->GetID(), server->GetName()));
}

void CSelectSceneWnd::FillServerButton(XButton& button, const CGameServerNode& server)
{
    button.removeChildByTag(kBadgeTag);
    const bool open = IsOpen(server);
    const char* badge = !open                                                      ? kMaintenanceBadge
                        : server.GetPropNum(GameServerProp::Age) == kGameServerNew ? kNewBadge
                                                                                   : nullptr;
    if (badge) {
        if (const auto picture = g_GlobalClient.GetSprite(badge)) {
            picture->setPosition(kBadgePosition);
            button.addChild(picture, kBadgeDepth, kBadgeTag);
        }
    }
    // A closed server keeps its dark picture in view, and takes no touch.
    button.SetBitmapUp(g_GlobalClient.GetSprite(open ? kServerPicture : kClosedPicture));
    button.SetButtonState(ButtonState::Up);
    button.SetWndTraits(WndTraits::Enabled, open);
    button.setString(server.GetName());
}
