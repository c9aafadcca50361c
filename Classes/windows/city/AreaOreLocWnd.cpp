/*
 * Shows a free ore location and sends the request to pillage it. SetLocation stores the ids that
 * OnPillage sends later; Details fills the labels and makes the window visible, or closes it when
 * the payload does not decode.
 */
#include "windows/city/AreaOreLocWnd.h"

#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Areas.h"
#include "protocol/Request.h"
#include "wndevents/Area.h"

namespace {

// Indexed by kind minus Copper, so the order must follow the OreKind values from Copper to Gold.
constexpr const char* kOrePictures[] = {
    "windows/areamap/area_copperore.png",
    "windows/areamap/area_silverore.png",
    "windows/areamap/area_goldore.png",
};
constexpr engine::Point kOrePlace{40, 40};

} // namespace

bool CAreaOreLocWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return parent && Build(builder, parent, definition) && CoverScreen(kBackground) && BindClose(kClose)
           && BindClick(kPillage, [this] { OnPillage(); });
}

std::string_view CAreaOreLocWnd::OrePicture(int kind)
{
    // The range test keeps the index inside the table; Copper gives entry 0.
    return kind >= OreKind::Copper && kind <= OreKind::Gold ? kOrePictures[kind - OreKind::Copper] : std::string_view();
}

int CAreaOreLocWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == AreaLocationEvent::SetLocation) {
        m_areaId = arg.First();
        m_locationId = arg.Second();
        return 1;
    }
    // Other events are ignored but still answered with 1, as on every path of this method.
    if (event != AreaLocationEvent::Details)
        return 1;
    const auto ore = Decode<SAreaOreLocDetail>(arg.Payload());
    if (!ore) {
        DoExit();
        return 1;
    }
    SetText(kName, ore->info.name.Text());
    // The picture of the ore shown before goes first, whatever this one is.
    const std::string_view picture = OrePicture(ore->kind);
    // An unknown kind passes null, and the place is set only when SetPicture hands back a sprite.
    if (engine::Sprite* shown = SetPicture(kPicture, picture.empty() ? nullptr : engine::Sprite::fromPicture(picture)))
        shown->setPosition(kOrePlace);
    SetText(kOutput, Format("%d/小时"_gbk, ore->info.outputPerHour));
    setVisible(true);
    return 1;
}

void CAreaOreLocWnd::OnPillage()
{
    SendRequest(Request::Pillage, m_areaId, m_locationId);
}
