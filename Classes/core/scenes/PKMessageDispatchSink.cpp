/*
 * Passes a battle record, without its header, to the fight sink inside the loading screen's target
 * scene. Other sub-messages are ignored.
 */
#include "core/scenes/PKMessageDispatchSink.h"

#include "IFightMessageSink.h"
#include "core/net/Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/scene/TransitionLayer.h"

CPKMessageDispatchSink g_PKMessageDispatchSink;

void CPKMessageDispatchSink::OnRecv(Bytes message)
{
    if (message.empty())
        return engine::messageBox("消息数据异常(Message data anomaly)", "异常");
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (message.size() < sizeof(SMessageHead) || subId != BattleMsg::Record)
        return;
    if (!engine::director().runningScene())
        return engine::messageBox("当前场景出错(The current scene error)", "异常");

    // The fight scene is looked up through the loading screen, not as the running scene. Without a
    // loading screen, a target scene or a tagged sink in it, the record is dropped silently.
    const CTransitionLayer* loading = CTransitionLayer::Running();
    const engine::Scene* target = loading ? loading->GetTargetScene() : nullptr;
    if (auto* fight = target ? target->childByTag<IFightMessageSink>(IFightMessageSink::kTag) : nullptr)
        fight->OnRecv(payload);
}
