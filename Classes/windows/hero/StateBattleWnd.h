#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "ui/XMainWnd.h"

#include <string>
#include <vector>

/// The war of the three states (window 309): a sign-up view, and a battle view with the kill ranking and the latest
/// battle notices. No message of the server fills it yet; it shows sample rows made when it opens.
class StateBattleWnd : public XMainWnd {
public:
    enum Control { kClose = 1, kSignUpView = 2, kBattleView = 3 };
    enum SignUpControl { kSignUp = 1 };
    enum BattleControl { kInspire = 4, kJoinBattle = 5, kKillArea = 14, kNoticeArea = 15 };

    static constexpr size_t kMostNotices = 5;

    /// One row of the kill ranking.
    struct Kill : engine::Object {
        int32_t camp = 0; ///< a `CountryId`
        std::string name; ///< GBK, up to 52 bytes
        int32_t kills = 0;
    };

    /// One battle notice: who beat whom, and the points won.
    struct Notice : engine::Object {
        int32_t winnerCamp = 0;
        std::string winner; ///< GBK
        int32_t loserCamp = 0;
        std::string loser; ///< GBK
        int32_t points = 0;
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// The camp's name ("魏", "蜀", "吴"), or empty.
    static std::string_view CampName(int camp);
    static engine::Color CampColor(int camp);
    /// By kills, most first; equal kills keep their order.
    static std::vector<engine::Ref<Kill>> SortKills(const std::vector<engine::Ref<Kill>>& kills);

    void ShowView(int view);
    void AddNotice(engine::Ref<Notice> notice);
    void SetKills(std::vector<engine::Ref<Kill>> kills);

    const std::vector<engine::Ref<Kill>>& SortedKills() const { return m_sortedKills; }
    const std::vector<engine::Ref<Notice>>& Notices() const { return m_notices; }

private:
    void MakeSampleRows();
    void DrawKills();
    void DrawNotices();

    std::vector<engine::Ref<Kill>> m_kills;
    std::vector<engine::Ref<Kill>> m_sortedKills;
    std::vector<engine::Ref<Notice>> m_notices;
};
