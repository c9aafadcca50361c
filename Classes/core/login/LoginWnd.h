#pragma once

#include "ui/XMainWnd.h"

#include <string_view>

/// The first window: a tap anywhere logs the player in through the platform's account. The name-and-password
/// panels are built and wired, but nothing shows them.
class CLoginWnd : public XMainWnd {
public:
    enum Control { kChoiceLogin = 1, kChoiceRegister = 2, kLoginPanel = 3, kRegisterPanel = 4, kMask = 100 };
    /// The controls of both panels. The back button of the login panel is 4, that of the registration 3.
    enum PanelControl {
        kName = 1,
        kPassword = 2,
        kLoginButton = 3,
        kLoginBack = 4,
        kRegisterButton = 4,
        kRegisterBack = 3
    };

    /// Where the last name used on the panels is stored.
    static constexpr const char* kNameSetting = "name";

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    using XMainWnd::BindClick;

    void onEnterFinished() override;
    /// The touch is not passed on: it starts the login whatever it ends on.
    void OnTouchEnded(const engine::Touch& touch) override;
    void setVisible(bool visible) override;

    void OnChoiceLogin();
    void OnChoiceRegister();
    void OnLogin();
    void OnRegister();
    void OnReturn();

    /// Whether a registration name may be sent: bad words and bytes from 0x80 to 0xBF are refused. GBK.
    static bool IsGoodName(std::string_view name);
    /// Puts the last name used into the name box of the login panel.
    void ReadStoredName();

private:
    /// Wires the choices and both panels' buttons.
    bool BindClick();
    void MaskLayer(bool shown);
    void EnableEdits(bool enabled);
    /// Asks the platform for its account, and puts up the waiting overlay until the server list comes.
    void StartSdkLogin();
};
