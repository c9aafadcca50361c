#pragma once

#include "ui/widgets/XLineItem.h"

#include <vector>

class TiXmlElement;

/// Where a chat line shows a player's VIP level. Any other number hides it.
namespace VipShowStyle {
enum : int { InFront = 0, Below = 1 };
}

/// One chat message as a row of runs, its XLineItem children, that wraps at a greatest width:
///
///     <msg><ch IsP="1">私聊</ch><S vip="3">sender</S><n>receiver</n>
///          <t fs="20" fc="255,0,0">text</t><img>02</img><lk url="14?1=5">link</lk></msg>
///
/// The line being filled lies at y 0, and pushes the earlier ones up. A text that passes the greatest width goes on
/// over as many lines as it needs.
class XLabelView : public XWindow {
public:
    static engine::Ref<XLabelView> Create() { return engine::make<XLabelView>(); }

    void SetLabelViewMaxWidth(int width) { m_maxWidth = width; }
    int GetLabelViewMaxWidth() const { return m_maxWidth; }
    void SetVIPShowStyle(int style) { m_vipStyle = style; }

    /// Lays a message out; call it once. Returns the channel in "【】", in GBK, or nothing if there is none.
    std::string parserText(std::string_view markup);
    void FormatRichText(std::string_view markup, int maxWidth);

    static engine::Ref<XLabel> CreateVipLabel(int level);
    /// The picture of an expression code from "01" to "26"; empty for any other.
    static std::string GetExpressionName(std::string_view code);
    /// Opens the pop-up for the player that a name run shows, unless that is the lord.
    static void OnClickName(XWindow* item);

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;

private:
    static std::string GetPlayerName();
    /// Splits a UTF-8 text before the first character that passes `room`; the tail is empty if none does.
    static std::pair<std::string_view, std::string_view> GetStrByLen(float room, std::string_view text, int fontSize);

    // The elements

    std::string AddChannel(const TiXmlElement* element);
    void AddTo(const TiXmlElement* channel);
    void AddName(const TiXmlElement* element);
    void AddText(const TiXmlElement* element);
    void AddLink(const TiXmlElement* element);
    void AddPicture(const TiXmlElement* element);

    // The layout

    /// Adds the run at the running x, and moves that on.
    void Place(XLineItem* run, float y = 0);
    bool Overflows(const XLineItem& run) const;
    void GrowLineStep(float height);
    void GrowLine(float height);
    void StartLine(float rise);
    enum class Spacing { Tight, Loose };
    void UpdateSize(Spacing spacing);
    int GetHeight() const { return static_cast<int>(contentSize().height); }
    void SetHeight(int height) { setContentSize({m_maxWidth, height}); }
    int GetItemWidth() const { return static_cast<int>(m_itemWidth); }
    void SetItemWidth(int x) { m_itemWidth = static_cast<float>(x); }

    int m_maxWidth = 640;
    int m_vipStyle = VipShowStyle::InFront;

    // Lengths are whole points.
    engine::WeakRef<XLineItem> m_lastRun;
    float m_itemWidth = 0;               ///< Where the next run starts.
    float m_lineStep = 0;                ///< The tallest run so far.
    std::vector<float> m_lineHeights{0}; ///< Of each line so far, from the first.
};
