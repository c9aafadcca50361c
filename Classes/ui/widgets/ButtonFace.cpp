#include "ui/widgets/ButtonFace.h"

#include "SoundId.h"
#include "core/SoundUtil.h"
#include "core/text/Gbk.h"
#include "ui/widgets/Pictures.h"

namespace {

constexpr int kShadowZOrder = 10;
constexpr uint8_t kShadowOpacity = 80;

void Move(engine::Sprite* sprite, engine::Point position)
{
    if (sprite)
        sprite->setPosition(position);
}

void Show(engine::Sprite* sprite, bool shown)
{
    if (sprite)
        sprite->setVisible(shown);
}

} // namespace

ButtonFace::ButtonFace(XWindow& button) : m_button(button), m_caption(XLabel::Create())
{
    m_caption->SetFontName(kScriptFont);
    m_button.addChild(m_caption);
}

bool ButtonFace::ReplaceBitmap(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite)
{
    if (!sprite || !SwapPicture(slot, sprite))
        return false;
    PlaceAtOrigin(*sprite);
    m_button.addChild(sprite);
    return true;
}

void ButtonFace::SetBitmapUp(engine::Sprite* sprite)
{
    ReplaceBitmap(m_up, sprite);
}

void ButtonFace::SetBitmapDown(engine::Sprite* sprite)
{
    if (!ReplaceBitmap(m_down, sprite))
        return;
    m_down->setVisible(false);
    if (m_simple)
        MakeDownShadow();
}

void ButtonFace::SetBitmapDisable(engine::Sprite* sprite)
{
    if (ReplaceBitmap(m_disabled, sprite))
        m_disabled->setVisible(false);
}

void ButtonFace::MakeDownShadow()
{
    const auto shadow = engine::make<engine::Sprite>(m_down->frame());
    shadow->setScale(m_down->scaleX(), m_down->scaleY());
    shadow->setFlipX(m_down->isFlippedX());
    shadow->setFlipY(m_down->isFlippedY());
    shadow->setAnchor(m_down->anchor());
    shadow->setPosition(m_down->position());
    shadow->setColor(engine::colors::kBlack);
    shadow->setOpacity(kShadowOpacity);
    shadow->setVisible(false);
    SwapPicture(m_downShadow, shadow);
    m_button.addChild(shadow, kShadowZOrder);
}

void ButtonFace::SetBitmapUpPos(engine::Point position)
{
    Move(m_up, position);
}

void ButtonFace::SetBitmapDowmPos(engine::Point position)
{
    Move(m_down, position);
    Move(m_downShadow, position);
}

void ButtonFace::SetBitmapDisablePos(engine::Point position)
{
    Move(m_disabled, position);
}

void ButtonFace::SetButtonState(int state)
{
    const bool disabled = state == ButtonState::Disabled && m_disabled;
    const bool down = state == ButtonState::Down && m_down;
    const bool up = state == ButtonState::Up && m_up;
    if (!disabled && !down && !up)
        return;
    m_state = state;
    Show(m_disabled, disabled);
    Show(m_down, down);
    Show(m_downShadow, down);
    Show(m_up, up);
}

void ButtonFace::Press()
{
    g_SoundUtil.PlayEffectMusic(SoundId::Click);
    SetButtonState(ButtonState::Down);
}

void ButtonFace::RunAction(const engine::Action& action)
{
    for (engine::Sprite* sprite : {m_up, m_down, m_disabled}) {
        if (sprite)
            sprite->runAction(action);
    }
}

void ButtonFace::StopAllAction()
{
    for (engine::Sprite* sprite : {m_up, m_down, m_disabled}) {
        if (sprite)
            sprite->stopAllActions();
    }
}

void ButtonFace::setString(std::string_view text, float scale)
{
    setUtf8String(ToUtf8(text), scale);
}

void ButtonFace::setUtf8String(std::string_view text, float scale)
{
    m_caption->setUtf8String(text);
    m_caption->setScale(scale);
    m_caption->setAlignZero();
    const engine::Size size = m_caption->GetContentSize() * scale;
    m_caption->setPosition(m_button.contentSize().center() - size.center() + m_textOffset);
    // The pictures share its z order, and came later.
    m_button.reorderChild(m_caption, 0);
}

void ButtonFace::SetStrokeSize(int size)
{
    if (size == 0)
        return;
    m_caption->setStroke(true);
    m_caption->setStrokeSize(size);
}
