/*
 * Sends a link request together with the inputs of the button's main window. The window tree is
 * walked at the moment of sending, so the contents are the current ones; without a main window the
 * request goes out with no fields.
 */
#include "ui/widgets/XLinkSubmitButton.h"

#include "ui/XMainWnd.h"
#include "ui/widgets/Submittable.h"

namespace {

// Depth first, a parent before its children. The recursion shares one vector whose size gives the
// next number, so numbering runs on across levels: after two fields the next is "3".
void CollectFields(const XWindow& parent, std::vector<SInteractPair>& fields)
{
    for (const engine::Node* child : parent.children()) {
        const auto* window = dynamic_cast<const XWindow*>(child);
        if (!window)
            continue;
        if (const auto* input = dynamic_cast<const Submittable*>(window); input && input->IsSubmit())
            fields.push_back({std::to_string(fields.size() + 1), input->GetSubmitContent()});
        CollectFields(*window, fields);
    }
}

} // namespace

void XLinkSubmitButton::OnTouchCancelled(const engine::Touch& touch)
{
    if (IsEnabled())
        XLinkButton::OnTouchCancelled(touch);
}

void XLinkSubmitButton::SendLink(std::string_view request)
{
    std::vector<SInteractPair> fields;
    if (const XMainWnd* form = GetMainWnd())
        CollectFields(*form, fields);
    SendLinkMessage(request, fields);
}
