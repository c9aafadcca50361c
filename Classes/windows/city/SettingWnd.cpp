/*
 * Runs four switches: music, sound effects, hiding other lords and the VIP mark. Music and effects
 * are kept in the engine settings, hiding in the global client, and the VIP mark in a property of
 * the lord that is changed by command. Each click works out the new value from that stored state
 * rather than from the button, then updates the button and passes the change on.
 */
#include "windows/city/SettingWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IEventServer.h"
#include "IScriptCaller.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/net/Send.h"
#include "engine/Settings.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "world/Lord.h"

namespace {

/// The two values of the VIP-mark command.
enum VipMarkChoice : int32_t { kShowMark = 1, kHideMark = 2 };

bool StoredSwitch(const char* key)
{
    // A key that was never written counts as on, because the default is 1.
    return engine::settings().getInt(key, 1) != 0;
}

void TellMusic(int32_t what, int32_t operation)
{
    const SMusicNotice notice{what, operation};
    // Without an event server the notice is dropped; the setting itself has been changed by then.
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(notice), Response::MusicOperate, en_Src_Type_ID_Music, {});
}

} // namespace

bool CSettingWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    const bool built =
        Build(builder, parent, definition) && BindClose(kClose) && BindClick(kMusic, [this] { OnMusic(); })
        && BindClick(kEffects, [this] { OnEffects(); }) && BindClick(kHideLords, [this] { OnHideLords(); })
        && BindClick(kVipMark, [this] { OnVipMark(); })
        && Listen(Response::BrushPropData, en_Src_Type_ID_Actor,
                  [this](const IEvent& event) {
                      // The mark's property may change on its own or as part of a full refresh, so
                      // both cases redraw the switch.
                      const auto property = ChangedProperty(event);
                      if (property && (*property == en_Creature_PropID_ShowVipMark || *property == kAllProperties))
                          ShowVipMark();
                  })
        && CoverScreen(kBackground);
    if (!built)
        return false;
    // The switches are set only after the build, since ShowSwitch finds its button by control
    // number.
    ShowSwitch(kMusic, StoredSwitch(CSoundUtil::kMusicSetting));
    ShowSwitch(kEffects, StoredSwitch(CSoundUtil::kEffectSetting));
    ShowSwitch(kHideLords, g_GlobalClient.GetIsHideActors() == 1);
    ShowVipMark();
    return true;
}

void CSettingWnd::ShowSwitch(int control, bool on)
{
    if (auto* button = Find<XButton>(control))
        button->SetButtonState(on ? ButtonState::Down : ButtonState::Up);
}

void CSettingWnd::ShowVipMark()
{
    ShowSwitch(kVipMark, LordProp(en_Creature_PropID_ShowVipMark) == 1);
}

void CSettingWnd::OnMusic()
{
    const bool on = !StoredSwitch(CSoundUtil::kMusicSetting);
    ShowSwitch(kMusic, on);
    g_SoundUtil.SetEnableBGMusic(on);
    // The setting is stored before the notice goes out, so a listener that reads it sees the new
    // value.
    engine::settings().setInt(CSoundUtil::kMusicSetting, on ? 1 : 0);
    TellMusic(SMusicNotice::kBackgroundMusic, on ? SMusicNotice::kSwitchedOn : SMusicNotice::kSwitchedOff);
}

void CSettingWnd::OnEffects()
{
    const bool on = !StoredSwitch(CSoundUtil::kEffectSetting);
    ShowSwitch(kEffects, on);
    g_SoundUtil.SetEnableEffectMusic(on);
    engine::settings().setInt(CSoundUtil::kEffectSetting, on ? 1 : 0);
    TellMusic(SMusicNotice::kSoundEffects, on ? SMusicNotice::kSwitchedOn : SMusicNotice::kSwitchedOff);
}

void CSettingWnd::OnHideLords()
{
    const bool hide = g_GlobalClient.GetIsHideActors() != 1;
    ShowSwitch(kHideLords, hide);
    g_GlobalClient.SetIsHideActors(hide ? 1 : 0);
    // The script expects visibility, the opposite of the hide flag: hiding stores 1 in the client
    // and passes 0 to the script.
    CallActorsHideLuaFun(hide ? 0 : 1);
}

void CSettingWnd::CallActorsHideLuaFun(int visible)
{
    CallScript("SetActorsVisible", {visible});
}

void CSettingWnd::OnVipMark()
{
    // Hiding is tested before the VIP level, so a lord whose level is below 1 can still turn off a
    // mark that is showing.
    if (LordProp(en_Creature_PropID_ShowVipMark) == 1) {
        ShowSwitch(kVipMark, false);
        SendCommand(Command::ShowVip, int32_t{kHideMark});
    } else if (LordProp(en_Creature_PropID_VipLevel) < 1) {
        ShowFloatMsg(FloatMsgId::NotVip);
        ShowSwitch(kVipMark, false);
    } else {
        ShowSwitch(kVipMark, true);
        // The button changes before any answer arrives; when the property changes, the listener
        // from Create sets it again from the actual value.
        SendCommand(Command::ShowVip, int32_t{kShowMark});
    }
}
