#pragma once

#include "core/XmlParser.h"
#include "protocol/Buildings.h"
#include "ui/XMainWnd.h"

/// The upgrade window of one building of the main city: its level and what it is for, what the next level costs,
/// how long it takes and what it gives, and the button that orders it. The main city tells the window which
/// building it shows; the price comes from the server. The eight buildings' windows differ only in the few
/// things that `SLook` names, and in the buttons that lead on to what a building serves.
class CBuildingUpWnd : public XMainWnd {
public:
    enum Control {
        kLevel = 2,
        kIntroduction = 3,
        kPrice = 4,
        kDuration = 5,
        kUpgrade = 6,
        kEffect = 11,
        kBackground = 50,
    };

    /// How the price is marked against the silver held.
    enum class PriceColours {
        Outlined, ///< red when short, else yellow with a black outline
        Plain,    ///< red when short, else green
    };
    enum class EffectFormat { Number, Percent, FloatPercent };

    struct SLook {
        int exit;
        EffectFormat effect = EffectFormat::Number;
        PriceColours colours = PriceColours::Outlined;
    };

    explicit CBuildingUpWnd(SLook look) : m_look(look) {}
    ~CBuildingUpWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    /// Runs every frame.
    void update(float seconds) override { HidePromptBg(seconds); }

    Uid GetBuilding() const { return m_building; }

protected:
    /// Binds what only this window has; false fails the window.
    virtual bool BindExtras() { return true; }
    /// Whether the lord may upgrade now; a refusal says why.
    virtual bool MayUpgrade() const { return true; }
    /// Opens another window over the city in place of this one.
    XWindow* LeadOn(unsigned window);

private:
    /// A price asked for over this window stands without the prompt's own shade.
    void HidePromptBg(float seconds);
    void RefreshData();
    void OnCondition(Bytes payload);
    void OnUpgrade();
    void OnPropertyChanged(const IEvent& event);

    static constexpr Uid kNoBuilding = ~Uid{0};

    const SLook m_look;
    Uid m_building = kNoBuilding;
    CXmlParser m_introduce;
};

/// The main castle, which also leads to the levy and the governor's office.
class CMainCityUpWnd : public CBuildingUpWnd {
public:
    enum Control { kLevy = 7, kGovernor = 8, kExit = 10 };
    CMainCityUpWnd() : CBuildingUpWnd({kExit}) {}

    /// The message that refuses the upgrade to a lord of that level in that area, or 0 when it is allowed.
    static int RefusalFor(int area, int lordLevel);

private:
    bool BindExtras() override;
    bool MayUpgrade() const override;
    void OnLevy();
    void OnGover();
};

/// The war office, which leads to the sciences.
class CGunsmithUpWnd : public CBuildingUpWnd {
public:
    enum Control { kTechnology = 7, kExit = 8 };
    CGunsmithUpWnd() : CBuildingUpWnd({kExit}) {}

private:
    bool BindExtras() override;
    void OnTechnology();
};

/// The shop, which leads to strengthening.
class CShopUpWnd : public CBuildingUpWnd {
public:
    enum Control { kStrengthen = 7, kExit = 8 };
    CShopUpWnd() : CBuildingUpWnd({kExit}) {}

private:
    bool BindExtras() override;
    void OnStrengthen();
};

/// The training ground, which leads to the heroes' training.
class CArenaUpWnd : public CBuildingUpWnd {
public:
    enum Control { kTrain = 7, kExit = 8 };
    CArenaUpWnd() : CBuildingUpWnd({kExit, EffectFormat::Number, PriceColours::Plain}) {}

private:
    bool BindExtras() override;
    void OnTrain();
};

class CMoneyFactoryUpWnd : public CBuildingUpWnd {
public:
    enum Control { kExit = 7 };
    CMoneyFactoryUpWnd() : CBuildingUpWnd({kExit, EffectFormat::FloatPercent}) {}
};

class CMarcketUpWnd : public CBuildingUpWnd {
public:
    enum Control { kExit = 7 };
    CMarcketUpWnd() : CBuildingUpWnd({kExit, EffectFormat::Percent}) {}
};

class CBankUpWnd : public CBuildingUpWnd {
public:
    enum Control { kExit = 7 };
    CBankUpWnd() : CBuildingUpWnd({kExit}) {}
};

/// The three houses share one window.
class CHouseUpWnd : public CBuildingUpWnd {
public:
    enum Control { kExit = 7 };
    CHouseUpWnd() : CBuildingUpWnd({kExit}) {}
};
