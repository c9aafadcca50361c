#include "ui/markup/HtmlParser.h"

#include <algorithm>

namespace {

constexpr int kMaxDepth = 100;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLower(char letter)
{
    return letter >= 'a' ? letter : static_cast<char>(letter - 'A' + 'a');
}

bool IsEmptyElement(std::string_view name)
{
    return name == "img" || name == "br" || name == "window";
}

} // namespace

std::unique_ptr<CHtmlNode> CHtmlParser::Parse(std::string_view text)
{
    m_rest = text;
    SkipBlank();
    auto root = std::make_unique<CHtmlNode>();
    if (!ParseNode(*root, 0))
        return nullptr;
    return root;
}

/// Steps over the expected text if the cursor stands on it.
bool CHtmlParser::Take(std::string_view expected)
{
    if (!m_rest.starts_with(expected))
        return false;
    m_rest.remove_prefix(expected.size());
    return true;
}

/// Answers whether there was any white space.
bool CHtmlParser::SkipBlank()
{
    const size_t blanks = std::min(m_rest.find_first_not_of(kMarkupBlanks), m_rest.size());
    m_rest.remove_prefix(blanks);
    return blanks > 0;
}

bool CHtmlParser::PickName(std::string& name)
{
    name.clear();
    for (; !m_rest.empty() && IsLetter(m_rest.front()); m_rest.remove_prefix(1))
        name += ToLower(m_rest.front());
    return !name.empty();
}

bool CHtmlParser::PickValue(std::string_view& value)
{
    if (!Take("=\""))
        return false;
    value = m_rest.substr(0, m_rest.find('"'));
    m_rest.remove_prefix(value.size());
    return Take("\"");
}

bool CHtmlParser::ParseNode(CHtmlNode& node, int depth)
{
    std::string name;
    if (depth >= kMaxDepth || !Take("<") || !PickName(name))
        return false;
    node.SetName(name);
    return IsEmptyElement(name) ? ParseNonregularNode(node) : ParseRegularNode(node, depth);
}

/// Reads the rest of a start tag: its attributes and the closing ">".
bool CHtmlParser::ParseNonregularNode(CHtmlNode& node)
{
    SkipBlank();
    while (!Take(">")) {
        std::string name;
        std::string_view value;
        if (!PickName(name) || !PickValue(value) || !node.AddAttribute(name, value))
            return false;
        if (!SkipBlank() && !m_rest.starts_with('>'))
            return false;
    }
    return true;
}

bool CHtmlParser::ParseRegularNode(CHtmlNode& node, int depth)
{
    if (!ParseNonregularNode(node))
        return false;

    std::string content;
    while (!Take("</")) {
        if (m_rest.empty())
            return false;
        if (m_rest.front() == '<') {
            auto child = std::make_unique<CHtmlNode>();
            if (!ParseNode(*child, depth + 1))
                return false;
            node.AddChild(std::move(child));
            content += "<>";
        } else {
            content += m_rest.front();
            m_rest.remove_prefix(1);
        }
    }
    node.SetContent(std::move(content));

    std::string endName;
    return PickName(endName) && endName == node.GetName() && Take(">");
}
