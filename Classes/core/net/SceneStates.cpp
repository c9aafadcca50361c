/*
 * Carries a player from the introduction into the game, one state of the scene link after another.
 * The first state sends the user id and keys, then waits: NoLord leads to creating a lord,
 * LordReady straight into the game, and creation ends with LordReady too. All three states pass
 * messages that are not about login to the dispatcher and handle or drop login messages
 * themselves.
 */
#include "core/net/SceneStates.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/net/Message.h"
#include "core/net/Send.h"
#include "core/sdk/PlatformSdk.h"
#include "protocol/WndId.h"
#include "wndevents/Login.h"

using platformsdk::CPlatformSdk;

namespace {

const CGameServerNode* ServerOf(const IClientSocketSink& link)
{
    return g_GameServerNodeMgr.GetNode(link.GetPropNum(SceneLinkProp::ServerId));
}

} // namespace

void CConnectSceneState::Start(Bytes)
{
    const SSceneKeys keys{Owner().GetPropNum(SceneLinkProp::Key1), Owner().GetPropNum(SceneLinkProp::Key2),
                          Owner().GetPropNum(SceneLinkProp::Key3)};
    SendToScene(MainId::Login, LoginMsg::Introduce, SIntroduce{g_GlobalClient.GetLoginUserID(), keys});
}

void CConnectSceneState::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (mainId != MainId::Login) {
        Dispatch(message);
    } else if (subId == LoginMsg::NoLord && payload.empty()) {
        // NoLord counts only with an empty payload; with data it matches no branch and the state
        // stays.
        Owner().TurnConnectState(SceneLinkState::CreatingLord);
    } else if (const auto lord = Decode<SLordReady>(payload); lord && subId == LoginMsg::LordReady) {
        // The platform is told the server's id and name, so without a node for the server the
        // report is left out; the game is entered all the same.
        if (const CGameServerNode* server = ServerOf(Owner()))
            CPlatformSdk::submitExtendData4LoginGameRole(std::to_string(lord->roleId), lord->name.Text(),
                                                         std::to_string(lord->roleValue), server->GetID(),
                                                         server->GetName());
        Owner().TurnConnectState(SceneLinkState::InGame);
    }
}

void CCreateActorState::Start(Bytes)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    XDesktop* desktop = windows->GetDesktop(nullptr);
    // Without a desktop the login windows are not hidden and the opening is not started.
    if (!desktop)
        return;
    windows->ShowWnd(WndId::Login, desktop, false);
    windows->ShowWnd(WndId::SelectScene, desktop, false);
    if (m_startOpening)
        m_startOpening();
}

void CCreateActorState::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (mainId != MainId::Login) {
        Dispatch(message);
    } else if (const auto suggestion = Decode<SSuggestedName>(payload);
               suggestion && subId == LoginMsg::SuggestedName) {
        // An empty suggestion raises no event.
        if (!suggestion->name.Empty())
            g_GlobalClient.GetWndMgr()->OnEvent(WndId::CreateActor, CreateLordEvent::SuggestedName,
                                                WndArg::OfText(suggestion->name.Text()));
    } else if (const auto lord = Decode<SLordReady>(payload); lord && subId == LoginMsg::LordReady) {
        if (const CGameServerNode* server = ServerOf(Owner()))
            CPlatformSdk::submitExtendData4CreateGameRole(std::to_string(lord->roleId), lord->name.Text(),
                                                          server->GetID(), server->GetName());
        Owner().TurnConnectState(SceneLinkState::InGame);
    }
}

void CRuningSceneState::OnRecv(Bytes message)
{
    // A login message that arrives late, such as a second LordReady, is dropped, so it cannot
    // change the state again.
    if (SplitMessage(message).mainId != MainId::Login)
        Dispatch(message);
}
