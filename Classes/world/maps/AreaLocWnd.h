#pragma once

#include "engine/Geometry.h"
#include "protocol/Area.h"
#include "ui/XMainWnd.h"

/// One city site of an area (window 106): who holds it, how strong and how rich the holder is, and the
/// holder's formation. The lord may pillage it, or look at its own city.
class CAreaLocWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kPillage = 2,
        kOwnCity = 3,
        kOwner = 4,
        kCountry = 5,
        kLevel = 6,
        kOnline = 8,
        kPower = 9,
        kMaster = 10,
        kSilverShare = 11,
        kKillValue = 12,
        kTitle = 13,
        kRank = 14,
        kCells = 15,
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int GetAreaId() const { return m_areaId; }
    int GetLocId() const { return m_locId; }
    const SAreaSiteOwner& GetOwner() const { return m_owner; }

    /// The colour of a name of that type (1 to 3, or any other); nothing calls it.
    static engine::Color NameColor(int type);
    /// Opens the ore window that a reply of that code and length describes; nothing calls it.
    bool OpenOreWnd(int code, Bytes reply);

private:
    void OnDetails(Bytes payload);
    void ShowCells(const SAreaSiteInfo& site);
    void OnPillage();

    int m_areaId = 0;
    int m_locId = 0;
    SAreaSiteOwner m_owner{};
};
