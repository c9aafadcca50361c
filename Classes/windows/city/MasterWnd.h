#pragma once

#include "IColdTimePart.h"
#include "protocol/Vassals.h"
#include "ui/XMainWnd.h"

/// The lord's master (window 135), while the lord is a vassal: who holds it, for how long, what has been collected,
/// and the ways out: revolt, an appeal for help with its cool-down, and buying the relation off with gold.
class CMasterWnd : public XMainWnd, public IColdTimeObserver {
public:
    enum Control {
        kClose = 1,
        kFigure = 2,
        kName = 3,
        kValue = 4,
        kTitle = 5,
        kSecondValue = 6,
        kTimeLeft = 7,
        kRevolt = 8,
        kBuyOff = 9,
        kAppeal = 10,
        kCollected = 11,
    };

    ~CMasterWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnStart(unsigned coldId, int timeLeft) override;

    const SMasterSenceContext& Master() const { return m_master; }
    int SecondsLeft() const { return m_secondsLeft; }

private:
    void OnRevolt();
    void OnAppeal();
    void OnBribe();
    void OnMaster(Bytes payload);
    void ShowInformation();
    void Tick();

    SMasterSenceContext m_master{};
    int m_secondsLeft = 0;
    bool m_timerStarted = false;
};
