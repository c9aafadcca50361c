/*
 * Handles the lord's trait masks and the messages that put something before the player. Loading is
 * a dialogue: each mask from the server says what has arrived, and CActorLoadTraits_CSC answers
 * with one request for the first category missing, until none is. The other masks are stored and
 * then announced, assess messages are passed on as responses, and system messages and windows go
 * to the client's interface.
 */
#include "world/actions/LordActions.h"

#include "ILordLoadBar.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "protocol/ActionData.h"
#include "protocol/Actions.h"
#include "ui/scene/TransitionLayer.h"

#include <algorithm>

namespace {

/// One category of the lord's data: how it is asked for, and how far the bar may run meanwhile.
struct SLoadStep {
    // Tested against the lord's loading mask to see whether the category has arrived.
    uint32_t trait;
    uint16_t command;
    // Upper limit for the bar while this category is awaited, not the point it has reached.
    float progress;
};

// The order of the rows is the order of the requests, and the limits must rise with it or the
// bar's limit would fall back. Eleven rows in steps of 9 end at 99, which leaves the last stretch
// for kLoaded.
constexpr SLoadStep kLoadSteps[] = {
    {LoadTrait::Heroes, Command::Hero, 9},
    {LoadTrait::Formations, Command::NineGird, 18},
    {LoadTrait::Buildings, Command::Building, 27},
    {LoadTrait::Sciences, Command::ScienceInfo, 36},
    {LoadTrait::Tasks, Command::TaskInfo, 45},
    {LoadTrait::Mail, Command::MailList, 54},
    {LoadTrait::Friends, Command::FriendList, 63},
    {LoadTrait::MoneyTrees, Command::MoneyTree, 72},
    {LoadTrait::WorldMap, Command::WorldMapInfo, 81},
    {LoadTrait::TollGates, Command::CityTollGateWithDetail, 90},
    {LoadTrait::Statuses, Command::StatusList, 99},
};

constexpr float kLoaded = 100;

constexpr std::pair<uint32_t, int> kChannels[] = {
    {SystemChannel::Rising, FloatMsgType::Rising},
    {SystemChannel::Award, FloatMsgType::Award},
    {SystemChannel::RollLine, FloatMsgType::RollLine},
};

void LetBarRunTo(float progress)
{
    // Without a running layer, or with one that has no such bar, the cast gives null and only the
    // bar is left out; the request still goes.
    if (auto* bar = dynamic_cast<ILordLoadBar*>(CTransitionLayer::Running()))
        bar->SetCurMaxProgress(progress);
}

/// Stores the 32-bit mask that the data holds; null when the thing is no lord or the data no mask.
IActor* StoreMask(IThing& thing, void (IActor::*set)(uint32_t), Bytes data)
{
    auto* lord = dynamic_cast<IActor*>(&thing);
    const auto mask = Decode<uint32_t>(data);
    if (!lord || !mask)
        return nullptr;
    (lord->*set)(*mask);
    return lord;
}

} // namespace

void CActorLoadTraits_CSC::Apply(IThing& thing, Bytes data) const
{
    const IActor* lord = StoreMask(thing, &IActor::SetLoadingTraits, data);
    if (!lord)
        return;
    for (const SLoadStep& step : kLoadSteps) {
        // Only the first gap is requested; the next mask brings the next request. With heroes and
        // formations there, the third row is chosen: the bar may run to 27 and Command::Building
        // is sent.
        if (!lord->IsLoadingTraits(step.trait)) {
            LetBarRunTo(step.progress);
            SendCommand(step.command);
            return;
        }
    }
    // Reached only when no category is missing.
    LetBarRunTo(kLoaded);
}

void CActorVipTraits_CSC::Apply(IThing& lord, Bytes data) const
{
    if (StoreMask(lord, &IActor::SetVipTraits, data))
        lord.OnResponse(Response::VipTraits);
}

void CActorLivenessTakenTraits_CSC::Apply(IThing& lord, Bytes data) const
{
    if (StoreMask(lord, &IActor::SetLivenessTakenTraits, data))
        lord.OnResponse(Response::LivenessTakenTraits);
}

void CActorAssessUpon_CSC::Apply(IThing& lord, Bytes data) const
{
    // The data is not decoded here; that is left to the listeners.
    lord.OnResponse(Response::AssessUpon, data);
}

void CActorForceAssessUpon_CSC::Apply(IThing& lord, Bytes data) const
{
    lord.OnResponse(Response::ForceAssessUpon, data);
}

void CSystemMsg_CSC::Apply(IThing&, Bytes data) const
{
    ByteReader reader(data);
    const auto head = reader.Read<SSystemMessageHead>();
    // Tested before the cast to size_t below, where a negative length would become a huge one.
    if (!head || head->textLength <= 0)
        return;
    // The text ends at its length or at the end of the message, whichever comes first.
    const Bytes text = reader.Rest().first(std::min(reader.Rest().size(), static_cast<size_t>(head->textLength)));
    // A channel without a row in kChannels shows nothing.
    for (const auto& [channel, type] : kChannels)
        if (channel == head->channel)
            g_GlobalClient.FloatMsg(type, DecodeText(text), head->value);
}

void COpenWnd_CSC::Apply(IThing&, Bytes data) const
{
    const auto id = DecodeHead<uint32_t>(data);
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    if (!id || !windows)
        return;
    XDesktop* desktop = windows->GetActiveDesktop();
    // The window is shown only if it could be made, and on the same desktop.
    if (windows->CreateWnd(*id, desktop))
        windows->ShowWnd(*id, desktop, true);
}
