#pragma once

#include "core/config/RandomActorName.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "ui/XMainWnd.h"

#include <array>

struct SSwipe;

/// Where a new player makes a lord: four figures to swipe through, a country and a name.
class CCreateActorWnd : public XMainWnd {
public:
    enum Control { kCreate = 4, kCountries = 14, kRandomName = 15, kName = 26 };
    /// The country radios' ids: a country's is its id, and the last draws one of the three.
    enum CountryChoice { kWei = CountryId::Wei, kShu = CountryId::Shu, kWu = CountryId::Wu, kRandomCountry = 4 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void OnChoiceCountry();
    void OnRequestRandomName();
    void OnCreateActor();
    /// Goes back to the login window.
    void OnBack();

    // What the create button would send.
    int GetFigure() const { return m_figure; }
    int GetSex() const { return m_sex; }
    int GetClass() const { return m_class; }
    int GetCountry() const { return m_country; }
    bool IsMoving() const { return m_moving; }

    /// The places on the stage, numbered from the left; only the middle ones are on the screen.
    static constexpr int kSlots = 9;
    static constexpr int kCentre = 4;

private:
    /// One place on the stage; only the middle ones are on the screen.
    struct SSlot {
        engine::Point position;
        engine::Ref<engine::Node> figure;
        int klass = 0;
        int sex = 0;
        int look = 0; ///< the figure's number, 1 to 4
    };
    enum class Shift { Left, Right };

    void PlaceFigures();
    void AddSprites();
    void TakeCentre();
    void ShowCentreInfo();
    void OnSwipe(const SSwipe& swipe);
    void ShiftFigures(Shift shift);
    void OnCentreArrived();
    void PutRandomName();
    void SetNameBoxOn(bool on);

    std::array<SSlot, kSlots> m_slots;
    engine::Ref<engine::Sprite> m_fire;
    engine::Ref<engine::Sprite> m_title;
    engine::Ref<engine::Sprite> m_info;
    CRandomActorName m_names;
    int m_figure = 0;
    int m_sex = 0;
    int m_class = 0;
    int m_country = 0;
    bool m_moving = false;
};

/// One of the three countries, drawn as the lord-creation screen does.
int DrawCountry();
