#pragma once

#include "protocol/Messages.h"
#include "protocol/Wire.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// The short ways to talk to the servers. Binary fields go out with the width of their C++ type.
// Without a link nothing is sent.

namespace SendDetail {

void Request(int request, std::initializer_list<std::string> values);
bool ToScene(Bytes message);
bool ToLogin(Bytes message);

template <class T>
std::string ValueText(const T& value)
{
    if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(std::string_view(value));
    else
        return std::to_string(+value);
}

} // namespace SendDetail

/// An interact request whose values (numbers or texts) are numbered from 1:
/// `SendRequest(Request::AskReport, 1, 7)` sends "14?1=1&2=7".
template <class... Values>
void SendRequest(int request, Values... values)
{
    SendDetail::Request(request, {SendDetail::ValueText(values)...});
}

/// A binary message to the scene server: `SendToScene(MainId::Area, AreaMsg::Enter, areaId)`.
template <class... Fields>
bool SendToScene(MainId::Id mainId, uint8_t subId, Fields... fields)
{
    return SendDetail::ToScene(Pack(SMessageHead{mainId, subId}, fields...));
}

/// A command of the lord; `commandId` is the full 16-bit id (0x1000 plus the action's number).
template <class... Fields>
bool SendCommand(uint16_t commandId, Fields... fields)
{
    return SendToScene(MainId::Thing, ThingMsg::Command, commandId, fields...);
}

/// A message to the login server; the records are in "protocol/Login.h".
template <class... Fields>
bool SendToLogin(LoginMsg::Id subId, Fields... fields)
{
    return SendDetail::ToLogin(Pack(SMessageHead{MainId::Login, subId}, fields...));
}
