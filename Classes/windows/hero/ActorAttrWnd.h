#pragma once

#include "ui/XMainWnd.h"

class IThing;

/// The lord bar: level, gold, silver, army merit and army orders of the player's own lord.
class CActorAttrWnd : public XMainWnd {
public:
    enum Control {
        kLevel = 4,
        kSilver = 5,
        kGold = 6,
        kArmyMerit = 7,
        kArmyOrders = 8,
        kBuyArmyOrders = 9,
        kSilverFigure = 10,
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    bool IsTransparent(engine::Point world) const override;

    /// Makes the silver figure pulse once.
    void RunScaleSliverAction();

private:
    void OnLordCreated(const IEvent& event);
    void OnHeroListChanged(const IEvent& event);
    void OnPropertyChanged(const IEvent& event);

    void ShowValues();
    /// Does nothing for any thing but the lord's own hero.
    void ShowLevelOf(const IThing* hero);
};

/// An amount as the bar writes it, in GBK: from 10000 on in units of 万, cut off after three digits.
std::string SilverText(int amount);
