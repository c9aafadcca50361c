#pragma once

#include "IVassalCell.h"
#include "ui/XMainWnd.h"
#include "windows/city/VassalReports.h"

/// A defeated general in one of the lord's prison cells (window 132): who it is, the silver it yields and how long it
/// stays, with the buttons to collect the silver and to let it go.
class CFailmanWnd : public XMainWnd, public IVassalCell {
public:
    enum Control { kClose = 1, kOther = 2, kGeneral = 3 };
    /// The general id of a cell that holds none.
    static constexpr int32_t kNoGeneral = -1;
    static constexpr int kCells = kPrisonCells;
    /// In the general's panel.
    enum GeneralControl {
        kName = 1,
        kValue = 2,
        kTitle = 3,
        kSilver = 4,
        kTimeLeft = 5,
        kFigure = 6,
        kCollect = 7,
        kRelease = 8
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The cell (0 to 2) whose general the window shows; the main city gives it right after opening the window.
    void SetWndTag(int cell) override { m_cell = cell; }
    int Cell() const { return m_cell; }
    const SSubordinateSenceContext& General() const { return m_general; }
    int SecondsLeft() const { return m_secondsLeft; }

private:
    void OnCapture();
    void OnRelease();
    void OnGenerals(Bytes payload);
    void ShowGeneral();
    void Tick();

    int m_cell = 0;
    SSubordinateSenceContext m_general{};
    int m_secondsLeft = 0;
    bool m_timerStarted = false;
};
