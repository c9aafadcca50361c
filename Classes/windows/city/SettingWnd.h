#pragma once

#include "ui/XMainWnd.h"

/// The player's switches: music, sound effects, the other lords on the map and the own VIP mark.
class CSettingWnd : public XMainWnd {
public:
    enum Control { kBackground = 1, kClose = 2, kMusic = 3, kEffects = 4, kHideLords = 5, kVipMark = 6 };

    /// What the music notice names, and what it says of it.
    enum MusicKind : int32_t { kBackgroundMusic = 1, kSoundEffects = 2 };
    enum MusicOperation : int32_t { kSwitchedOn = 1, kSwitchedOff = 2 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

private:
    void OnMusic();
    void OnEffects();
    void OnHideLords();
    void OnVipMark();

    /// A switch looks pressed while it is on.
    void ShowSwitch(int control, bool on);
    void ShowVipMark();
};

#pragma pack(push, 1)
/// Told to whoever plays music when the player flips one of the two sound switches.
struct SMusicNotice {
    int32_t what;
    int32_t operation;
};
#pragma pack(pop)
static_assert(sizeof(SMusicNotice) == 8);
