#pragma once

#include "IColdTimePart.h"
#include "engine/Action.h"
#include "engine/Geometry.h"
#include "protocol/MoneyTree.h"
#include "ui/XMainWnd.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ParticleEmitter;
class Sprite;
struct Animation;
struct ParticleSettings;
} // namespace engine
class IContainer;
class IEvent;
class IMoneyTree;
class XLabel;

/// One friend whose tree the lord may water.
struct SMyWaterListItem {
    int32_t friendId = 0; ///< sent with the watering request, and the tag of the friend's row
    std::string name;     ///< GBK
    int32_t head = 0;     ///< image id
    int32_t country = 0;
    int32_t treeLevel = 0;
    int32_t canWater = 0; ///< 1: the tree may be watered now
};

/// One who watered the lord's tree, as its row shows it.
struct SMyWaterRecord {
    std::string name; ///< GBK
    int32_t country = 0;
    int32_t number = 0;
    std::string time; ///< month, day, hour and minute in local time
};

/// The money tree (window 130): the tree's level and growth, the gold-silver fruit of the seed bag, watering the tree,
/// shaking it for silver once or ten times at once, watering the trees of friends, and who watered the lord's tree.
/// The server decides every cost, count and gain; while the window plays a shake or a watering it takes no touches.
class CMoneyTreeWnd : public XMainWnd, public IColdTimeObserver {
public:
    enum Control {
        kClose = 1,
        kTabs = 2,
        kLevel = 3,
        kShakesLeft = 4,
        kExp = 6,
        kTreePanel = 7,
        kFriendPanel = 8,
        kRecordPanel = 9,
    };
    enum Tab { kTreeTab = 1, kFriendTab = 2, kRecordTab = 3 };
    /// In the tree panel: the one holder of the four groups, and the groups in it.
    enum TreeControl { kGroups = 1, kFruit = 1, kWatering = 2, kShake = 3, kBatchShake = 4 };
    enum FruitControl { kFruitLevel = 1, kFruitCount = 2, kFruitExp = 3, kFruitSilver = 4, kUseFruit = 5 };
    enum WateringControl { kWateringsLeft = 1, kCoolDown = 2, kWater = 3 };
    /// In the shake group and the batch group alike.
    enum ShakeControl { kShakeButton = 1, kShakeCost = 2 };
    /// In the friend panel and the record panel.
    enum ListControl { kList = 1, kOneKeyWater = 2 };
    /// In a friend's row.
    enum FriendRowControl { kWaterFriend = 1, kWateredMark = 2 };

    static constexpr size_t kMaxRows = 100;
    /// A shake whose result has not come by then is given up, and the window takes touches again.
    static constexpr float kShakePatience = 5;
    /// The single shake's silver flies along this path, the batch's ten along the others.
    static constexpr engine::Point kSinglePath[3] = {{285, 283}, {495, 166}, {650, 287}};
    static constexpr engine::Point kFlightPaths[10][3] = {
        {{202, 468}, {393, 293}, {692, 152}}, {{342, 370}, {572, 382}, {772, 180}},
        {{120, 295}, {470, 568}, {831, 238}}, {{306, 374}, {523, 509}, {835, 332}},
        {{269, 341}, {464, 530}, {791, 405}}, {{248, 376}, {469, 484}, {699, 431}},
        {{160, 325}, {340, 472}, {618, 405}}, {{199, 314}, {320, 429}, {568, 341}},
        {{130, 400}, {321, 269}, {562, 259}}, {{164, 422}, {298, 228}, {603, 186}},
    };

    CMoneyTreeWnd();
    ~CMoneyTreeWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnStart(unsigned coldId, int timeLeft) override;

    const std::vector<SMyWaterListItem>& Friends() const { return m_friends; }
    int ShakeCost() const { return m_shakeCost; }
    int BatchShakeCost() const { return m_batchShakeCost; }
    int LastSilver() const { return m_silver; }
    /// The batch flights still under way.
    int BatchCountdown() const { return m_batchCountdown; }
    /// Whether a shake or a watering is being played; a new level plays while the window takes touches.
    bool IsPlaying() const { return m_shaking || m_watering; }
    bool IsAwaitingShake() const { return m_awaitingShake; }
    /// The row of that friend in the friend list, or null.
    XWindow* FriendRow(int friendId) const;
    /// The emitters: 0 the single flight's, 1 to 10 the batch's.
    engine::ParticleEmitter* Emitter(int index) const;

    /// The time of a watering record as its row shows it: month, day, hour and minute in local time.
    static std::string RecordTime(uint32_t secondsSince1970);
    /// The emitter's settings on the way out to the silver and on the way back to the lord bar.
    static engine::ParticleSettings OutboundSettings();
    static engine::ParticleSettings ReturnSettings();

private:
    // Touches
    void OnSelectTap(int tab);
    void OnShakeMoneyTree();
    void OnBatchShakeMoneyTree();
    void SendShake(int request);
    void OnWaterSelf();
    void OnWaterFriend(int friendId);
    void OnOneKeyWater();
    void OnUseGoldSilverFruit();
    void OnClose();

    // The server's answers
    void OnFriendList(Bytes payload);
    void OnWateringRecords(Bytes payload);
    void OnFriendWatered(Bytes payload);
    void OnAllWatered();
    void OnShakeCosts(Bytes payload);
    void OnShakeResult(Bytes payload, bool batch);
    void OnTreeChanged(const IEvent& event);
    void OnLordChanged(const IEvent& event);

    // Refreshes
    void RefreshTreeInfo();
    void RefreshShakeGroup();
    void RefreshWateringGroup();
    void RefreshFruit();
    void RefreshOneKeyButton();
    void RefreshCosts();
    void RebuildFriendRows();
    void MarkWatered(XWindow& row);
    void ShowRecords(const std::vector<SMyWaterRecord>& records);

    // Animations
    void BuildAnimationObjects();
    void SetOn(XWindow* control, bool on);
    void Disable();
    void Enable();
    void ShowBackground(bool shown);
    void ResetTrees();
    void ShakeTree(int wobbles, bool batch);
    void FallCoins();
    void StartSingleFlight();
    void EndSingleFlight();
    void StartBatchFlights();
    void EndBatchFlight(int k);
    void FlyHome(engine::ParticleEmitter& emitter, std::function<void()> then);
    void EndShake();
    void PlayWatering();
    void PlayLevelUp();
    void PulseLordSilver();

    IMoneyTree* Tree() const;
    IContainer* SeedBag() const;

    std::vector<SMyWaterListItem> m_friends;
    int32_t m_shakeCost = 0;
    int32_t m_batchShakeCost = 0;
    int32_t m_silver = 0;
    int m_batchCountdown = 0;
    bool m_shaking = false;
    bool m_watering = false;
    bool m_awaitingShake = false;

    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Sprite> m_levelUp;
    engine::Ref<engine::Sprite> m_expFlash;
    engine::Ref<engine::Sprite> m_tree;
    engine::Ref<engine::Sprite> m_litTree;
    engine::Ref<engine::Sprite> m_kettle;
    engine::Ref<engine::Sprite> m_water;
    engine::Ref<engine::Animation> m_levelUpFrames;
    engine::Ref<engine::Animation> m_expFrames;
    engine::Ref<engine::Animation> m_waterFrames;
    engine::Ref<engine::ParticleEmitter> m_emitter;
    engine::Ref<engine::Sprite> m_bigSilver;
    std::array<engine::Ref<engine::ParticleEmitter>, 10> m_batchEmitters;
    std::array<engine::Ref<engine::Sprite>, 10> m_batchSilver;
    std::vector<engine::Ref<engine::Sprite>> m_coins;
    engine::Ref<XLabel> m_gain;
};
