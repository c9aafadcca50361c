/*
 * Starts the platform's login when the window is tapped or either choice button is clicked, and
 * handles the buttons of the name-and-password panels. The panels' handlers send a message only
 * while the login connection is waiting for an account, and store the name in the settings first.
 * The edit boxes are disabled at creation, on return from a panel and whenever the window is
 * hidden.
 */
#include "core/login/LoginWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/login/NameCheck.h"
#include "core/login/ThirdPartyLogin.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/Send.h"
#include "core/sdk/PlatformSdk.h"
#include "engine/Actions.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "protocol/Login.h"

#include <algorithm>

namespace {

// The hint's y is the window's height divided by this: a height of 650 puts it at 100.
constexpr float kHintHeightShare = 6.5f;
constexpr int kHintTag = 10;

bool IsWaitingForAccount()
{
    return g_LoginSocketSink.GetConnectStateID() == LoginLinkState::Waiting;
}

} // namespace

bool CLoginWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !BindClick())
        return false;
    // Comes after Build, which has to create the edit boxes first.
    EnableEdits(false);
    return true;
}

// Panel buttons are addressed by panel and number, because numbers repeat: 4 is the back button of
// one panel and the register button of the other. The first failed binding ends the chain and
// makes Create fail.
bool CLoginWnd::BindClick()
{
    return BindClick(kChoiceLogin, [this] { OnChoiceLogin(); })
           && BindClick(kChoiceRegister, [this] { OnChoiceRegister(); })
           && BindClick({kLoginPanel, kLoginButton}, [this] { OnLogin(); })
           && BindClick({kLoginPanel, kLoginBack}, [this] { OnReturn(); })
           && BindClick({kRegisterPanel, kRegisterButton}, [this] { OnRegister(); })
           && BindClick({kRegisterPanel, kRegisterBack}, [this] { OnReturn(); });
}

void CLoginWnd::onEnterFinished()
{
    XMainWnd::onEnterFinished();
    SetVisible(kChoiceLogin, false);
    SetVisible(kChoiceRegister, false);
    // Drops the hint of an earlier entry, so that hints do not pile up when the window is entered
    // again.
    removeChildByTag(kHintTag);
    if (const auto hint = g_GlobalClient.GetSprite("windows/login/click_login.png")) {
        hint->setPosition({contentSize().width / 2, contentSize().height / kHintHeightShare});
        // One round of the blink takes 1 + 0.2 + 0.8 = 2 seconds.
        hint->runAction(
            engine::repeatForever(engine::sequence({engine::fadeIn(1), engine::delay(0.2f), engine::fadeOut(0.8f)})));
        addChild(hint, 0, kHintTag);
    }
}

void CLoginWnd::OnTouchEnded(const engine::Touch& touch)
{
    if (ContainsPoint(touch.location))
        StartSdkLogin();
}

void CLoginWnd::setVisible(bool visible)
{
    XMainWnd::setVisible(visible);
    if (!visible)
        EnableEdits(false);
}

void CLoginWnd::OnChoiceLogin()
{
    StartSdkLogin();
}

void CLoginWnd::OnChoiceRegister()
{
    StartSdkLogin();
}

void CLoginWnd::OnLogin()
{
    if (!IsWaitingForAccount())
        return;
    const std::string name = GetText({kLoginPanel, kName});
    // Stored before the server answers, so a name that is then refused is remembered too.
    engine::settings().setString(kNameSetting, name);
    SendToLogin(LoginMsg::LoginByName,
                SLoginByName{AccountName::Of(name), AccountPassword::Of(GetText({kLoginPanel, kPassword}))});
}

void CLoginWnd::OnRegister()
{
    if (!IsWaitingForAccount())
        return;
    const std::string name = GetText({kRegisterPanel, kName});
    // Checked before storing, so a refused name does not replace the stored one.
    if (!IsGoodName(name))
        return ShowFloatMsg(FloatMsgId::NameNotAllowed);
    engine::settings().setString(kNameSetting, name);
    const auto password = AccountPassword::Of(GetText({kRegisterPanel, kPassword}));
    // The panel has one password box, so its text fills both password fields of the message.
    SendToLogin(LoginMsg::Register, SRegister{AccountName::Of(name), password, password});
}

void CLoginWnd::OnReturn()
{
    MaskLayer(false);
    SetVisible(kLoginPanel, false);
    SetVisible(kRegisterPanel, false);
    EnableEdits(false);
}

bool CLoginWnd::IsGoodName(std::string_view name)
{
    // The casts matter where char is signed, since bytes from 0x80 up would compare as negative.
    // 0xB0 is barred, while 0x41 and 0xC4 pass.
    const auto isBarred = [](char c) { return static_cast<uint8_t>(c) >= 0x80 && static_cast<uint8_t>(c) <= 0xBF; };
    return IsFreeOfBadWords(name) && std::ranges::none_of(name, isBarred);
}

void CLoginWnd::ReadStoredName()
{
    SetText({kLoginPanel, kName}, engine::settings().getString(kNameSetting));
}

void CLoginWnd::MaskLayer(bool shown)
{
    // If the mask cannot be made to cover the screen, its visibility is left unchanged.
    if (!CoverScreen(kMask))
        return;
    SetVisible(kMask, shown);
}

void CLoginWnd::EnableEdits(bool enabled)
{
    // Both panels number their name and password boxes alike, so the two loops reach all four.
    for (const int panel : {kLoginPanel, kRegisterPanel}) {
        for (const int edit : {kName, kPassword})
            SetEnabled({panel, edit}, enabled);
    }
}

void CLoginWnd::StartSdkLogin()
{
    // Success and failure come back through the two callbacks; this function does not look at the
    // outcome.
    platformsdk::CPlatformSdk::relogin(OnThirdPartyLoginSuccess, OnThirdPartyLoginFailed);
    g_GlobalClient.FireEventStarShamLoadLayer();
}
