#pragma once

#include "engine/Sprite.h"
#include "ui/XWindow.h"

#include <vector>

/// A rating as a row of stars; from five tenths on, a fraction shows as half a star.
/// Star k, counted from 1, is centred at k times the star width plus the gap.
class XGrade : public XWindow {
public:
    static engine::Ref<XGrade> Create() { return engine::make<XGrade>(); }

    WndType GetWindowType() const override { return WndType::Grade; }

    /// Also redraws the stars.
    void SetGrade(float grade);
    float GetGrade() const { return m_grade; }

    /// These show at the next SetGrade or Renovate.
    void SetMaxGrade(int stars) { m_maxGrade = stars; }
    void SetStarSize(engine::Size size) { m_starSize = size; }
    engine::Size GetStarSize() const { return m_starSize; }
    void SetGap(int gap) { m_gap = gap; }
    void SetEmptyStar(engine::Sprite* picture) { m_emptyStar = picture; }
    void SetFullStar(engine::Sprite* picture) { m_fullStar = picture; }

    /// Redraws the stars, once both pictures are there.
    void Renovate();
    void Remove();

private:
    enum class Part { Whole, LeftHalf, RightHalf };

    void AddStar(const engine::Sprite& picture, int index, Part part);

    int m_maxGrade = 5;
    float m_grade = 3;
    engine::Size m_starSize{50, 50};
    int m_gap = 10;
    engine::Ref<engine::Sprite> m_emptyStar;
    engine::Ref<engine::Sprite> m_fullStar;
    std::vector<engine::Ref<engine::Sprite>> m_stars;
};
