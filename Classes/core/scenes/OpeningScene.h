#pragma once

#include "engine/Action.h"
#include "ui/XWindow.h"

#include <cstdint>
#include <optional>

namespace engine {
class Page;
class Sprite;
} // namespace engine

/// One scene of the opening story: a picture, and the caption that it shows at the moment. Everything it shows
/// lies on one sheet, so that the scene can leave by turning over like the page of a book.
class COpeningScene final : public XWindow {
public:
    enum Type : int { kBlack = 0, kPicture = 1 };
    /// What the exit action runs on.
    enum class Exit { Background, Page };

    COpeningScene(engine::Ref<engine::Sprite> background, Type type);

    static engine::Ref<COpeningScene> Create(engine::Ref<engine::Sprite> background, Type type);

    void SetEnterAction(const engine::Action& action) { m_enterAction = action; }
    void SetExitAction(const engine::Action& action, Exit on)
    {
        m_exitAction = action;
        m_exitOn = on;
    }

    Type GetType() const { return m_type; }
    bool IsEntered() const { return m_entered != 0; }
    engine::Sprite* GetBackground() const { return m_background; }
    engine::Node* GetCaption() const { return m_caption; }

    /// Runs the enter action on the background and enters when it ends; at once without one.
    void ActionEnter();
    /// The enter effect is done, or cut short: the picture shows in full and the captions begin.
    void DoEnter();
    /// Lets the scene go: its picture fades, or its page turns away.
    void ActionExit();
    /// Shows this caption in place of the current one.
    void actionAction(engine::Ref<engine::Node> caption);
    /// The current caption has had its time: on to the next.
    void ActionOver();
    void StopActions();

private:
    engine::Ref<engine::Page> m_sheet;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Node> m_caption;
    std::optional<engine::Action> m_enterAction;
    std::optional<engine::Action> m_exitAction;
    Exit m_exitOn = Exit::Background;
    uint8_t m_entered = 0;
    Type m_type;
};
