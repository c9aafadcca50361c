#include "IConfigDataCenter.h"
#include "IContainer.h"
#include "IHeroPart.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Chat.h"
#include "server/Lord.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "tests/support/DriverProcess.h"
#include "tests/support/Hex.h"
#include "ui/widgets/XLabel.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/OtherActorAttrWnd.h"
#include "world/Lord.h"

using ::testing::Contains;
using ::testing::Not;

namespace {

using Wnd = COtherActorAttrWnd;

enum ChatControl { kSend = 8, kInputPanel = 10, kInput = 10 };
enum StripControl { kStripLines = 2, kOpenChat = 4 };
enum NamePopUp { kLook = 3, kWhose = 6 };
enum Prop { kStrength = 9, kCrit = 17 };

constexpr int kOrangeWeapon = 1004;
constexpr int kPurpleArmour = 1013;
constexpr int kWeaponPlace = 0;
constexpr int kArmourPlace = 1;

/// Two players on one street: the client under test looks at the heroes of another, driven by its own touches.
class LordHeroes : public CityJourney {
protected:
    server::Lord& Guest() { return *GetServer().GetLords().back(); }

    /// The guest says a line on the world channel, and the lord taps its name in the chat and looks.
    void LookAtGuest()
    {
        DriverProcess& other = StartOtherPlayer("guest");
        ASSERT_TRUE(other.EnterCity());
        ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::ChatSmall); }));
        ASSERT_TRUE(other.Do(Format("tap %d/%d", WndId::ChatSmall, kOpenChat)));
        ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", WndId::Chat, kInputPanel, kInput)));
        ASSERT_TRUE(other.Do("type 来看看我的将领"));
        ASSERT_TRUE(other.Do(Format("tap %d/%d", WndId::Chat, kSend)));
        ASSERT_TRUE(WaitUntil([&] { return Shows({WndId::ChatSmall, kStripLines}, "来看看我的将领"); }));
        // What the guest owns besides its own hero: ten more, and two pieces on the own hero.
        for (int type = 11; type <= 20; ++type)
            server::GiveHero(Guest(), type, 30);
        server::Hero& own = server::OwnHero(Guest());
        own.equipment.slots[kWeaponPlace] = server::Goods{.uid = Guest().NewUid(), .id = kOrangeWeapon};
        own.equipment.slots[kArmourPlace] = server::Goods{.uid = Guest().NewUid(), .id = kPurpleArmour};

        Tap({WndId::ChatSmall, kOpenChat});
        TapText(ToUtf8(Guest().Name()));
        ASSERT_TRUE(IsOpen(WndId::ChatPrivate));
        EXPECT_EQ(Text({WndId::ChatPrivate, kWhose}), ToUtf8(Guest().Name())) << "the pop-up says whose name it is";
        ClearSent();
        Tap({WndId::ChatPrivate, kLook});
        EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 56 10"), FixedText<33>::Of(Guest().Name()))));
        ASSERT_TRUE(WaitUntil([this] { return Text({WndId::OtherActorAttr, Wnd::kName}) == ToUtf8(Guest().Name()); }));
    }

    Wnd& Window() { return *Find<Wnd>(WndId::OtherActorAttr); }
};

TEST_F(LordHeroes, ALookFromAChatNameShowsTheOtherLordsFirstEightHeroesAndTheirEquipment)
{
    ASSERT_TRUE(EnterCity());
    LookAtGuest();
    if (HasFatalFailure())
        return;
    Look("other-lord");
    const server::Hero& own = server::OwnHero(Guest());
    EXPECT_EQ(Window().GetActorId(), Guest().Id());

    // The list: the lord's own hero as the lead, then seven of the ten others; the rest have no room.
    std::vector<std::string> listed;
    for (int item = 1; item <= 8; ++item) {
        ASSERT_TRUE(IsOpen({WndId::OtherActorAttr, Wnd::kHeroList, item})) << item;
        listed.push_back(Text({WndId::OtherActorAttr, Wnd::kHeroList, item}));
    }
    ASSERT_GT(Guest().heroes.size(), 8u);
    EXPECT_EQ(listed.front(), "主角");
    auto hero = std::next(Guest().heroes.begin());
    for (int slot = 1; slot < 8; ++slot, ++hero) {
        EXPECT_EQ(listed[static_cast<size_t>(slot)], ToUtf8(hero->context.shown.name.View())) << slot;
        EXPECT_EQ(Window().GetHeroId(slot), hero->DbId()) << slot;
    }

    // The lead's page: name in yellow, its values, its skill, and the two pieces it wears with their glows.
    const auto* name = Find<XLabel>({WndId::OtherActorAttr, Wnd::kName});
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetFontColor(), (engine::Color{255, 255, 0}));
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kLevel}), std::to_string(own.Level()));
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kBattleValue}), std::to_string(own.context.shown.battleValue));
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kTraining}), "休息中");
    const SGover* rank =
        g_GlobalClient.GetConfigDataCenter()->GetGoverInfo(Guest().Prop(en_Creature_PropID_OfficialTitleID));
    ASSERT_TRUE(rank) << "the ready lords hold a rank";
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kTitle}), rank->officialTitle);
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kProps, kCrit}), Format("%d%%", own.context.shown.critValueCur / 48));
    EXPECT_FALSE(Text({WndId::OtherActorAttr, Wnd::kProps, 7}).empty()) << "the skill in use has its name";
    const std::vector<std::string> worn = Pictures({WndId::OtherActorAttr, Wnd::kEquipment});
    EXPECT_THAT(worn, Contains("staticimg/orange.png"));
    EXPECT_THAT(worn, Contains("staticimg/purple.png"));
    EXPECT_TRUE(Window().childByTag(kWeaponPlace + Wnd::kOrangeGlowTag));
    EXPECT_TRUE(Window().childByTag(kArmourPlace + Wnd::kPurpleGlowTag));

    // A worn piece opens its card, to read only; the chat window's input box, beneath the cells, takes no part.
    Tap({WndId::OtherActorAttr, Wnd::kEquipment, kWeaponPlace});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::EquipmentPropToolTip); }));
    const auto* card = Find<CEquipmentPropToolTipWnd>(WndId::EquipmentPropToolTip);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetPath(), CEquipmentPropToolTipWnd::kReadOnly);
    EXPECT_EQ(card->Context().heroId, own.DbId());
    EXPECT_EQ(card->Context().goodsUid, own.equipment.slots[kWeaponPlace]->uid);
    EXPECT_TRUE(Shows({WndId::EquipmentPropToolTip}, "破军戟"));
    TapAt({60, 60});
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen(WndId::EquipmentPropToolTip); }));

    // Only a change of the shown hero's equipment redraws the cells; other events are not the window's.
    EXPECT_EQ(Window().OnEvent(ContainerEvent::SlotChanged, WndArg::Numbers(0, own.magicWeapons.id)), 1);
    EXPECT_TRUE(Window().childByTag(kWeaponPlace + Wnd::kOrangeGlowTag));
    EXPECT_EQ(Window().OnEvent(5, {}), 0);

    // Another hero: its own name in its quality's colour, and bare cells without glows.
    Tap({WndId::OtherActorAttr, Wnd::kHeroList, 2});
    EXPECT_EQ(Window().GetSelectedSlot(), 1);
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kName}), listed[1]);
    EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kTitle}), "无") << "only the lord's own hero carries the rank";
    EXPECT_EQ(name->GetFontColor(), (engine::Color{255, 108, 0})) << "an orange hero";
    EXPECT_THAT(Pictures({WndId::OtherActorAttr, Wnd::kEquipment}), Not(Contains("staticimg/orange.png")));
    EXPECT_FALSE(Window().childByTag(kWeaponPlace + Wnd::kOrangeGlowTag));

    // A hero that has left the world since is passed over, and those behind it move up a slot.
    auto* guestHeroes = PartOf<IHeroPart>(FindActor(Guest().Id()));
    ASSERT_TRUE(guestHeroes);
    guestHeroes->GetHeroByIndex(1)->Release();
    ::Lord()->OnResponse(Response::LookAtActorInfo, AsBytes(Guest().Id()));
    for (int slot = 1; slot < 7; ++slot) {
        ASSERT_TRUE(IsOpen({WndId::OtherActorAttr, Wnd::kHeroList, slot + 1})) << slot;
        EXPECT_EQ(Text({WndId::OtherActorAttr, Wnd::kHeroList, slot + 1}), listed[static_cast<size_t>(slot + 1)])
            << slot;
    }

    Tap({WndId::OtherActorAttr, Wnd::kClose});
    Settle();
    EXPECT_FALSE(Find(WndId::OtherActorAttr));
}

} // namespace
