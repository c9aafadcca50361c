/// The global client's small services. Its managers and its start are in core/startup.

#include "core/GlobalClient.h"

#include "IConfigDataCenter.h"
#include "IEventServer.h"
#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "wndevents/Feedback.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Drops the event when there is no window manager, so the callers need no check of their own.
void Tell(IWndMgr* windows, unsigned windowId, unsigned event, const WndArg& arg = {})
{
    if (windows)
        windows->OnEvent(windowId, event, arg);
}

void FireSceneAction(IEventServer* events, EventId id)
{
    if (events)
        events->FireAction({}, id, en_Src_Type_ID_Scene, {});
}

} // namespace

void CGlobalClient::FloatMsg(int type, std::string_view text, int repeats)
{
    // Each kind goes to its own window or event, and a kind not listed here shows nothing. The
    // repeats count for the rolling line alone.
    if (type == FloatMsgType::Rising)
        Tell(GetWndMgr(), WndId::ActionFloatMsg, FloatMsgEvent::ShowText, WndArg::OfText(text));
    else if (type == FloatMsgType::RollLine)
        Tell(GetWndMgr(), WndId::RollMsg, RollMsgEvent::ShowText, WndArg::OfText(text, repeats));
    else if (type == FloatMsgType::Award)
        Tell(GetWndMgr(), WndId::ActionFloatMsg, FloatMsgEvent::ShowAward, WndArg::OfText(text));
}

void CGlobalClient::FloatMsg(int type, int id)
{
    // Only the rising kind can be shown by id; an unknown id gives an empty text and shows
    // nothing.
    if (const std::string text = GetFloatMsgByID(id); !text.empty() && type == FloatMsgType::Rising)
        FloatMsg(type, text);
}

void CGlobalClient::RunAnimation(int animation)
{
    Tell(GetWndMgr(), WndId::Animation, animation);
}

void CGlobalClient::FireEventStarShamLoadLayer()
{
    FireSceneAction(GetEventServer(), ClientAction::ShamLoadStart);
}

void CGlobalClient::FireEventStopShamLoadLayer()
{
    FireSceneAction(GetEventServer(), ClientAction::ShamLoadStop);
}

XDesktop* CGlobalClient::GetDeskTop(engine::Scene* scene)
{
    return GetWndMgr() ? GetWndMgr()->GetDesktop(scene) : nullptr;
}

bool CGlobalClient::PushSceneToCache(engine::Scene* scene)
{
    return GetWndMgr() && GetWndMgr()->PushSceneToCache(scene);
}

bool CGlobalClient::PopSceneFromCache(engine::Scene* scene)
{
    return GetWndMgr() && GetWndMgr()->PopSceneFromCache(scene);
}

bool CGlobalClient::ReorderWnd(int windowId)
{
    const engine::Scene* scene = engine::director().runningScene();
    engine::Node* desktop = scene ? scene->childByTag(en_NodeIdentify_Desktop) : nullptr;
    engine::Node* window = desktop ? desktop->childByTag(windowId) : nullptr;
    // The window gets the z-order it already has. The call is made for its place among siblings of
    // equal order, not to change its layer.
    if (window)
        desktop->reorderChild(window, window->zOrder());
    return window != nullptr;
}

std::string_view CGlobalClient::GetPictureName(int imageId)
{
    const IConfigDataCenter* tables = GetConfigDataCenter();
    const SImgIDMapFileName* image = tables ? tables->GetImgIDMapFileName(imageId) : nullptr;
    // The view does not own its characters, so it must not be kept longer than the table's record.
    return image ? std::string_view(image->fileName) : std::string_view();
}

engine::Ref<engine::Sprite> CGlobalClient::GetSprite(int imageId)
{
    return GetSprite(GetPictureName(imageId));
}

engine::Ref<engine::Sprite> CGlobalClient::GetSprite(std::string_view name)
{
    // An image id without a table entry arrives here as an empty name and so ends as a null
    // sprite.
    return name.empty() ? nullptr : engine::Sprite::fromPicture(name);
}

engine::Ref<engine::Sprite> CGlobalClient::GetHeroFullBodySprite(int imageId)
{
    const auto sprite = GetSprite(imageId);
    // The integer id picks the lookup by number, so the attribute is compared as a value and not
    // as text.
    const TiXmlElement* row = XmlTable("scp/herobodyanchor.xml").GetNodeByProp("id", imageId);
    if (!sprite || !row)
        return nullptr;

    const engine::Size size = sprite->contentSize();
    // Without a "pos" attribute the feet are taken to be at the middle of the lower edge. A "pos"
    // with only one number changes x and leaves y at 0.
    engine::Point feet{size.width / 2, 0};
    if (const char* position = row->Attribute("pos"))
        std::sscanf(position, "%f,%f", &feet.x, &feet.y);
    // The anchor is a fraction of the sprite's size: feet at 50,20 in a sprite of 200 by 400 give
    // 0.25 and 0.05.
    sprite->setAnchor({feet.x / size.width, feet.y / size.height});
    return sprite;
}

engine::Ref<engine::Node> CGlobalClient::GetRepeateSpriteNode(std::string_view name, int width)
{
    const auto pattern = GetSprite(name);
    const int step = pattern ? static_cast<int>(pattern->contentSize().width) : 0;
    // The step is cut to a whole number, so a picture narrower than 1 becomes 0 and must stop
    // here, before the division below. A width with no room for one copy gives null, not an empty
    // node.
    if (step <= 0 || width < step)
        return nullptr;

    auto strip = engine::make<engine::Node>();
    // A width of 100 with a step of 30 makes three copies, at 0, 30 and 60, and leaves the last 10
    // uncovered.
    for (int index = 0; index < width / step; ++index) {
        const auto copy = engine::make<engine::Sprite>(pattern->frame());
        copy->setAnchor({0, 0});
        copy->setPositionX(static_cast<float>(index * step));
        strip->addChild(copy);
    }
    return strip;
}

engine::Ref<engine::Sprite> CGlobalClient::SnapshotScreen(engine::Node* node)
{
    if (!node)
        return nullptr;
    // The canvas is as large as the visible screen, so whatever the node draws outside that is not
    // in the picture.
    const auto canvas = engine::make<engine::RenderTexture>(engine::director().visibleSize());
    canvas->render(*node);
    auto snapshot = engine::make<engine::Sprite>(canvas->texture());
    snapshot->setAnchor({0, 0});
    return snapshot;
}

engine::Size CGlobalClient::GetFontSize(std::string_view gbk, std::string_view font, int size)
{
    return font.empty() || size <= 0 ? engine::Size() : engine::Label::measure(ToUtf8(gbk), static_cast<float>(size));
}

std::string CGlobalClient::GetTimeFormatStr(int value, int format)
{
    if (format > ClockFormat::MinutesFromSeconds)
        return {};
    // The two millisecond formats have the lower numbers, so one comparison tells them from those
    // in seconds. 3725000 milliseconds become 3725 seconds.
    const int seconds = format <= ClockFormat::MinutesFromMillis ? value / 1000 : value;
    // Minutes wrap at 60 and the hours are not shown: 3725 seconds give 02:05 here and 01:02:05 in
    // the long form.
    if (format == ClockFormat::MinutesFromMillis || format == ClockFormat::MinutesFromSeconds)
        return Format("%02d:%02d", seconds / 60 % 60, seconds % 60);
    return Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

engine::Color CGlobalClient::GetColorByIndex(int quality)
{
    static constexpr engine::Color kColors[] = {
        {0, 0, 0}, {63, 232, 18}, {1, 133, 255}, {126, 1, 254}, {255, 108, 0}, {255, 0, 0}, {0, 0, 0}, {255, 255, 255},
    };
    // Index 0, a negative one and one past the table all give the first colour, black.
    return kColors[quality > 0 && quality < std::ssize(kColors) ? quality : 0];
}

std::string_view CGlobalClient::GetCountryName(int country)
{
    switch (country) {
    case CountryId::Wei:
        return "魏国"_gbk;
    case CountryId::Shu:
        return "蜀国"_gbk;
    case CountryId::Wu:
        return "吴国"_gbk;
    default:
        return {};
    }
}

std::string_view CGlobalClient::GetCountryIcon(int country)
{
    switch (country) {
    case CountryId::Wei:
        return "common/country_wei_icon.png";
    case CountryId::Shu:
        return "common/country_shu_icon.png";
    case CountryId::Wu:
        return "common/country_wu_icon.png";
    default:
        return {};
    }
}

bool CGlobalClient::A_DataGetBit(int value, int bit)
{
    // Bit 30 is the highest one that can be asked for; the sign bit, 31, reads as false. The value
    // 5 has bits 0 and 2 set, so bit 2 gives true and bit 1 false.
    return bit >= 0 && bit <= 30 && (value >> bit & 1) != 0;
}

int CGlobalClient::GenerateRandomNum(int lowest, int highest)
{
    // Counted in 64 bits, since the span between two distant ints does not fit in an int.
    const int64_t choices = int64_t{highest} - lowest + 1;
    // From 3 to 5 there are 3 choices, and a random 7 leaves 1, which gives 4. Bounds in the wrong
    // order give the lowest, which also keeps the remainder from dividing by 0.
    return choices > 0 ? static_cast<int>(lowest + lrand48() % choices) : lowest;
}

void CGlobalClient::SeedRandomFromClock()
{
    const engine::Director& director = engine::director();
    srand48(director.seed() + static_cast<long>(director.time() * 1000));
}

double CGlobalClient::RandomFraction()
{
    return RandomFractionOf(lrand48());
}

double CGlobalClient::RandomFractionOf(long random)
{
    constexpr double kRange = 2147483648.0; // lrand48 gives 31 bits
    // The largest input, 2^31 - 1, still gives less than 1, and 2^30 gives exactly 0.5.
    return static_cast<double>(random) / kRange;
}

void CGlobalClient::SetTrainingSceneContext(Bytes context)
{
    // A payload that cannot be decoded leaves the earlier context in place.
    if (const auto scene = Decode<STrainingSceneContext>(context))
        m_trainingScene = *scene;
}

void CGlobalClient::GetAllTrainingScene(STrainingSceneContext* context) const
{
    if (context)
        *context = m_trainingScene;
}

void ShowFloatMsg(int id)
{
    g_GlobalClient.FloatMsg(FloatMsgType::Rising, id);
}

void ShowFloatMsg(std::string_view text)
{
    g_GlobalClient.FloatMsg(FloatMsgType::Rising, text);
}
