#pragma once

#include "IFoldingMenu.h"
#include "core/XmlParser.h"
#include "protocol/OnlineGift.h"
#include "ui/XMainWnd.h"

#include <map>

class XButton;
class XLabel;
class XLinkButton;
struct SActivitiyInfo;
namespace engine {
struct Animation;
class Sprite;
} // namespace engine

/// The main menu of the city: the folding icon bar, the mail and activity buttons, the main task, the row of
/// time-limited activities and the marks that tell of work to do.
class CMenuWnd : public XMainWnd, public IFoldingMenu {
public:
    enum Control {
        kBar = 1, ///< The band behind the icon bar.
        kHero = 2,
        kBag = 3,
        kFormation = 4,
        kStrengthen = 5,
        kScience = 6,
        kSpareIcon = 7,
        kFriends = 8,
        kWorld = 9,
        kRankings = 10,
        kExpedition = 11,
        kCityWall = 12,
        kCorner = 21, ///< Settings and help, shown while the bar is folded.
        kDaily = 22,  ///< Daily activity, mail and secretary.
        kTask = 23,
        kActivities = 24,
        kFold = 37,
        kVip = 38,
        // Below the corner.
        kSettings = 1,
        kHelp = 2,
        // Below the daily group.
        kDailyActivity = 1,
        kMail = 2,
        kSecretary = 3,
        // Below the task group, inside its panel 1.
        kTaskPanel = 1,
        kTaskButton = 1,
        kTaskName = 2,
        kTaskIcon = 3,
        kTaskFrame = 4,
        // Below the activity row.
        kGift = 1,
        kGiftCountdown = 2,
        kGiftCanTake = 50,
        // Made by the menu.
        kMarkTag = 100,
        kBadgeText = 101,
        kKillingValue = 101,
        kStatusLine = 102,
        // Inside an activity button.
        kActivityName = 0,
        kActivitySparkle = 1,
        kActivityCountdown = 2,
    };

    /// The longest interact request that a button keeps.
    static constexpr size_t kMaxLinkLength = 31;

    CMenuWnd();
    ~CMenuWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    bool IsTransparent(engine::Point world) const override;
    void onEnter() override;
    void onExit() override;

    /// Folds or unfolds the icon bar as a tap on the fold button would, if it is not that way already. Answers whether
    /// the fold button is enabled.
    bool DoIconScaleMove(bool unfolded) override;
    bool IsUnfolded() const { return m_unfolded; }

    /// The online-gift record as far as the menu has counted it down.
    SOnlineGiftContext GetOnLienGiftsPaket() const { return m_gift; }

    /// The button of that activity in the row, or null.
    XLinkButton* ActivityButton(int activityId) const;

private:
    /// Whether a touch on that control of the menu goes on to what lies below.
    static bool PassesTouch(const XWindow& control, engine::Point world);

    bool BindButtons();
    void OnPopHeroWnd();
    void OnPopPacketWnd();
    void OnPopFormationWnd();
    void OnPopStrengthenWnd();
    void OnPopScienceWnd();
    void OnPopFriendWnd();
    void OnPopWorldWnd();
    void OnPopRankListWnd();
    void OnPopExpeditionWnd();
    void OnPopCityWallWnd();
    void OnPopSettingWnd();
    void OnPopFAQWnd();
    void OnPopActivityWnd();
    void OnPopEmailWnd();
    void OnPopLittleSecretWnd();
    void OnPopGoalTaskWnd();
    void OnPopOpenGiftBagWnd();
    void OnPopScaleWnd();
    void OnPopVIPWnd();
    /// Opens a feature window and brings the lord bar back above it.
    void OpenFeature(unsigned id);

    void OnPropertyChanged(const IEvent& event);
    void OnBuildingUpgraded(const IEvent& event);

    void PrepareMailBadge();
    void PrepareTaskArt();
    void PrepareGiftArt();
    void PutMark(int control, bool shown);

    void LayOutIcons();
    void LayOutActivities();
    void ShowActivity(XLinkButton& button, const SActivitiyInfo& activity);
    /// False for a record of the wrong size, which is ignored.
    bool OnGiftRecord(Bytes payload);
    void RefreshOnLineGiftsPaket();
    void CountGiftDown();

    void ShowMainTask();
    void ShowNoReadMailNum();
    void UpdateStrengthenState();
    void PromptTrian();
    void TrainingCheck();
    void ReloadHeroIds();
    void UpdateActorKillingValue();
    void UpdateShowActorState();
    /// The label of the killing value or of the status line, made on first use.
    XLabel* StatusLabel(int tag, engine::Point position);

    CXmlParser m_heroActions;
    std::vector<engine::Ref<XButton>> m_iconButtons;
    bool m_unfolded = true;
    bool m_countingDown = false;
    SOnlineGiftContext m_gift{};
    engine::Ref<engine::Sprite> m_canTake;
    engine::Ref<engine::Animation> m_sparkle;
    engine::Ref<engine::Animation> m_purpleTask;
    engine::Ref<engine::Animation> m_yellowTask;
    int m_shopLevel = 0;
    int m_castleLevel = 0;
    bool m_trainingGroundOpen = false;
    bool m_trainable = false;
    bool m_trainingMark = false;
    std::vector<int> m_heroIds;
    bool m_giftInfoReceived = false;
    /// The buttons of the row by activity id; the row's own controls share tags with them.
    std::map<int, engine::Ref<XLinkButton>> m_activityButtons;
};
