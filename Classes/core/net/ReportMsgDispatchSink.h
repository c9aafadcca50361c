#pragma once

#include "IMessageDispatch.h"

class IHuntReportSink;

/// Routes the scene server's reports: answers that change no thing and belong to the window that asked.
class CReportMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void SetHuntSink(IHuntReportSink* sink) { m_hunt = sink; }

    void OnRecv(Bytes message) override;

private:
    IHuntReportSink* m_hunt = nullptr;
};

extern CReportMsgDispatchSink g_ReportMsgDispatchSink;
