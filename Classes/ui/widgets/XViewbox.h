#pragma once

#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"

#include <any>

class XViewBoxs;

/// The glows of a cell. Any other number is orange too.
namespace CellGlow {
enum : int { Purple = 0, Orange = 1 };
}

/// A cell. From the bottom up: background, content, selection mark, cover, and then caption and glow.
/// Only a cell that was made for its grid is selected by a touch, and sizes its pictures by the grid.
class XViewbox : public XWindow, public CaptionStyle {
public:
    explicit XViewbox(XViewBoxs* grid = nullptr);
    static engine::Ref<XViewbox> Create(XViewBoxs* grid = nullptr) { return engine::make<XViewbox>(grid); }

    WndType GetWindowType() const override { return WndType::Viewbox; }

    /// Each replaces the picture of its role and centres it; null clears the role.
    /// Content and cover are scaled to the cell less the grid's border, or to the background less the inset.
    void SetContextPic(engine::Sprite* sprite);
    void SetCoverPic(engine::Sprite* sprite);
    void SetSelectedPic(engine::Sprite* sprite);
    engine::Sprite* GetContextPic() const { return m_content; }
    engine::Sprite* GetCoverPic() const { return m_cover; }
    engine::Sprite* GetSelectedPic() const { return m_selection; }
    void SetInset(int inset) { m_inset = inset; }

    /// Shows or hides the selection mark, without telling the grid.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    /// Whatever the owner wants to remember with the cell.
    void SetData(std::any data) { m_data = std::move(data); }
    const std::any& GetData() const { return m_data; }

    /// Each makes what is still missing: the caption, the glow's sprite, or both.
    void InitLabel();
    void InitEffect();
    bool InitBox();

    /// Null until the caption is first used. It starts out yellow, in the lower right corner of a cell 80 wide.
    XLabel* GetLabel() const { return m_caption; }
    engine::Label* GetTrueTypeLabel() const override { return m_caption ? m_caption->GetTrueTypeLabel() : nullptr; }
    /// Shows a GBK caption.
    void SetString(std::string_view text) { Caption().setGbkString(text); }
    void SetFontAnchor(engine::Point anchor) { Caption().setAnchor(anchor); }
    void SetFontPos(engine::Point position) { Caption().setPosition(position); }
    void SetFontStroke(bool on) { Caption().setStroke(on); }
    void SetFontStrokeSize(int size) { Caption().setStrokeSize(size); }
    void SetFontStrokeColor(engine::Color color) { Caption().setStrokeColor(color); }

    /// Starts a CellGlow, or freezes the running one on its frame.
    void SetEffect(bool on, int type);
    /// Stops the glow and takes it away, for a cell that comes to show something else.
    void ClearEffect();

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch&) override {}
    void OnTouchEnded(const engine::Touch& touch) override;

protected:
    /// False for a cell without a grid.
    bool SelectInGrid();

private:
    engine::Label* LabelToStyle() override { return Caption().GetTrueTypeLabel(); }
    XLabel& Caption();
    bool ReplacePicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite, int zOrder);
    void FitPicture(engine::Sprite& picture) const;

    engine::WeakRef<XViewBoxs> m_grid;
    engine::Ref<engine::Sprite> m_content;
    engine::Ref<engine::Sprite> m_selection;
    engine::Ref<engine::Sprite> m_cover;
    engine::Ref<engine::Sprite> m_glow;
    engine::Ref<XLabel> m_caption;
    std::any m_data;
    int m_inset = 6;
    bool m_selected = false;
};
