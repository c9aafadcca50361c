/*
 * Takes an amount of silver from the player and sends it with the area's id to the scene. The
 * SetArea event has to arrive before the player confirms, since it supplies the id that OnConfirm
 * sends. Nothing here closes the window after sending; the Result event only turns the server's
 * code into a floating message.
 */
#include "windows/city/AreaDevelopWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "protocol/Areas.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "wndevents/Area.h"
#include "world/Lord.h"

#include <algorithm>
#include <cstdint>

bool CAreaDevelopWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return parent && Build(builder, parent, definition) && CoverScreen(kBackground) && BindClose(kClose)
           && BindClose(kCancel) && BindClick(kMaximum, [this] { OnMaximum(); })
           && BindClick(kConfirm, [this] { OnConfirm(); });
}

int CAreaDevelopWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == AreaDevelopEvent::SetArea)
        m_areaId = arg.First();
    else if (event == AreaDevelopEvent::Result)
        ShowFloatMsg(ResultFloatMsg(arg.Payload()));
    return 1;
}

int CAreaDevelopWnd::MaximumAmount(int silver, int level)
{
    // The product is taken in 64 bits because a high level times 10000 could overflow an int; the
    // smaller value is at most the silver held, so it fits again. With 500000 silver at level 30
    // the result is 300000; with 200000 silver it is 200000.
    return static_cast<int>(std::min<int64_t>(silver, int64_t{level} * kSilverPerLevel));
}

int CAreaDevelopWnd::ResultFloatMsg(Bytes result)
{
    // The code is the second of the result's numbers.
    const auto fields = DecodeLeadingRows<int32_t>(result);
    // A result with fewer than two numbers is read as code 0.
    switch (fields.size() >= 2 ? fields[1] : 0) {
    case DevelopCode::Done:
        return FloatMsgId::DevelopDone;
    case DevelopCode::NotEnoughSilver:
        return FloatMsgId::DevelopNotEnoughSilver;
    case DevelopCode::OverLimit:
        return FloatMsgId::DevelopOverLimit;
    case DevelopCode::NotOwnArea:
        return FloatMsgId::DevelopNotOwnArea;
    default:
        return FloatMsgId::DevelopFailed;
    }
}

std::optional<uint32_t> CAreaDevelopWnd::AmountToSend(std::string_view typed)
{
    // As a word on the wire a negative amount would be a huge one.
    const int32_t amount = ParseInt(typed);
    if (amount < 1)
        return std::nullopt;
    return static_cast<uint32_t>(amount);
}

void CAreaDevelopWnd::OnMaximum()
{
    SetText(kAmount,
            Format("%d", MaximumAmount(LordProp(en_Creature_PropID_HoldSilver), LordProp(en_Creature_PropID_Level))));
}

void CAreaDevelopWnd::OnConfirm()
{
    // The typed amount is not held against MaximumAmount here; the server's result has codes for
    // too much and for too little silver.
    if (const auto amount = AmountToSend(GetText(kAmount)))
        SendToScene(MainId::Area, AreaMsg::Develop, static_cast<uint32_t>(m_areaId), *amount);
}
