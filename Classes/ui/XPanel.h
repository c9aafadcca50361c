#pragma once

#include "ui/XWindow.h"

#include <initializer_list>
#include <vector>

/// Names a control below a panel: a direct child's id, or the ids on the way down, as in `{kRow, kName}`.
class ControlPath {
public:
    ControlPath(int id) : m_ids{id} {}
    ControlPath(std::initializer_list<int> ids) : m_ids(ids) {}

    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.end(); }

private:
    std::vector<int> m_ids;
};

/// How XPanel::SetPicture sizes a picture, which it always centres in its holder.
enum class PictureFit {
    Natural, ///< As large as it is.
    Shrink,  ///< Scaled down, keeping its shape, if it is larger than the holder.
    Stretch, ///< Exactly the holder's size.
};

/// A window that works its controls by id: the base of the main windows and of XContainer.
///
/// Each operation logs a control that is missing or of the wrong kind, and then does nothing.
class XPanel : public XWindow {
public:
    template <class T = XWindow>
    T* Find(const ControlPath& path) const
    {
        T* control = TryFind<T>(path);
        if (!control)
            ReportMissing(path);
        return control;
    }

    /// Find for a control that may rightly be absent: nothing is logged.
    template <class T = XWindow>
    T* TryFind(const ControlPath& path) const
    {
        return dynamic_cast<T*>(Descend(path));
    }

    /// These answer whether the control exists, so that a window's Create can chain them.
    bool BindClick(const ControlPath& path, std::function<void()> handler);
    bool BindDoubleClick(const ControlPath& path, std::function<void()> handler);
    /// Calls the handler with the tab's id each time the player picks another tab of a tab menu.
    bool BindTabs(const ControlPath& path, std::function<void(int tab)> handler);
    /// Calls the handler with the cell's id each time the player picks a cell of a grid.
    bool BindCells(const ControlPath& path, std::function<void(int cell)> handler);

    /// Shows a GBK text on a label, button, radio or input box.
    void SetText(const ControlPath& path, std::string_view text);
    void SetText(const ControlPath& path, std::string_view text, engine::Color color);
    void SetNumber(const ControlPath& path, int64_t number);
    /// For a label that a count-down gives a new text every second: each is shown once, so none is kept for reuse.
    void SetCountingDown(const ControlPath& path);
    /// In GBK, but a progress bar gives the text it shows, in UTF-8.
    std::string GetText(const ControlPath& path) const;

    void SetVisible(const ControlPath& path, bool visible);
    void SetEnabled(const ControlPath& path, bool enabled);
    /// Enables or disables a button and gives it the matching look.
    void SetButtonOn(const ControlPath& path, bool on);

    /// Replaces the picture that an earlier call put into the holder; null only empties it.
    /// Returns the picture for further tinting or animating.
    engine::Sprite* SetPicture(const ControlPath& path, engine::Ref<engine::Sprite> picture,
                               PictureFit fit = PictureFit::Natural);
    /// The same with the picture of that name; an empty name empties the holder.
    engine::Sprite* SetPicture(const ControlPath& path, std::string_view name, PictureFit fit = PictureFit::Natural);
    void ClearPicture(const ControlPath& path);

private:
    XWindow* Descend(const ControlPath& path) const;
    void ReportMissing(const ControlPath& path) const;
};
