#pragma once

#include "ui/XMainWnd.h"

#include <deque>

class XContainer;
class XLabel;

/// Lets a line of text, or the pictures of awards, rise over every scene. It takes no touches.
class CActionFloatMsgWnd : public XMainWnd {
public:
    enum Control { kTextHolder = 1, kText = 2, kAward = 3 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    bool IsTransparent(engine::Point) const override { return true; }

private:
    struct Award {
        engine::Ref<engine::Sprite> picture;
        std::string caption; ///< UTF-8
        engine::Color color;
    };

    static Award ReadAward(const TiXmlElement* element);
    static Award DealWithEquip(const TiXmlElement* element);
    static Award DealWithHero(const TiXmlElement* element);
    static Award DealWithResource(const TiXmlElement* element);

    /// Lets `node` linger, then fade, and hides it and `other` at the end.
    static void RunMsgAction(engine::Node* node, engine::Node* other);
    static void HideFloatMsgSprite(engine::Node* node, engine::Node* other);
    bool IsResMsgEmty() const { return m_awards.empty(); }

    void ShowActionMsgWithText(std::string_view text);
    void ShowActionMsgWithXMLBuf(std::string_view elements);
    void ShowResFloatAction();
    void ShowNextResFloatAction();

    engine::Ref<XContainer> m_textHolder;
    engine::Ref<engine::Sprite> m_backdrop;
    engine::Ref<XLabel> m_text;
    /// The front award is the one that is showing.
    std::deque<Award> m_awards;
};
