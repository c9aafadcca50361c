#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One element of the tree that CHtmlParser builds.
class CHtmlNode {
public:
    using Children = std::vector<std::unique_ptr<CHtmlNode>>;

    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetName() const { return m_name; }

    /// The element's own characters, with "<>" in the place of each child element.
    void SetContent(std::string content) { m_content = std::move(content); }
    const std::string& GetContent() const { return m_content; }

    void AddChild(std::unique_ptr<CHtmlNode> child) { m_children.push_back(std::move(child)); }
    const Children& GetChildren() const { return m_children; }
    bool HasChildren() const { return !m_children.empty(); }

    /// False, changing nothing, when the attribute is already there.
    bool AddAttribute(std::string_view name, std::string_view value);
    void SetAttribute(std::string_view name, std::string_view value);
    void SetAttribute(std::string_view name, int value);

    /// An absent attribute gives false and an empty value.
    bool GetAttribute(std::string_view name, std::string& value) const;
    /// Reads the attribute's leading integer; an absent attribute gives false and the fallback.
    bool GetAttribute(std::string_view name, int& value, int fallback) const;

private:
    Children m_children;
    std::string m_name;
    std::string m_content;
    std::map<std::string, std::string, std::less<>> m_attributes;
};
