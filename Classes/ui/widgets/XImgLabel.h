#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/XWindow.h"
#include "ui/widgets/CaptionStyle.h"

namespace ImgLabelState {
enum : int { Normal = 0, Select = 1 };
}

/// A picture with an item on it and a caption. A touch selects it, and it stays so until the finger slides off.
class XImgLabel : public XWindow, public CaptionStyle {
public:
    XImgLabel();
    static engine::Ref<XImgLabel> Create() { return engine::make<XImgLabel>(); }

    WndType GetWindowType() const override { return WndType::ImgLabel; }
    void SetWindowPos(const engine::Rect& rect) override;
    /// Shows a GBK text.
    void SetWindowText(std::string_view text) override;
    engine::Label* GetTrueTypeLabel() const override { return m_caption; }

    /// Null changes nothing. Only the normal picture shows at once; the others wait for the next state.
    void SetBitmapNormal(engine::Sprite* sprite);
    void SetBitmapSelect(engine::Sprite* sprite);
    void SetBitmapThing(engine::Sprite* sprite);
    /// Replaces all children with the look of an ImgLabelState; without its picture nothing changes.
    void SetImgLabelState(int state);

    void OnActivate(bool) override {}
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;

private:
    engine::Ref<engine::Label> m_caption;
    engine::Ref<engine::Sprite> m_normal;
    engine::Ref<engine::Sprite> m_select;
    engine::Ref<engine::Sprite> m_thing;
};
