#pragma once

#include "protocol/Rankings.h"
#include "ui/XMainWnd.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// The rankings of the lords (window 107): power, wealth, reputation and gold spent on four tabs, each for all
/// countries or for one, with the lord's own place and up to 30 rows. The server sends each list on request; the
/// window keeps the last one of each class and country, and shows it again without asking.
class CRankListWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kOwnPlace = 2,
        kFirstPanel = 3, ///< the panel of class c is c + 2
        kClasses = 7,
        kCountryButtons = 11, ///< all countries, then one button for each country, 1 to 3
    };
    /// In a class's panel.
    static constexpr int kList = 1;
    /// In a row.
    enum RowControl {
        kPlace = 2,
        kName = 3,
        kCountry = 4,
        kLevel = 5,
        kClass = 6,
        kValue = 7,
        kSelectedBack = 8,
        kNormalBack = 9,
    };
    static constexpr int kClassCount = 4;
    static constexpr engine::Size kRowSize{1024, 75};

    /// What a list received holds: the lord's own place, from 0 (negative when unranked), and the rows.
    struct SRankList {
        int32_t ownPlace = -1;
        std::vector<SSortItemContext> rows;
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// Asks for the list of the current class and country.
    void SendRequest() const;
    void OnSelectMenuButton(int tab);
    /// By the button's index: 0 all countries, 1 to 3 that country.
    void OnSelectCountry(int index);
    void OnSelectRankList(int row);

    int GetClass() const { return m_class; }
    int GetCountry() const { return m_country; }
    int GetSelection() const { return m_selection; }
    /// The list kept for that class and country, or null.
    const SRankList* Cached(int rankClass, int country) const;
    /// The own place last received for that class: from 0, negative when unranked.
    int OwnPlace(int rankClass) const;

private:
    int OnRanking(Bytes payload);
    void GiveTabsPictures();
    void ShowList(const SRankList& list);
    engine::Ref<XWindow> MakeRow(int index, const SSortItemContext& row);
    static int CountryOfIndex(int index);

    int m_class = 1;
    int m_country = ::kAllCountries;
    int m_selection = -1;
    std::map<std::pair<int, int>, SRankList> m_cache; ///< by class and country
    std::map<int, int32_t> m_ownPlaces;               ///< by class
    std::vector<std::string> m_shownNames;            ///< GBK, by row
};
