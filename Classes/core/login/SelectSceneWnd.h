#pragma once

#include "ui/XMainWnd.h"

class CGameServerNode;
class XButton;

/// The choice of game server: the last one entered, a grid of them all, and the way into the chosen one.
class CSelectSceneWnd : public XMainWnd {
public:
    enum Control { kListPanel = 1, kStart = 2, kChange = 3 };
    enum ListControl { kCloseList = 2, kSelected = 4, kGrid = 7 };
    enum ChangeControl { kSelectedText = 1 };

    /// Where the id of the last server entered is stored.
    static constexpr const char* kServerSetting = "USERCURSERVER";
    /// The tag of a server button's badge.
    static constexpr int kBadgeTag = 354;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void OnChangeScene();
    void OnSceneContainerClose();
    void OnClickScene(int serverId);
    void OnStartGame();

    int GetSelectedServer() const { return m_selected; }

private:
    void RebuildGrid();
    void ShowSelection();
    static void FillServerButton(XButton& button, const CGameServerNode& server);

    int m_selected = 0;
};
