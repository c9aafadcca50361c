#pragma once

#include "engine/Node.h"
#include "host/Dialog.h"

#include <deque>

namespace host {

/// Shows dialogs over the running game, one after another. It needs no asset, so it can report that they are missing.
class DialogOverlay final : public engine::Node {
public:
    /// One that is already waiting is not queued again.
    void Show(const Dialog& dialog);
    bool IsOpen() const { return !m_queue.empty(); }

    void Click(engine::Point point);
    void Confirm();
    void Dismiss();

private:
    void Rebuild();
    engine::Node* AddButton(engine::Node& panel, std::string_view caption, float centerX);

    std::deque<Dialog> m_queue;
    engine::Node* m_confirmButton = nullptr;
    engine::Node* m_cancelButton = nullptr;
};

} // namespace host
