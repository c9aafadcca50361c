/*
 * Shows the details of one map area and lets the lord enter its map or ask to move in. Two events
 * feed it: SetArea stores the area and country, and Info brings the figures that ShowArea writes
 * to the controls. SetArea should come first, since the city picture is chosen by the stored
 * country and not by the Info payload. Both buttons do nothing until an area has been shown.
 * Looking closes the window at once, whereas moving in leaves it open until the result event
 * arrives.
 */
#include "windows/city/SeeAboutAreaWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "wndevents/Area.h"
#include "wndevents/Feedback.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

namespace {

// The position is the country number, so the order matters: 0 is the neutral city, followed by
// Wei, Shu and Wu.
constexpr const char* kCityPictures[] = {
    "windows/worldmap/worldmap_neutrality_city.png",
    "windows/worldmap/worldmap_wei_city.png",
    "windows/worldmap/worldmap_shu_city.png",
    "windows/worldmap/worldmap_wu_city.png",
};
constexpr float kCityScale = 0.75f;
constexpr engine::Point kCityPlace{365, 380};

std::string_view LandWord(int32_t kind)
{
    switch (kind) {
    case AreaLand::Barren:
        return "贫瘠"_gbk;
    case AreaLand::Ordinary:
        return "普通"_gbk;
    case AreaLand::Rich:
        return "富饶"_gbk;
    default:
        return "未知"_gbk;
    }
}

} // namespace

bool CSeeAboutAreaWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return parent && Build(builder, parent, definition) && CoverScreen(kBackground) && BindClose(kClose)
           && BindClick(kLookAt, [this] { OnLookAt(); }) && BindClick(kMoveIn, [this] { OnMoveIn(); });
}

int CSeeAboutAreaWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case AreaInfoEvent::SetArea:
        // Just remembers the values; nothing on screen changes until Info arrives.
        m_givenArea = arg.First();
        m_givenCountry = arg.Second();
        return 1;
    case AreaInfoEvent::Info: {
        const auto info = Decode<SAreaInfoContext>(arg.Payload());
        // A payload that does not decode returns 0 and leaves the area shown before untouched.
        if (!info)
            return 0;
        ShowArea(*info);
        return 1;
    }
    case AreaInfoEvent::MoveInResult: {
        const auto result = Decode<SMoveInAreaResult>(arg.Payload());
        if (!result)
            return 0;
        OnMoveInResult(*result);
        return 1;
    }
    default:
        return 1;
    }
}

std::string_view CSeeAboutAreaWnd::CityPicture(int country)
{
    // Numbers outside 0 to 3, including the initial -1, give an empty view. std::ssize is signed,
    // so the comparison with an int does not turn negative values into large ones.
    return country >= 0 && country < std::ssize(kCityPictures) ? kCityPictures[country] : std::string_view();
}

int CSeeAboutAreaWnd::MoveInFloatMsg(int32_t code)
{
    switch (code) {
    case MoveInCode::CityTooLow:
        return FloatMsgId::MoveInLevelTooLow;
    case MoveInCode::AreaFull:
        return FloatMsgId::MoveInAreaFull;
    case MoveInCode::OtherCountry:
        return FloatMsgId::MoveInOtherCountry;
    case MoveInCode::AlreadyThere:
        return FloatMsgId::MoveInAlreadyThere;
    case MoveInCode::CoolingDown:
        return FloatMsgId::MoveInCoolingDown;
    case MoveInCode::AreaLocked:
        return FloatMsgId::MoveInAreaLocked;
    case MoveInCode::NoSuchArea:
        return FloatMsgId::MoveInNoSuchArea;
    default:
        // Codes without a case of their own share the general failure message. Code 0 means
        // success and is dealt with in OnMoveInResult before this is called.
        return FloatMsgId::MoveInFailed;
    }
}

void CSeeAboutAreaWnd::ShowArea(const SAreaInfoContext& info)
{
    m_shownArea = info.areaId;
    g_AreaDate.areaId = info.areaId;

    // In the lord's own area the move-in button changes its text and is switched off.
    const bool ownArea = LordProp(en_Creature_PropID_AreaID) == info.areaId;
    SetText(kMoveIn, ownArea ? "开发"_gbk : "迁入"_gbk);
    SetButtonOn(kMoveIn, !ownArea);

    // Info can arrive more than once, so the previous picture is removed first. The reference is
    // weak because the window owns the picture as its child, and it is cleared so that a country
    // without a picture leaves none behind.
    if (engine::Node* old = m_cityPicture.get())
        removeChild(old);
    m_cityPicture = {};
    const std::string_view picture = CityPicture(m_givenCountry);
    if (auto city = picture.empty() ? engine::Ref<engine::Sprite>() : engine::Sprite::fromPicture(picture)) {
        city->setScale(kCityScale);
        city->setPosition(kCityPlace);
        addChild(city);
        m_cityPicture = engine::WeakRef<engine::Node>(city.get());
    }

    SetText(kName, info.name.Text());
    SetText(kCityLevel, Format("主城达到%d级"_gbk, info.cityLevel));
    SetText(kFigureA, Format("%d", info.figureA));
    // The doubled percent sign prints a single one: 15 becomes "15%".
    SetText(kPercentB, Format("%d%%", info.percentB));
    SetText(kLand, LandWord(info.landKind));
    SetText(kPercentC, Format("%d%%", info.percentC));
}

void CSeeAboutAreaWnd::OnMoveInResult(const SMoveInAreaResult& result)
{
    if (result.code == 0)
        g_GlobalClient.RunAnimation(AnimationEvent::MoveSuccess);
    else
        ShowFloatMsg(MoveInFloatMsg(result.code));
    // The window closes after a failure as well; the animation or the floating message is what
    // tells the player the outcome.
    DoExit();
}

void CSeeAboutAreaWnd::OnMoveIn()
{
    // Reads the lord's area again at the click, as it may have changed since ShowArea set the
    // button.
    if (m_shownArea < 0 || LordProp(en_Creature_PropID_AreaID) == m_shownArea)
        return;
    SendToScene(MainId::Area, AreaMsg::MoveIn, uint32_t(m_givenArea));
}

void CSeeAboutAreaWnd::OnLookAt()
{
    // -1 means that no area has been shown yet; without this check it would be sent as a huge
    // unsigned number.
    if (m_shownArea < 0)
        return;
    SendToScene(MainId::Area, AreaMsg::Enter, uint32_t(m_shownArea));
    DoExit();
}
