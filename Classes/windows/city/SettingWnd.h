#pragma once

#include "MusicNotice.h"
#include "ui/XMainWnd.h"

/// The player's switches: music, sound effects, the other lords on the map and the own VIP mark.
class CSettingWnd : public XMainWnd {
public:
    enum Control { kBackground = 1, kClose = 2, kMusic = 3, kEffects = 4, kHideLords = 5, kVipMark = 6 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

private:
    void OnMusic();
    void OnEffects();
    void OnHideLords();
    void OnVipMark();

    /// A switch looks pressed while it is on.
    void ShowSwitch(int control, bool on);
    void ShowVipMark();
    /// Tells the scripts whether the other lords on the map are to be seen (1) or not (0).
    void CallActorsHideLuaFun(int visible);
};
