#include "ui/markup/HtmlNode.h"

#include "core/text/Format.h"

bool CHtmlNode::AddAttribute(std::string_view name, std::string_view value)
{
    return m_attributes.emplace(name, value).second;
}

void CHtmlNode::SetAttribute(std::string_view name, std::string_view value)
{
    m_attributes[std::string(name)] = value;
}

void CHtmlNode::SetAttribute(std::string_view name, int value)
{
    SetAttribute(name, std::to_string(value));
}

bool CHtmlNode::GetAttribute(std::string_view name, std::string& value) const
{
    const auto found = m_attributes.find(name);
    const bool present = found != m_attributes.end();
    value = present ? found->second : std::string();
    return present;
}

bool CHtmlNode::GetAttribute(std::string_view name, int& value, int fallback) const
{
    std::string text;
    const bool present = GetAttribute(name, text);
    value = present ? ParseInt(text) : fallback;
    return present;
}
