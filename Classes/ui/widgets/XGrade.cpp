#include "ui/widgets/XGrade.h"

#include "ui/widgets/Pictures.h"

#include <cmath>

void XGrade::SetGrade(float grade)
{
    m_grade = grade;
    Renovate();
}

void XGrade::Renovate()
{
    if (!m_emptyStar || !m_fullStar)
        return;
    Remove();
    const float tenths = std::trunc(m_grade * 10);
    for (int index = 0; index < m_maxGrade; ++index) {
        const float won = tenths - static_cast<float>(index) * 10;
        if (won >= 10) {
            AddStar(*m_fullStar, index, Part::Whole);
        } else if (won >= 5) {
            AddStar(*m_fullStar, index, Part::LeftHalf);
            AddStar(*m_emptyStar, index, Part::RightHalf);
        } else {
            AddStar(*m_emptyStar, index, Part::Whole);
        }
    }
}

void XGrade::Remove()
{
    for (engine::Sprite* star : std::exchange(m_stars, {}))
        star->removeFromParent();
}

void XGrade::AddStar(const engine::Sprite& picture, int index, Part part)
{
    const auto star = engine::make<engine::Sprite>(picture.frame());
    ScaleToSize(star, m_starSize);
    engine::Point centre{static_cast<float>(index + 1) * (m_starSize.width + static_cast<float>(m_gap)),
                         std::trunc(m_starSize.height / 2)};
    if (part != Part::Whole) {
        const bool right = part == Part::RightHalf;
        engine::Rect half = star->textureRect();
        half.size.width /= 2;
        half.origin.x += right ? half.size.width : 0;
        star->setTextureRect(half);
        centre.x += (right ? m_starSize.width : -m_starSize.width) / 4;
    }
    star->setPosition(centre);
    addChild(star);
    m_stars.push_back(star);
}
