#pragma once

#include "IMessageDispatch.h"

/// Turns the server's load starts and finishes into loading screens and overlays.
class CInteractMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;

private:
    static void OnLoadDataStart(Bytes payload);
    static void OnLoadDataFinish(Bytes payload);
};

/// Drops the mirrored world and loads the lord anew into the map that the server names.
class CChangMapMsgDispatchSink final : public IMessageThingDispatchSink {
public:
    void OnRecv(Bytes payload) override;
};

extern CInteractMsgDispatchSink g_InteractMsgDispatchSink;
extern CChangMapMsgDispatchSink g_ChangeMapMsgDispatchSink;
