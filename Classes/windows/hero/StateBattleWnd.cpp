/*
 * Draws the war window from two lists held in memory, a kill ranking and the latest battle
 * notices. Create builds the window, binds its buttons, shows the sign-up view and fills both
 * lists with random sample rows. SetKills sorts a copy of its rows and DrawKills draws that copy;
 * AddNotice drops the oldest notice past the limit before DrawNotices runs. Both drawing methods
 * empty their area and rebuild it whole, so they can run again after a change. Row texts are kept
 * in GBK and turned into UTF-8 in AddText.
 */
#include "windows/hero/StateBattleWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Wire.h"
#include "ui/widgets/Typeface.h"

#include <cstdlib>

namespace {

// One country's name, which CampName turns into GBK, and the colour its tag is drawn in.
struct Camp {
    const char* name;
    engine::Color color;
};
/// The camps are the three countries, by their ids.
constexpr Camp kCamps[] = {{"魏", {103, 227, 228}}, {"蜀", {170, 242, 56}}, {"吴", {246, 185, 19}}};

// True for the ids that may index kCamps. CampName and CampColor subtract Wei from the id, so the
// ids must run without a gap and in the order of the table.
bool IsCamp(int camp)
{
    return camp >= CountryId::Wei && camp <= CountryId::Wu;
}

constexpr engine::Color kGreen{63, 232, 18};
using engine::colors::kBlack;
using engine::colors::kRed;
constexpr float kKillTop = 100;
constexpr float kKillStep = 48;
constexpr float kNoticeTop = 125;
constexpr float kNoticeStep = 30;
constexpr size_t kNameBytes = 52;
constexpr std::string_view kFont = Typeface::kPlain;

// For a fraction from 0 up to but not including 1 the product truncates to 0, 1 or 2: 0.5 gives
// 1.5, then 1, the second country.
int RandomCamp()
{
    return CountryId::Wei + static_cast<int>(3 * CGlobalClient::RandomFraction());
}

// By the same truncation the counts run from 1 to 20; a fraction of 0.5 gives 1 + 10 = 11.
int RandomCount()
{
    return 1 + static_cast<int>(20 * CGlobalClient::RandomFraction());
}

std::string SampleName(int number)
{
    return std::string(CutGbk(Format("飞机%d号"_gbk, number), kNameBytes));
}

/// A text of the default font, in GBK, placed by its centre unless another anchor is given.
void AddText(engine::Node& area, std::string_view gbk, int size, engine::Color color, engine::Point at,
             engine::Point anchor = {0.5f, 0.5f})
{
    auto label = engine::make<engine::Label>(ToUtf8(gbk), kFont, static_cast<float>(size));
    label->setColor(color);
    label->setAnchor(anchor);
    label->setPosition(at);
    area.addChild(label);
}

std::string CampText(int camp)
{
    return Format("【%s】"_gbk, StateBattleWnd::CampName(camp));
}

} // namespace

std::string_view StateBattleWnd::CampName(int camp)
{
    // Static, so the names are converted once and the returned views stay valid after the call.
    static const std::string kNames[] = {ToGbk(kCamps[0].name), ToGbk(kCamps[1].name), ToGbk(kCamps[2].name)};
    return IsCamp(camp) ? std::string_view(kNames[camp - CountryId::Wei]) : std::string_view();
}

engine::Color StateBattleWnd::CampColor(int camp)
{
    return IsCamp(camp) ? kCamps[camp - CountryId::Wei].color : engine::colors::kWhite;
}

std::vector<engine::Ref<StateBattleWnd::Kill>> StateBattleWnd::SortKills(const std::vector<engine::Ref<Kill>>& kills)
{
    // Take the first of the most kills, again and again.
    std::vector<engine::Ref<Kill>> left = kills;
    std::vector<engine::Ref<Kill>> sorted;
    while (!left.empty()) {
        auto best = left.begin();
        // The strict comparison stays at the earliest of equal rows and the erase keeps the order
        // of the rest, so kills of 5 (a), 9 (b), 5 (c) come out as b, a, c.
        for (auto it = left.begin(); it != left.end(); ++it)
            if ((*it)->kills > (*best)->kills)
                best = it;
        sorted.push_back(*best);
        left.erase(best);
    }
    return sorted;
}

bool StateBattleWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    if (!BindClick(kClose,
                   [this] {
                       SendRequest(Request::BackToCity);
                       RemoveWindow();
                   })
        || !BindClick({kSignUpView, kSignUp}, [this] { ShowView(kBattleView); })
        || !BindClick({kBattleView, kInspire}, [] { engine::messageBox("鼓舞", "123"); })
        || !BindClick({kBattleView, kJoinBattle}, [] { engine::messageBox("参战", "123"); }))
        return false;
    ShowView(kSignUpView);
    MakeSampleRows();
    return true;
}

void StateBattleWnd::ShowView(int view)
{
    SetVisible(kSignUpView, view == kSignUpView);
    SetVisible(kBattleView, view == kBattleView);
}

void StateBattleWnd::MakeSampleRows()
{
    std::vector<engine::Ref<Kill>> kills;
    for (int i = 60; i <= 64; ++i) {
        auto kill = engine::make<Kill>();
        kill->name = SampleName(i);
        kill->camp = RandomCamp();
        kill->kills = RandomCount();
        kills.push_back(kill);
    }
    SetKills(std::move(kills));
    // Six notices are added but AddNotice keeps five, so number 50 falls out and 51 to 55 stay,
    // with losers 101 to 105.
    for (int i = 50; i <= 55; ++i) {
        auto notice = engine::make<Notice>();
        notice->winner = SampleName(i);
        notice->loser = SampleName(i + 50);
        notice->winnerCamp = RandomCamp();
        notice->loserCamp = RandomCamp();
        notice->points = RandomCount();
        AddNotice(notice);
    }
}

void StateBattleWnd::SetKills(std::vector<engine::Ref<Kill>> kills)
{
    m_kills = std::move(kills);
    // The sorted vector shares its row objects with m_kills. A count changed in place does not
    // move its row until SetKills runs again.
    m_sortedKills = SortKills(m_kills);
    DrawKills();
}

void StateBattleWnd::AddNotice(engine::Ref<Notice> notice)
{
    m_notices.push_back(std::move(notice));
    if (m_notices.size() > kMostNotices)
        m_notices.erase(m_notices.begin());
    DrawNotices();
}

void StateBattleWnd::DrawKills()
{
    XWindow* area = TryFind<XWindow>({kBattleView, kKillArea});
    if (!area)
        return;
    area->removeAllChildren();
    float y = kKillTop;
    // Rows go down from 100 in steps of 48, so five of them lie at 100, 52, 4, -44 and -92.
    for (const engine::Ref<Kill>& kill : m_sortedKills) {
        AddText(*area, CampText(kill->camp), 22, CampColor(kill->camp), {0, y});
        AddText(*area, kill->name, 22, kGreen, {70, y});
        AddText(*area, Format("%d", kill->kills), 20, kGreen, {170, y});
        if (auto icon = engine::Sprite::fromPicture("windows/war/war_icon.png")) {
            icon->setPosition({215, y - 9});
            area->addChild(icon);
        }
        y -= kKillStep;
    }
}

void StateBattleWnd::DrawNotices()
{
    XWindow* area = TryFind<XWindow>({kBattleView, kNoticeArea});
    if (!area)
        return;
    area->removeAllChildren();
    float y = kNoticeTop;
    // Oldest on top; a full list of five lies at 125, 95, 65, 35 and 5.
    for (const engine::Ref<Notice>& notice : m_notices) {
        AddText(*area, CampText(notice->winnerCamp), 20, CampColor(notice->winnerCamp), {0, y});
        AddText(*area, notice->winner, 20, kBlack, {60, y});
        AddText(*area, "击败"_gbk, 20, kRed, {130, y});
        AddText(*area, CampText(notice->loserCamp), 20, CampColor(notice->loserCamp), {180, y});
        // The points go to the winner's country, so its name follows the loser's here.
        AddText(*area, Format("%s,%s国积分"_gbk, notice->loser, CampName(notice->winnerCamp)), 20, kBlack, {295, y});
        // Anchored at its left edge, so the text begins at 390 however many digits the points
        // have.
        AddText(*area, Format("+%d。"_gbk, notice->points), 20, kGreen, {390, y}, {0, 0.5f});
        y -= kNoticeStep;
    }
}
