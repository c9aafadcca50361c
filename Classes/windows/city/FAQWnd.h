#pragma once

#include "core/XmlParser.h"
#include "ui/XMainWnd.h"

class XButton;
class XTapMenuItem;
struct SSwipe;
enum class PageTurn;

/// The help: a strip of topics, the questions of the chosen topic and the answer to the chosen question.
class CFAQWnd : public XMainWnd {
public:
    enum Control { kClose = 1, kStrip = 2, kQuestions = 3, kAnswer = 4, kPrevious = 5, kNext = 6 };
    /// The topics' strip inside its panel, and the tab bar inside the questions' view.
    enum Made { kTopicStrip = 1, kTabBar = 1 };

    /// Six topics make a page.
    static constexpr float kPageWidth = 918;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// The topic whose button is selected, or 0.
    int SelectedTopic() const;

private:
    void BuildTopicStrip();
    void OnSelectFAQTypeBtn(int topic);
    void ShowQuestions(int topic);
    void ShowAnswer(int topic, int question);
    void OnPageTurn(PageTurn turn);
    void SetArrows();
    /// Whether the strip can move that way.
    bool CanTurn(PageTurn turn) const;
    XWindow* Strip() const;
    const TiXmlElement* Topic(int topic) const;

    CXmlParser m_faq;
    engine::WeakRef<XButton> m_selected;
    bool m_moving = false;
};
