#pragma once

#include "ui/XMainWnd.h"

/// The on-hook setup (window 311): the lord chooses how many times the server is to fight a campaign gate and
/// starts; once the run has begun, the chat window shows it and this window closes.
class COnHookWnd : public XMainWnd {
public:
    enum Control { kClose = 1, kSetup = 2, kSpare = 3 };
    /// Of the setup panel.
    enum SetupControl { kFights = 1, kEcho = 2, kChosenMark = 3, kStart = 4, kMaximum = 5 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int GetGateId() const { return m_gateId; }
    int GetMaxFights() const { return m_maxFights; }
    int GetChosenFights() const { return m_chosenFights; }
    int GetSecondsPerFight() const { return m_secondsPerFight; }

private:
    void Echo();
    void ShowMaximum();
    void OnSetup(Bytes payload);
    void OnStarted();

    void OnClickOnHookMaxTimes();
    void OnStart();
    void OnExit();

    int m_gateId = -1;
    int m_maxFights = -1;
    int m_chosenFights = -1;
    int m_secondsPerFight = 0;
    bool m_maximumUsed = false;
};
