#pragma once

#include "engine/Sprite.h"
#include "ui/XMainWnd.h"

class XButton;
class IWorldMapItem;

/// The expedition map (window 302): a strip of chapter pages with the open cities and the campaign battles,
/// joined by dotted paths. A city opens its gate map (window 303), a battle its news (window 308). When the
/// server has opened a city, the map draws the way to it and lets it pop up.
class CExpeditionMapWnd : public XMainWnd {
public:
    enum Control { kExit = 1, kHeroes = 2, kFormation = 3, kStarRanking = 4, kStrip = 5, kBag = 6, kStarCount = 7 };
    /// A chapter page is as wide as the screen.
    static constexpr float kChapterWidth = 1024;

    CExpeditionMapWnd();
    ~CExpeditionMapWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;

    int GetCurChapter() const { return m_curChapter; }
    int GetMaxChapter() const { return m_maxChapter; }
    bool IsBusy() const { return m_busy; }
    /// The strip's x for that chapter.
    static float ChapterX(int chapter) { return kChapterWidth - static_cast<float>(chapter) * kChapterWidth; }

private:
    /// Dots 70 points apart from the start toward the end: one for each whole step, and one more where a part of a
    /// step is left over.
    struct SPath {
        engine::Point start;
        engine::Point step;
        /// The length in steps, a part of one included.
        float length = 0;
        /// The whole steps.
        int steps = 0;
        float angle = 0;
    };

    bool MakeBackgrounds();
    bool CreateMapItem();
    void CreateBattle(const IWorldMapItem& battle, int number);
    void CreateCity(const IWorldMapItem& city);
    void CreateAttackMarker();
    void DrawPaths();
    void AddDot(engine::Point at, float angle);
    /// A point of the city's button that the paths join.
    engine::Point CityAnchor(int cityId) const;
    static SPath PathBetween(engine::Point from, engine::Point to);

    void ShowChapter(int chapter);
    void MoveStripTo(int chapter, float seconds);
    void RefreshStarCount();
    /// The chapter of that city, or -1.
    int ChapterOf(int cityId) const;
    XButton* LastCityButton() const;

    void OnExit();
    void OnHeroes();
    void OnFormation();
    void OnBag();
    /// The lord bar comes to the front over the window just opened.
    void ShowLordBar() const;
    void OnStarRanking();
    void OnCity(int cityId);
    void OnOpenBattle(int battleId);
    void OnClosedBattle(int battleId);

    void StartClouds();
    void AddCloud();

    bool CanPlayNewCity() const;
    void PlayNewCity();
    void NewCityStep();
    void PopNewCity();

    int m_curChapter = 1;
    int m_maxChapter = 1;
    bool m_busy = false;
    int m_lastCityId = 0;
    float m_touchStartX = 0;
    float m_stripStartX = 0;
    SPath m_path;
    engine::Ref<engine::Sprite> m_marker;
    engine::Ref<engine::Animation> m_markerAnimation;
};

/// The dots of the new city's path that have been placed so far.
inline int iCount = 0;
