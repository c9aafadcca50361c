#pragma once

#include "ui/widgets/XLabel.h"

#include <vector>

/// Runs of differently styled text, set character by character and wrapped at the window's width.
///
/// Spaces and round brackets part the runs. A run is "size,red,green,blue,font|text", or a bare text in black.
class XColorLabel : public XWindow {
public:
    static engine::Ref<XColorLabel> Create() { return engine::make<XColorLabel>(); }

    WndType GetWindowType() const override { return WndType::ColorLabel; }

    /// Takes the GBK markup of a definition or a server.
    void SetMarkup(std::string_view markup);
    /// Adds the characters of the markup and lays them out.
    void analyzing();
    /// Adds a label in that style for each character of a UTF-8 text.
    void LabelIncise(const XLabel& style, std::string_view text);
    void addLabel(XLabel* label);
    void layout();

private:
    std::string m_markup;
    std::vector<engine::Ref<XLabel>> m_characters;
};
