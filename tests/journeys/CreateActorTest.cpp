#include "core/config/ReadBadWords.h"
#include "core/login/CreateActorWnd.h"
#include "core/net/SceneSocketSink.h"
#include "core/scenes/OpeningDirector.h"
#include "core/text/Format.h"
#include "engine/TextInput.h"
#include "server/Lord.h"
#include "tests/support/Journey.h"
#include "ui/Windows.h"
#include "ui/scene/TransitionLayer.h"
#include "ui/widgets/XEditBox.h"
#include "wndevents/Login.h"

using namespace ::testing;

namespace {

using Wnd = CCreateActorWnd;

constexpr const char* kFigureFiles[] = {
    "", "windows/createactor/createactor_mb_bright.png", "windows/createactor/createactor_wb_bright.png",
    "windows/createactor/createactor_ms_bright.png", "windows/createactor/createactor_ws_bright.png"};
constexpr const char* kInfoFrames[] = {"", "createactor_mb_info.png", "createactor_wb_info.png",
                                       "createactor_ms_info.png", "createactor_ws_info.png"};

/// The number of characters of a text made only of Chinese characters; 0 for any other.
int ChineseLength(const std::string& utf8)
{
    int characters = 0;
    for (size_t at = 0; at < utf8.size(); at += 3, ++characters) {
        // The common Chinese characters, U+4E00 to U+9FFF, take three bytes, the first from E4 to E9.
        const auto lead = static_cast<uint8_t>(utf8[at]);
        if (lead < 0xe4 || lead > 0xe9 || at + 3 > utf8.size())
            return 0;
    }
    return characters;
}

/// A new player on the server where the account has no lord, at the end of the opening story.
class CreateActor : public Journey {
protected:
    /// Logs in where the player has no lord and taps through the opening story to its end.
    Result OpenCreation()
    {
        if (auto begun = BeginStory(); !begun)
            return begun;
        for (int tap = 0; tap < kTapsThroughTheStory && !IsOpen(WndId::CreateActor); ++tap)
            TapOn();
        if (!IsOpen(WndId::CreateActor))
            return AssertionFailure() << "the window did not open";
        // The cover darkens the screen and lifts again before the window takes touches.
        return WaitUntil([] { return COpeningDirector::Current() == nullptr; }, 3) << " (the story stays)";
    }

    Result BeginStory()
    {
        if (auto in = LogIn(server::Realm::Newcomers); !in)
            return in;
        if (g_SceneSocketSink.GetConnectStateID() != SceneLinkState::CreatingLord)
            return AssertionFailure() << "the server did not ask for a lord";
        return WaitUntil([] { return COpeningDirector::Current() != nullptr; }) << " (no story)";
    }

    /// Taps where the last tap was not, so that no two make a double click.
    void TapOn()
    {
        TapAt(m_nextTap);
        m_nextTap = m_nextTap == kAnywhere ? kElsewhere : kAnywhere;
    }

    Wnd& Window() { return *FindWnd<Wnd>(WndId::CreateActor); }
    /// What the name box holds, in UTF-8.
    std::string Name() { return ToUtf8(Window().GetText(Wnd::kName)); }

    Result Still()
    {
        return WaitUntil([this] { return !Window().IsMoving(); }, 2);
    }

    void Swipe(float by)
    {
        Drag(engine::Point{512, 400}, engine::Point{512 + by, 400});
        ASSERT_TRUE(Still());
        Wait(1);
    }

    /// The centre figure, as the screen shows it: its bright picture and its note.
    int CentreFigure() const
    {
        const auto pictures = Pictures(WndId::CreateActor);
        int shown = 0;
        for (int figure = 1; figure <= 4; ++figure) {
            const bool bright = std::ranges::count(pictures, kFigureFiles[figure]) == 1;
            const bool noted = std::ranges::count(pictures, kInfoFrames[figure]) == 1;
            if (bright && noted)
                shown = shown == 0 ? figure : -1;
        }
        return shown;
    }

    /// Backspaces the name box empty and types into it.
    void TypeName(std::string_view utf8)
    {
        Tap({WndId::CreateActor, Wnd::kName});
        for (int key = 0; key < 30 && !Name().empty(); ++key) {
            engine::textInput().deleteBackward();
            Step();
        }
        ASSERT_EQ(Name(), "");
        Type({WndId::CreateActor, Wnd::kName}, utf8);
    }

    std::vector<Buffer> Creations() const
    {
        std::vector<Buffer> sent;
        std::ranges::copy_if(Sent(), std::back_inserter(sent), [](const Buffer& message) {
            return message.size() >= 2 && message[0] == MainId::Login && message[1] == LoginMsg::CreateLord;
        });
        return sent;
    }

    static bool Waiting() { return CTransitionLayer::Running() != nullptr; }

private:
    static constexpr int kTapsThroughTheStory = 60;
    static constexpr engine::Point kAnywhere{300, 500};
    static constexpr engine::Point kElsewhere{700, 200};
    engine::Point m_nextTap = kAnywhere;
};

TEST_F(CreateActor, APlayerSwipesToAFigureChoosesACountryTypesANameAndEntersTheCity)
{
    ASSERT_TRUE(OpenCreation());
    EXPECT_EQ(CentreFigure(), 1);
    EXPECT_THAT(Pictures(WndId::CreateActor), Contains("createactor_bravewarrior.png"));
    const std::string offered = Text({WndId::CreateActor, Wnd::kName});
    EXPECT_GE(ToGbk(offered).size(), 4u) << "a surname and a given name";
    // Beyond the right edge the male schemer shows only his shadow, until the row first moves.
    constexpr const char* kWaitingDark = "windows/createactor/createactor_ms_black.png";
    EXPECT_THAT(Pictures(WndId::CreateActor),
                AllOf(Not(Contains(kWaitingDark)), Contains("createactor_ms_shadow.png")));

    // Two swipes to the left bring the male schemer to the middle; a third is refused.
    Swipe(-300);
    EXPECT_EQ(CentreFigure(), 4);
    EXPECT_THAT(Pictures(WndId::CreateActor), Contains(kWaitingDark));
    EXPECT_NE(Text({WndId::CreateActor, Wnd::kName}), "") << "a name for the new sex";
    Swipe(-300);
    Swipe(-300);
    EXPECT_EQ(CentreFigure(), 3);
    EXPECT_THAT(Pictures(WndId::CreateActor), Contains("createactor_schemer.png"));

    Tap({WndId::CreateActor, Wnd::kCountries, Wnd::kShu});
    TypeName("林清远");
    Tap({WndId::CreateActor, Wnd::kCreate});

    ASSERT_THAT(Creations(), SizeIs(1));
    Buffer name(21, 0);
    std::ranges::copy(ToGbk("林清远"), name.begin());
    EXPECT_EQ(Creations().front(), Pack(Hex("01 3f"), name, Hex("03 00 00 00  01 00 00 00  02 00 00 00  02 00 00 00")));

    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::InGame);
    ASSERT_NE(GetServer().FindLord(ToGbk("林清远")), nullptr);
    EXPECT_EQ(GetServer().FindLord(ToGbk("林清远"))->identity.country, 2);
}

TEST_F(CreateActor, AShortSwipeOrOneWhileTheFiguresMoveChangesNothing)
{
    ASSERT_TRUE(OpenCreation());
    Swipe(100);
    EXPECT_EQ(CentreFigure(), 1);

    Drag(engine::Point{512, 400}, engine::Point{812, 400});
    ASSERT_TRUE(Window().IsMoving());
    Drag(engine::Point{512, 400}, engine::Point{812, 400});
    ASSERT_TRUE(Still());
    Wait(1);
    EXPECT_EQ(CentreFigure(), 2);
    EXPECT_EQ(Window().GetSex(), 2);
    EXPECT_EQ(Window().GetClass(), 1);

    // The female warrior is the end of the row.
    Swipe(300);
    EXPECT_EQ(CentreFigure(), 2);
}

TEST_F(CreateActor, ABadOrTakenNameIsRefusedWithAReasonAndTheServersSuggestion)
{
    ASSERT_TRUE(OpenCreation());
    GetServer().CreateLord({.name = ToGbk("顾长风")});

    // The creation waits under an overlay, which the load finish of kind 16 for window 0 lifts.
    MuteServer();
    Tap({WndId::CreateActor, Wnd::kCreate});
    ASSERT_TRUE(Waiting());
    Push(Hex("06 03  10 00  00 00"));
    EXPECT_FALSE(Waiting());
    MuteServer(false);

    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& refused : {Case{"顾长风", "该名字已被使用"}, Case{"顾 长风", "该名字不可用"}}) {
        TypeName(refused.name);
        Tap({WndId::CreateActor, Wnd::kCreate});
        EXPECT_TRUE(WaitForText(refused.reason)) << refused.name;
        EXPECT_FALSE(Waiting()) << "the overlay is lifted";
        EXPECT_EQ(Text({WndId::CreateActor, Wnd::kName}), "沈凌云") << "the server's suggestion";
        EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::CreatingLord);
    }

    // The suggestion is taken as it stands.
    Tap({WndId::CreateActor, Wnd::kCreate});
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    EXPECT_NE(GetServer().FindLord(ToGbk("沈凌云")), nullptr);
}

TEST_F(CreateActor, ANameWithAnUnwantedWordIsStoppedBeforeItIsSent)
{
    OverlayAsset("scp/badwords.txt", "混蛋\n");
    ASSERT_TRUE(OpenCreation());
    g_CReadBadWords.ReadWords();

    TypeName("混蛋");
    Tap({WndId::CreateActor, Wnd::kCreate});
    EXPECT_TRUE(WaitForText("名字含有不能使用的字词"));
    EXPECT_THAT(Creations(), IsEmpty());
    EXPECT_FALSE(Waiting());

    // An empty name is not sent either.
    TypeName("");
    Tap({WndId::CreateActor, Wnd::kCreate});
    EXPECT_THAT(Creations(), IsEmpty());
}

TEST_F(CreateActor, TheDiceGiveANewNameAndTheRandomBannerOneOfTheThreeCountries)
{
    ASSERT_TRUE(OpenCreation());
    EXPECT_THAT(Window().GetCountry(), AllOf(Ge(1), Le(3)));

    std::set<std::string> names;
    for (int roll = 0; roll < 5; ++roll) {
        Tap({WndId::CreateActor, Wnd::kRandomName});
        names.insert(Text({WndId::CreateActor, Wnd::kName}));
    }
    EXPECT_GE(names.size(), 2u);
    EXPECT_THAT(names, Each(ResultOf(ChineseLength, AllOf(Ge(2), Le(4))))) << "a surname and a given name";

    // The banner that is chosen glows, and only that one.
    const std::pair<int, const char*> kBanners[] = {
        {Wnd::kWei, "wei"}, {Wnd::kShu, "shu"}, {Wnd::kWu, "wu"}, {Wnd::kRandomCountry, "random"}};
    for (const int country : {Wnd::kWu, Wnd::kShu, Wnd::kWei}) {
        Tap({WndId::CreateActor, Wnd::kCountries, country});
        EXPECT_EQ(Window().GetCountry(), country) << "the radios' ids are the countries";
        for (const auto& [banner, name] : kBanners)
            EXPECT_EQ(Picture({WndId::CreateActor, Wnd::kCountries, banner}),
                      Format("windows/createactor/country_%s%s.png", name, banner == country ? "_on" : ""));
    }
    std::set<int> drawn;
    for (int draw = 0; draw < 12; ++draw) {
        Tap({WndId::CreateActor, Wnd::kCountries, Wnd::kWei});
        Tap({WndId::CreateActor, Wnd::kCountries, Wnd::kRandomCountry});
        drawn.insert(Window().GetCountry());
    }
    EXPECT_THAT(drawn, Each(AllOf(Ge(1), Le(3))));
    EXPECT_GE(drawn.size(), 2u);
}

TEST_F(CreateActor, TheNameBoxTakesNoTypingUntilTheStoryHasEndedAndTheCoverHasLifted)
{
    ASSERT_TRUE(BeginStory());
    // The window waits hidden while the story is told, with its name box shut.
    ASSERT_NE(FindWnd<Wnd>(WndId::CreateActor), nullptr);
    EXPECT_FALSE(IsOpen(WndId::CreateActor));
    EXPECT_FALSE(Window().Find<XEditBox>(Wnd::kName)->IsEnabled());
    const std::string offered = Name();

    for (int tap = 0; tap < 60 && !COpeningDirector::Current()->IsOver(); ++tap)
        TapOn();
    ASSERT_TRUE(COpeningDirector::Current()->IsOver());
    EXPECT_TRUE(Find<XEditBox>({WndId::CreateActor, Wnd::kName})->IsEnabled());
    Wait(0.6);
    EXPECT_THAT(Pictures(WndId::CreateActor), Contains("createactor_bravewarrior.png"));

    // While the cover is on, the story's layer still takes every touch.
    Drag(engine::Point{512, 400}, engine::Point{812, 400});
    EXPECT_FALSE(Window().IsMoving());
    TapAt(CenterOf({WndId::CreateActor, Wnd::kName}));
    GetPlayer().Type("甲");
    EXPECT_EQ(Name(), offered);

    ASSERT_TRUE(WaitUntil([] { return COpeningDirector::Current() == nullptr; }, 3));
    Type({WndId::CreateActor, Wnd::kName}, "甲");
    EXPECT_EQ(Text({WndId::CreateActor, Wnd::kName}), offered + "甲");
    Swipe(300);
    EXPECT_EQ(CentreFigure(), 2);
}

} // namespace
