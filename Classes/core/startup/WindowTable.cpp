/*
 * Lists the game's windows, pairing each window class with the id it is opened by.
 * `CGlobalClient::Create` passes the list to the window manager in a required start step, after
 * the configuration tables, the message and event bindings and the floating messages are in place.
 * The many includes are here because each row names its class as a template argument. Nothing is
 * kept between calls: the list is built anew each time and belongs to the caller.
 */
#include "core/startup/WindowTable.h"

#include "core/login/CreateActorWnd.h"
#include "core/login/LoginWnd.h"
#include "core/login/SelectSceneWnd.h"
#include "hunting/HunterWnd.h"
#include "ui/common/ActionFloatMsgWnd.h"
#include "ui/common/AnimationWnd.h"
#include "ui/common/RollMsgWnd.h"
#include "windows/city/ActivityLotteryWnd.h"
#include "windows/city/AddFriendWnd.h"
#include "windows/city/AreaDevelopWnd.h"
#include "windows/city/AreaOreLocHaveOccupantWnd.h"
#include "windows/city/AreaOreLocWnd.h"
#include "windows/city/BlackMarket.h"
#include "windows/city/BuildingUpWnd.h"
#include "windows/city/BuyArmyOrderWnd.h"
#include "windows/city/ChatExpWnd.h"
#include "windows/city/ChatFriendWnd.h"
#include "windows/city/ChatPrivateWnd.h"
#include "windows/city/ChatSendChannelNameWnd.h"
#include "windows/city/ChatSetWnd.h"
#include "windows/city/ChatSmallWnd.h"
#include "windows/city/ChatWnd.h"
#include "windows/city/CityLevyFailGoverWnd.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/DeleteFriendWnd.h"
#include "windows/city/EmailWnd.h"
#include "windows/city/FAQWnd.h"
#include "windows/city/FailmanWnd.h"
#include "windows/city/FriendsWnd.h"
#include "windows/city/GoalTaskWnd.h"
#include "windows/city/GrantTaskWnd.h"
#include "windows/city/InputNameWnd.h"
#include "windows/city/MainCityWnd.h"
#include "windows/city/MasterWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/MoneyTreeWnd.h"
#include "windows/city/OnHookWnd.h"
#include "windows/city/OnlineGiftBagWnd.h"
#include "windows/city/RankListWnd.h"
#include "windows/city/SecretaryWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "windows/city/SettingWnd.h"
#include "windows/city/VipWnd.h"
#include "windows/city/YamenWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/ActorAttrWnd.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "windows/hero/AttackLookEquipmentWnd.h"
#include "windows/hero/BattleNews.h"
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "windows/hero/FormationWnd.h"
#include "windows/hero/GhostShopWnd.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/HeroesWnd.h"
#include "windows/hero/MagicWeaponEquipWnd.h"
#include "windows/hero/MagicWeaponUpgradeWnd.h"
#include "windows/hero/MagicWeaponWnd.h"
#include "windows/hero/OtherActorAttrWnd.h"
#include "windows/hero/PackSackWnd.h"
#include "windows/hero/PowerPromoteWnd.h"
#include "windows/hero/ScienceWnd.h"
#include "windows/hero/StateBattleWnd.h"
#include "windows/hero/StrengthenWnd.h"
#include "windows/hero/TollGateStarSortWnd.h"
#include "windows/hero/WineHouseWnd.h"
#include "world/battle/RingWnd.h"
#include "world/maps/AreaLocWnd.h"
#include "world/maps/AreaMapWnd.h"
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/WorldMapWnd.h"

// A new window needs its header above, a `WndId` value and a row here at that id's place. The
// class and the id in a row are matched by hand: the compiler accepts any id with any class, so a
// wrong pair shows up only when the window is opened. Some classes, such as `CGunsmithUpWnd` and
// `CShopUpWnd`, have no include of their own name, so check such rows before removing a header.
// Spellings like `Marcket` are the same in class and id and have to be changed together. The rows
// are copied into the vector, so `SWindowClass` must stay copyable.
std::vector<SWindowClass> WindowTable()
{
    // One row a line, in the order of the ids.
    // clang-format off
    return {
        WindowClass<CSettingWnd>(WndId::Setting),
        WindowClass<CRollMsgWnd>(WndId::RollMsg),
        WindowClass<CLoginWnd>(WndId::Login),
        WindowClass<CCreateActorWnd>(WndId::CreateActor),
        WindowClass<CMenuWnd>(WndId::Menu),
        WindowClass<CHeroAttrWnd>(WndId::HeroAttr),
        WindowClass<CWorldMapWnd>(WndId::WorldMap),
        WindowClass<CAreaMapWnd>(WndId::AreaMap),
        WindowClass<CAreaLocWnd>(WndId::AreaLoc),
        WindowClass<CRankListWnd>(WndId::RankList),
        WindowClass<CPackSackWnd>(WndId::PackSack),
        WindowClass<CScienceWnd>(WndId::Science),
        WindowClass<CFormationWnd>(WndId::Formation),
        WindowClass<CStrengthenWnd>(WndId::Strengthen),
        WindowClass<CSeeAboutAreaWnd>(WndId::SeeAboutArea),
        WindowClass<CPromptWnd>(WndId::Prompt),
        WindowClass<CAreaDevelopWnd>(WndId::AreaDevelop),
        WindowClass<CDeleteFriendWnd>(WndId::DeleteFriend),
        WindowClass<COtherActorAttrWnd>(WndId::OtherActorAttr),
        WindowClass<CDayActivityWnd>(WndId::DayActivity),
        WindowClass<CGoalTaskWnd>(WndId::GoalTask),
        WindowClass<CGrantTaskWnd>(WndId::GrantTask),
        WindowClass<CVipWnd>(WndId::Vip),
        WindowClass<CBuyArmyOrderWnd>(WndId::BuyArmyOrder),
        WindowClass<CActorAttrWnd>(WndId::ActorAttr),
        WindowClass<COnlineGiftBagWnd>(WndId::OnlineGiftBag),
        WindowClass<CAreaOreLocWnd>(WndId::AreaOreLoc),
        WindowClass<CAttackLookEquipmentWnd>(WndId::AttackLookEquipment),
        WindowClass<CMoneyTreeWnd>(WndId::MoneyTree),
        WindowClass<CSelectSceneWnd>(WndId::SelectScene),
        WindowClass<CFailmanWnd>(WndId::Failman),
        WindowClass<CAnimationWnd>(WndId::Animation),
        WindowClass<CFAQWnd>(WndId::FAQ),
        WindowClass<CMasterWnd>(WndId::Master),
        WindowClass<CChatWnd>(WndId::Chat),
        WindowClass<CChatSetWnd>(WndId::ChatSet),
        WindowClass<CInputNameWnd>(WndId::InputName),
        WindowClass<CChatSendChannelNameWnd>(WndId::ChatSendChannelName),
        WindowClass<CChatExpWnd>(WndId::ChatExp),
        WindowClass<CChatSmallWnd>(WndId::ChatSmall),
        WindowClass<CFriendsWnd>(WndId::Friends),
        WindowClass<CAddFriendWnd>(WndId::AddFriend),
        WindowClass<CChatFriendWnd>(WndId::ChatFriend),
        WindowClass<CEmailWnd>(WndId::Email),
        WindowClass<CMainCityWnd>(WndId::MainCity),
        WindowClass<CMainCityUpWnd>(WndId::MainCityUp),
        WindowClass<CGunsmithUpWnd>(WndId::GunsmithUp),
        WindowClass<CShopUpWnd>(WndId::ShopUp),
        WindowClass<CArenaUpWnd>(WndId::ArenaUp),
        WindowClass<CMoneyFactoryUpWnd>(WndId::MoneyFactoryUp),
        WindowClass<CMarcketUpWnd>(WndId::MarcketUp),
        WindowClass<CBankUpWnd>(WndId::BankUp),
        WindowClass<CHouseUpWnd>(WndId::HouseUp),
        WindowClass<CWineHouseWnd>(WndId::WineHouse),
        WindowClass<CGhostShopWnd>(WndId::GhostShop),
        WindowClass<CChatPrivateWnd>(WndId::ChatPrivate),
        WindowClass<CEquipmentPropToolTipWnd>(WndId::EquipmentPropToolTip),
        WindowClass<CCityLevyFailGoverWnd>(WndId::CityLevyFailGover),
        WindowClass<CSecretaryWnd>(WndId::Secretary),
        WindowClass<CHunterWnd>(WndId::Hunter),
        WindowClass<CYamenWnd>(WndId::Yamen),
        WindowClass<CAreaOreLocHaveOccupantWnd>(WndId::AreaOreLocHaveOccupant),
        WindowClass<CRingWnd>(WndId::Ring),
        WindowClass<CFightResultWnd>(WndId::FightResult),
        WindowClass<CExpeditionMapWnd>(WndId::ExpeditionMap),
        WindowClass<CCustomsWnd>(WndId::Customs),
        WindowClass<CArenaWnd>(WndId::Arena),
        WindowClass<CHeroesWnd>(WndId::Heroes),
        WindowClass<CBattleNews>(WndId::BattleNews),
        WindowClass<StateBattleWnd>(WndId::StateBattle),
        WindowClass<CPowerPromoteWnd>(WndId::PowerPromote),
        WindowClass<COnHookWnd>(WndId::OnHook),
        WindowClass<CBlackMarket>(WndId::BlackMarket),
        WindowClass<CMagicWeaponWnd>(WndId::MagicWeapon),
        WindowClass<CMagicWeaponUpgradeWnd>(WndId::MagicWeaponUpgrade),
        WindowClass<CMagicWeaponEquipWnd>(WndId::MagicWeaponEquip),
        WindowClass<CActivityLotteryWnd>(WndId::ActivityLottery),
        WindowClass<CTollGateStarSortWnd>(WndId::TollGateStarSort),
        WindowClass<CArenaAwardWnd>(WndId::ArenaAward),
        WindowClass<CActionFloatMsgWnd>(WndId::ActionFloatMsg),
    };
    // clang-format on
}
