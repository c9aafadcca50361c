// The steward of the city: a window of errands, each of which opens a window that no button of the client opens,
// and the newcomer's guide, whose end the lord's profile remembers.

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "server/Pictures.h"
#include "server/Server.h"

#include <algorithm>

namespace server {
namespace {

/// The tag of the steward's window on the client's desktop, clear of the client's own window ids.
constexpr int kStewardWindow = 60;

struct Errand {
    uint32_t window; ///< the client's window id
    int32_t icon;    ///< image id
    const char* title;
    const char* detail;
    /// A function of the client's script that runs the errand there, when the client has all that it needs.
    const char* script = nullptr;
};

/// One row each. The background has room for three; more rows need it drawn taller.
constexpr Errand kErrands[] = {
    {WndId::ChatSet, Picture::ChatSetIcon, "聊天设置", "选择聊天中显示哪些频道"},
    {WndId::StateBattle, Picture::StateBattleIcon, "三国争霸", "魏蜀吴三国交兵的战场"},
    {WndId::AreaDevelop, Picture::AreaDevelopIcon, "开发地区", "投入银币开发本城所在地区", "OpenAreaDevelop"},
};

constexpr int kWidth = 560;
constexpr int kRowHeight = 96;
constexpr int kRowGap = 12;

std::string StewardWindow()
{
    const int rows = static_cast<int>(std::size(kErrands));
    const int height = 62 + 60 + rows * (kRowHeight + kRowGap) + 60;
    std::string xml = Format(R"(<b id="%d" z="20" r="%d,%d,%d,%d" s="%d">)", kStewardWindow, (1024 - kWidth) / 2,
                             (640 - height) / 2, kWidth, height, Picture::StewardBackground);
    xml += Format(R"(<h r="%d,%d,0,0" c="主公有何吩咐？" fs="20" fc="74,42,22"/>)", kWidth / 2, height - 62 - 30);
    xml += Format(R"(<ak id="1" r="%d,%d,52,52" ui="%d" di="%d" ef="CloseServerWnd"/>)", kWidth - 56, height - 58,
                  Picture::StewardClose, Picture::StewardClose);
    int top = height - 62 - 60;
    for (int row = 0; row < rows; ++row) {
        const Errand& errand = kErrands[row];
        const int bottom = top - kRowHeight;
        const int middle = bottom + kRowHeight / 2;
        xml += Format(R"(<an r="36,%d,72,72" s="%d"/>)", bottom + 12, Picture::IconSlot);
        xml += Format(R"(<an r="36,%d,72,72" s="%d"/>)", bottom + 12, errand.icon);
        xml += Format(R"(<h r="124,%d,0,0" c="%s" fs="24" fc="150,36,26" ap="0,0.5"/>)", middle + 16, errand.title);
        xml += Format(R"(<h r="124,%d,0,0" c="%s" fs="18" fc="74,42,22" ap="0,0.5"/>)", middle - 18, errand.detail);
        const std::string go = errand.script ? Format(R"(ak ef="%s")", errand.script)
                                             : Format(R"(ae eu="%d?1=%u")", Request::RunErrand, errand.window);
        xml += Format(R"(<%s id="%d" r="%d,%d,116,52" ui="%d" di="%d" c="前往" f="SimHei" fs="22" fc="255,255,255")"
                      R"( ss="1" sc="120,20,10"/>)",
                      go, 10 + row, kWidth - 36 - 116, middle - 26, Picture::RedButton, Picture::RedButton);
        top = bottom - kRowGap;
    }
    xml += Format(R"(<h r="%d,46,0,0" c="其余差事，日后再来吩咐。" fs="18" fc="120,90,60"/>)", kWidth / 2);
    return ToGbk(xml + "</b>");
}

void RunErrand(Session& session, int window)
{
    const bool known = std::ranges::any_of(
        kErrands, [window](const Errand& errand) { return static_cast<int>(errand.window) == window; });
    if (!known)
        return session.Refuse("总管不办这件差事"_gbk);
    session.GetLord().Act(Action::OpenWnd, static_cast<uint32_t>(window));
    // The link's request raised the waiting overlay.
    session.LiftOverlay();
}

} // namespace

void RegisterSteward(Registry& on)
{
    on.MeetNpc(Npc::Steward, [](Session& session) { session.ShowWindow(StewardWindow()); });
    on.Request(Request::RunErrand, RunErrand);
    on.Command(Command::SetNewbieGuideStep, [](Session& session, int32_t step) {
        session.GetLord().SetProp(en_Creature_PropID_NewbieGuideStep, step);
    });
}

} // namespace server
