#pragma once

#include "ui/markup/HtmlNode.h"

inline constexpr std::string_view kMarkupBlanks = " \t\n\v\f\r";

/// Reads a small HTML-like markup: lower-cased names of letters only, double-quoted attributes, and no
/// entities, comments or self-closing tags. "img", "br" and "window" have neither content nor end tag.
class CHtmlParser {
public:
    /// The tree of the text's first element; null on any syntax error or absurdly deep nesting.
    std::unique_ptr<CHtmlNode> Parse(std::string_view text);

private:
    bool Take(std::string_view expected);
    bool SkipBlank();
    bool PickName(std::string& name);
    bool PickValue(std::string_view& value);
    bool ParseNode(CHtmlNode& node, int depth);
    bool ParseNonregularNode(CHtmlNode& node);
    bool ParseRegularNode(CHtmlNode& node, int depth);

    std::string_view m_rest; ///< The text that has not been read yet.
};
