#pragma once

#include "IColdTimePart.h"
#include "ui/XMainWnd.h"
#include "windows/city/VassalReports.h"

#include <array>
#include <vector>

/// The overview of the lord's city: its ten buildings, which open their upgrade windows, the four building
/// queues with their cool-downs, the money tree, and the prison with the lord's master or its defeated generals.
class CMainCityWnd : public XMainWnd, public IColdTimeObserver {
public:
    enum Control {
        kFirstBuilding = 1, ///< buttons 1 to 10, by building id
        kExit = 11,
        kFirstQueue = 12, ///< containers 12 to 15
        kFirstLock = 16,  ///< lock marks 16 to 24, of buildings 2 to 10
        kPrisonLock = 25,
        kMoneyTreeLock = 26,
        kMaster = 27,
        kFirstCell = 28, ///< prison cells 28 to 30
        kMoneyTree = 31,
        // Inside a queue.
        kQueueTime = 1,
        kQuicken = 2,
        kBuyQueue = 3,
        // Made by the window on the master button and each cell.
        kPrisonCaption = 100,
    };
    static constexpr int kBuildings = 10;
    static constexpr int kQueues = 4;
    static constexpr int kCells = kPrisonCells;

    /// What the prison shows after the last of the server's two answers; nothing until the first comes.
    enum class PrisonMode { Unknown = -1, Master = 0, Vassals = 1 };

    ~CMainCityWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnStart(unsigned coldId, int timeLeft) override;

    bool IsPrisonOpen() const { return m_prisonOpen; }
    PrisonMode GetPrisonMode() const { return m_prisonMode; }
    /// The generals in cell order, each with the place of its record in the report.
    struct SVassal {
        SSubordinateSenceContext record;
        int reportIndex;
    };
    const std::vector<SVassal>& Vassals() const { return m_vassals; }

private:
    struct SBuildingSlot {
        int button = 0;
        int lock = 0; ///< 0: none
        Uid uid = kNoUid;
    };
    struct SQueueSlot {
        unsigned coldId = 0;
        int timeLeft = 0; ///< milliseconds
        int state = -1;   ///< -1 until known
        int container = 0;
    };
    static constexpr Uid kNoUid = ~Uid{0};

    bool BindControls();
    bool MakePrisonCaptions();

    void ResetBuildings();
    void ShowBuildings();
    void OnIdle(int control);
    void OnClickBuilding(int buildingId);

    void RefreshColdInfo();
    void DrawQueue(int index);
    void DrawQueues();
    void OnClickQuicken(int index);
    void OnBuyBuildingQueue();
    void AskToClearWhenAllBusy();

    void RefreshMoneyTreeBuildingState();
    void OnMoneyTree();

    void OpenPrisonIfCastleHigh();
    void RefreshFailState();
    void OnMasterRecord(Bytes payload, int& result);
    void OnVassalRecords(Bytes payload, int& result);
    void OnMaster();
    void OnSlave(int cell);

    void OnExit();
    void OnPropertyChanged(const IEvent& event);
    void OnBuildingUpgraded(const IEvent& event);

    std::array<SBuildingSlot, kBuildings> m_buildings{};
    std::array<SQueueSlot, kQueues> m_queues{};
    bool m_prisonOpen = false;
    PrisonMode m_prisonMode = PrisonMode::Unknown;
    SMasterSenceContext m_master{};
    std::vector<SVassal> m_vassals;
};
