#pragma once

#include "protocol/Areas.h"
#include "ui/XMainWnd.h"

#include <cstdint>
#include <string_view>

/// An ore location of an area map that another player holds (window 239): the holder, its output, the time left
/// and the holder's formation, with the pillage button. The area map builds it hidden and shows it when the
/// details arrive.
class CAreaOreLocHaveOccupantWnd : public XMainWnd {
public:
    enum Control {
        kPillage = 1,
        kHolder = 2,
        kCountry = 3,
        kFigureA = 4,
        kOnline = 5,
        kFigureB = 6,
        kKind = 7,
        kOutput = 8,
        kTimeLeft = 9,
        kSecondName = 10,
        kFigureC = 11,
        kGrid = 12,
        kClose = 13,
    };
    /// The tag of the hero picture in a view box of the grid.
    static constexpr int kHeroTag = 1000;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    static std::string_view OreWord(int kind);
    static std::string_view CountryWord(int country);
    /// The formation cell that a view box of the grid shows.
    static int CellOfBox(int box);

private:
    void Show(const SAreaOreLocOccupant& ore);
    void ShowGrid(const SAreaOreLocOccupant& ore);
    void OnPillage();

    int32_t m_areaId = -1;
    int32_t m_locationId = -1;
};
