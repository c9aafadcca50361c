/*
 * Connects the handlers of world events to the event server. Build goes through one long chain of
 * Listen calls, each of which makes a listener, keeps it in m_listeners and subscribes it to one
 * event of one source type. The event server must exist before Build runs, since without it the
 * first call already fails. After that the manager does nothing itself: events go from the server
 * straight to the listeners.
 */
#include "world/actions/EventDelManager.h"

#include "core/GlobalClient.h"
#include "protocol/Actions.h"
#include "world/actions/CampaignActions.h"
#include "world/actions/ClientActions.h"
#include "world/actions/CreatureActions.h"
#include "world/actions/HoldingActions.h"
#include "world/actions/LordActions.h"
#include "world/actions/OverlayActions.h"
#include "world/actions/SocialActions.h"
#include "world/actions/TaskActions.h"

// Being global, it keeps the listeners alive until the program ends.
CEventDelManager g_EventDelManager;

// Makes one listener and subscribes it. The same template serves listeners of actions and of
// responses, which share no type in m_listeners; a shared_ptr<void> made from a shared_ptr of the
// real type still destroys the object correctly.
template <class Listener>
bool CEventDelManager::Listen(EventId id, en_Src_Type_ID sourceType)
{
    const auto listener = std::make_shared<Listener>();
    // The event server is handed a bare pointer below, so the owner is stored first. When the
    // vector grows, only the shared pointers move; the listeners keep their addresses. A listener
    // that is refused stays stored too.
    m_listeners.push_back(listener);
    IEventServer* events = g_GlobalClient.GetEventServer();
    // False both when there is no event server and when it refuses the listener.
    return events && events->AddListener(listener.get(), id, sourceType, {}, "CEventDelManager");
}

// To handle a further event, add a Listen call with the event id and the source type that raises
// it. An id may occur more than once: Action::Destroy is heard for actors and for the root type,
// and Response::BrushPropData has two listeners for actors and one for the root type.
bool CEventDelManager::Build()
{
    // The calls run from top to bottom, and && stops at the first that fails. If the third, for
    // ChangeLocation, were refused, the Move and Destroy listeners would stay subscribed, and the
    // one for Hero and those after it would never be made. The order is also the order of
    // subscription, so the lord's own Destroy listener is entered before the one that releases
    // things.
    return Listen<CCreatureMoveAction_CSC>(Action::Move, en_Src_Type_ID_Actor)
           && Listen<CActorDestroyAction_CSC>(Action::Destroy, en_Src_Type_ID_Actor)
           && Listen<CCreatureChangeLocAction_CSC>(Action::ChangeLocation, en_Src_Type_ID_Actor)
           && Listen<CActorHeroPartAction_CSC>(Action::Hero, en_Src_Type_ID_Actor)
           && Listen<CActorBuldingPartAction_CSC>(Action::Building, en_Src_Type_ID_Actor)
           && Listen<CActorMoneyTreePartAction_CSC>(Action::MoneyTree, en_Src_Type_ID_Actor)
           && Listen<CActorMoveAction_CC>(ClientAction::Move, en_Src_Type_ID_Actor)
           && Listen<CActorPacketIDChange_CC>(Response::BrushPropData, en_Src_Type_ID_Actor)
           && Listen<CThingBrushPropDataAction_CSC>(Action::BrushPropData, en_Src_Type_ID_Root)
           && Listen<CActorNineGirdInfoAction_CSC>(Action::NineGird, en_Src_Type_ID_Actor)
           && Listen<CActorSetBattleNineGird_CSC>(Action::SetBattleFormation, en_Src_Type_ID_Actor)
           && Listen<CActorColdTimeInfoAction_CSC>(Action::ColdTime, en_Src_Type_ID_Actor)
           && Listen<CActorScienceInfoAction_CSC>(Action::ScienceInfo, en_Src_Type_ID_Actor)
           && Listen<CActorScienceUpgradeAction_CSC>(Action::UpgradeScience, en_Src_Type_ID_Actor)
           && Listen<CActorWorldMapItemAction_CSC>(Action::WorldMapInfo, en_Src_Type_ID_Actor)
           && Listen<CActorTollGateInfoAction_CSC>(Action::CityTollGateInfo, en_Src_Type_ID_Actor)
           && Listen<CActorTollGateDetailInfoAction_CSC>(Action::TollGateDetailedInfo, en_Src_Type_ID_Actor)
           && Listen<CCityTollGateWithDetailAction_CSC>(Action::CityTollGateWithDetail, en_Src_Type_ID_Actor)
           && Listen<CTollGateWithDetailAction_CSC>(Action::OneTollGate, en_Src_Type_ID_Actor)
           && Listen<CCreatureSkillInfo_CSC>(Action::SkillInfo, en_Src_Type_ID_Hero)
           && Listen<CActorStatusListAction_CSC>(Action::StatusList, en_Src_Type_ID_Actor)
           && Listen<CActorAddStatusAction_CSC>(Action::AddStatus, en_Src_Type_ID_Actor)
           && Listen<CActorRemoveStatusAction_CSC>(Action::RemoveStatus, en_Src_Type_ID_Actor)
           && Listen<CSystemMsg_CSC>(Action::SystemMessage, en_Src_Type_ID_Actor)
           && Listen<COpenWnd_CSC>(Action::OpenWnd, en_Src_Type_ID_Actor)
           && Listen<CThingDestroyAction_CSC>(Action::Destroy, en_Src_Type_ID_Root)
           && Listen<CThingBrushPropDataAction_CC>(Response::BrushPropData, en_Src_Type_ID_Root)
           && Listen<CFriendList_CSC>(Action::FriendList, en_Src_Type_ID_Root)
           && Listen<CAddFriend_CSC>(Action::AddFriend, en_Src_Type_ID_Root)
           && Listen<CDelFriend_CSC>(Action::DelFriend, en_Src_Type_ID_Root)
           && Listen<CRefreshFriendData_CSC>(Action::RefreshFriendData, en_Src_Type_ID_Root)
           && Listen<CSendMailResult_CSC>(Action::SendMail, en_Src_Type_ID_Root)
           && Listen<CMailSimpleData_CSC>(Action::MailList, en_Src_Type_ID_Root)
           && Listen<CMailDetailed_CSC>(Action::MailDetailedInfo, en_Src_Type_ID_Root)
           && Listen<CMailAdd_CSC>(Action::AddMail, en_Src_Type_ID_Root)
           && Listen<CMailDel_CSC>(Action::DelMail, en_Src_Type_ID_Root)
           && Listen<CLookAtActor_CSC>(Action::LookAtActorInfo, en_Src_Type_ID_Root)
           && Listen<CActorUnLockCity_CSC>(Action::UnlockCity, en_Src_Type_ID_Root)
           && Listen<CActorTaskInfo_CSC>(Action::TaskInfo, en_Src_Type_ID_Root)
           && Listen<CActorTaskOption_CSC>(Action::TaskOption, en_Src_Type_ID_Root)
           && Listen<CActorTask_RefreshData_CSC>(Action::TaskRefresh, en_Src_Type_ID_Root)
           && Listen<CActorLoadTraits_CSC>(Action::LoadTraits, en_Src_Type_ID_Root)
           && Listen<CActorVipTraits_CSC>(Action::VipTraits, en_Src_Type_ID_Actor)
           && Listen<CActorLivenessTakenTraits_CSC>(Action::LivenessTakenTraits, en_Src_Type_ID_Actor)
           && Listen<CCreatureTuFei_CSC>(Action::TrainingTuFei, en_Src_Type_ID_Root)
           && Listen<CBuildingUpgrade_CSC>(Action::Upgrade, en_Src_Type_ID_Build)
           && Listen<CActorAssessUpon_CSC>(Action::AssessUpon, en_Src_Type_ID_Actor)
           && Listen<CActorForceAssessUpon_CSC>(Action::ForceAssessUpon, en_Src_Type_ID_Actor)
           && Listen<CCreatureApear_CSC>(Action::Appear, en_Src_Type_ID_Actor)
           && Listen<CCreatureDisAppear_CSC>(Action::Disappear, en_Src_Type_ID_Actor)
           && Listen<CShamLoadLayerStarAction_CC>(ClientAction::ShamLoadStart, en_Src_Type_ID_Scene)
           && Listen<CShamLoadLayerStopAction_CC>(ClientAction::ShamLoadStop, en_Src_Type_ID_Scene)
           && Listen<CActorVipLevelChange_CC>(Response::BrushPropData, en_Src_Type_ID_Actor)
           && Listen<CActorChangeNameColor_CSC>(Action::NameColor, en_Src_Type_ID_Actor);
}
