/*
 * Shows ranking lists by class and country, fetched from the server on request. The current class
 * and country decide what SendRequest asks for, where OnRanking files the answer and which panel
 * ShowList fills. Choosing a country shows the cached list if there is one, while choosing a class
 * tab asks again. ShowList rebuilds the rows and the list of names together, so that a touched
 * row's index finds its lord's name, which a second touch passes to the chat friend pop-up.
 */
#include "windows/city/RankListWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XTapMenuItem.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/RankListAnswer.h"
#include "wndevents/Chat.h"
#include "wndevents/Social.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

using engine::Point;
using engine::Ref;
using engine::Sprite;

/// What each class looks like and asks with, by class less one.
struct SRankClassLook {
    // Sent as the message id, with the country as the body.
    SortMsg::Id request;
    // Drawn on the tab's hold window; freeTab goes on its active window.
    const char* heldTab;
    const char* freeTab;
    const char* classIcon;
    const char* valueIcon;
    // True draws the value icon at 40 × 40, false at the picture's own size.
    bool scaleValueIcon;
};

// The order is fixed: class c uses entry c - 1, and the same number picks its tab and its panel,
// so a new class needs its entry in the matching position.
constexpr SRankClassLook kClassLooks[] = {
    {SortMsg::AskPower, "ranklist_power.png", "ranklist_power_active.png", "ranklist_powerimg.png",
     "ranklist_powerimg.png", true},
    {SortMsg::AskWealth, "ranklist_wealth.png", "ranklist_wealth_active.png", "common/silver_icon.png",
     "common/silvercoin_icon.png", false},
    {SortMsg::AskReputation, "ranklist_reputation.png", "ranklist_reputation_active.png", "common/repute_icon.png",
     "common/repute_icon.png", true},
    {SortMsg::AskGoldSpent, "ranklist_consume.png", "ranklist_consume_active.png", "common/gold3_icon.png",
     "common/gold_icon.png", false},
};

constexpr float kIconSide = 40;
constexpr Point kTabPictureAt{67, 0};
constexpr Point kHeldGroupAt{40, 35};
constexpr Point kFreeGroupAt{40, 25};

constexpr int kRowFontSize = 22;
constexpr engine::Color kRowColor{0, 0, 0};
constexpr const char* kPlaceFont = "font/soldier.fnt";
constexpr const char* kValueFont = "font/vipnum.fnt";
constexpr const char* kHeadBack = "common/box_68.png";

constexpr Point kPlaceBackAt{90, 5};
constexpr Point kPlaceAt{120, 45};
constexpr Point kHeadAt{172, 3};
constexpr Point kNameAt{250, 20};
constexpr Point kCountryAt{395, 20};
/// A long name is drawn smaller, to end before the country.
constexpr float kNameWidth = kCountryAt.x - kNameAt.x - 8;
constexpr Point kLevelAt{490, 20};
constexpr Point kClassAt{575, 20};
constexpr Point kValueAt{765, 24.5f};
constexpr Point kValueIconAt{865, 12};

constexpr int kBackZ = 0;
constexpr int kTextZ = 2;

bool IsClass(int rankClass)
{
    return rankClass >= 1 && rankClass <= CRankListWnd::kClassCount;
}

const SRankClassLook& LookOf(int rankClass)
{
    // A class outside 1 to 4 falls back to the first entry, so the index stays inside the table.
    return kClassLooks[IsClass(rankClass) ? rankClass - 1 : 0];
}

std::string CountryName(int country)
{
    const std::string_view name = CGlobalClient::GetCountryName(country);
    // A country without a name reads as "无".
    return name.empty() ? std::string("无"_gbk) : std::string(name);
}

Ref<Sprite> Picture(std::string_view name)
{
    return g_GlobalClient.GetSprite(name);
}

/// Scaled to 40 × 40.
Ref<Sprite> Icon(std::string_view name)
{
    Ref<Sprite> icon = Picture(name);
    // A missing picture stays null, and one without a size is left unscaled rather than divided by
    // zero. Width and height scale separately, so an oblong picture is stretched to a square.
    if (icon && icon->contentSize().width > 0 && icon->contentSize().height > 0)
        icon->setScale(kIconSide / icon->contentSize().width, kIconSide / icon->contentSize().height);
    return icon;
}

/// A tab's look: the class icon with the tab's picture beside it.
Ref<engine::Node> TabGroup(const SRankClassLook& look, const char* tabPicture, Point at)
{
    auto group = engine::make<engine::Node>();
    group->setPosition(at);
    if (Ref<Sprite> icon = Icon(look.classIcon))
        group->addChild(icon);
    if (Ref<Sprite> tab = Picture(tabPicture)) {
        tab->setPosition(kTabPictureAt);
        group->addChild(tab);
    }
    return group;
}

Ref<XLabel> RowLabel(std::string_view gbk, Point at, int tag)
{
    // The zero anchor makes the position the label's corner, so texts of different lengths in a
    // column start at the same x.
    auto label = XLabel::CreateText(gbk, kRowFontSize, kRowColor, {0, 0});
    label->setPosition(at);
    label->setTag(tag);
    return label;
}

} // namespace

bool CRankListWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClose(kClose)
        || !BindTabs(kClasses, [this](int tab) { OnSelectMenuButton(tab); }))
        return false;
    // Every tab and list is looked up before the window counts as built, so a definition that
    // lacks one fails here and not when that class is first chosen.
    for (int rankClass = 1; rankClass <= kClassCount; ++rankClass) {
        if (!Find<XTapMenuItem>({kClasses, rankClass}) || !Find<XScrollView>({kFirstPanel + rankClass - 1, kList}))
            return false;
    }
    for (int index = 0; index < 4; ++index) {
        if (!BindClick(kCountryButtons + index, [this, index] { OnSelectCountry(index); }))
            return false;
    }
    GiveTabsPictures();
    if (auto* tabs = Find<XTapMenu>(kClasses))
        tabs->SetHoldTapByTag(RankClass::Power);
    // The class is set before the country because OnSelectCountry uses both; with nothing cached
    // yet, it sends the first request.
    m_class = RankClass::Power;
    OnSelectCountry(0);
    return true;
}

void CRankListWnd::GiveTabsPictures()
{
    for (int rankClass = 1; rankClass <= kClassCount; ++rankClass) {
        auto* tab = Find<XTapMenuItem>({kClasses, rankClass});
        if (!tab)
            continue;
        const SRankClassLook& look = LookOf(rankClass);
        tab->GetHoldWnd()->addChild(TabGroup(look, look.heldTab, kHeldGroupAt));
        tab->GetActiveWnd()->addChild(TabGroup(look, look.freeTab, kFreeGroupAt));
    }
}

int CRankListWnd::CountryOfIndex(int index)
{
    // Button 0 and anything else outside the range of countries becomes kAllCountries. A value
    // that is already a country or kAllCountries comes back unchanged, which OnSelectMenuButton
    // relies on.
    return index >= CountryId::Wei && index <= CountryId::Wu ? index : ::kAllCountries;
}

const CRankListWnd::SRankList* CRankListWnd::Cached(int rankClass, int country) const
{
    const auto found = m_cache.find({rankClass, country});
    // The pointer leads into the map and stays valid while other lists are added, but a new answer
    // for the same class and country overwrites the list behind it.
    return found == m_cache.end() ? nullptr : &found->second;
}

int CRankListWnd::OwnPlace(int rankClass) const
{
    const auto found = m_ownPlaces.find(rankClass);
    return found == m_ownPlaces.end() ? -1 : found->second;
}

// Asking

void CRankListWnd::SendRequest() const
{
    if (IsClass(m_class))
        SendToScene(MainId::Sort, LookOf(m_class).request, SRankListAsk{m_country});
}

void CRankListWnd::OnSelectMenuButton(int tab)
{
    // Only the class changes here and the country filter is kept. The server is asked even when a
    // list is cached, and the panels switch once ShowList runs.
    m_class = IsClass(tab) ? tab : RankClass::Power;
    m_country = CountryOfIndex(m_country);
    SendRequest();
}

void CRankListWnd::OnSelectCountry(int index)
{
    for (int other = 0; other < 4; ++other) {
        auto* button = Find<XButton>(kCountryButtons + other);
        if (!button)
            continue;
        // The chosen button is held down and disabled, so it cannot be pressed again until another
        // country is chosen.
        button->SetButtonState(other == index ? ButtonState::Down : ButtonState::Up);
        SetEnabled(kCountryButtons + other, other != index);
    }
    m_country = CountryOfIndex(index);
    // A cached list is shown as it was received, with no request; choosing a tab is what fetches a
    // newer one.
    if (const SRankList* list = Cached(m_class, m_country))
        ShowList(*list);
    else
        SendRequest();
}

// The answer

int CRankListWnd::OnEvent(unsigned event, const WndArg& arg)
{
    return event == RankListEvent::Ranking ? OnRanking(arg.Payload()) : 1;
}

int CRankListWnd::OnRanking(Bytes payload)
{
    const SRankListAnswer answer = ReadRankListAnswer(payload);
    // An answer for a country other than the current one is dropped, such as one that arrives
    // after the lord has pressed another country button.
    if (answer.country != m_country)
        return 0;
    // The own place is kept even when the rows turn out unreadable; the test below then leaves the
    // cached list and the display untouched.
    m_ownPlaces[m_class] = answer.ownPlace;
    if (!answer.rows)
        return 0;
    const std::vector<SSortItemContext>& rows = *answer.rows;
    // The entry is created only now that the rows are known to be good, so a bad answer never
    // leaves an empty list in the cache.
    SRankList& list = m_cache[{m_class, m_country}];
    list.ownPlace = answer.ownPlace;
    // Taking the smaller of the two counts keeps the end iterator inside the rows when fewer than
    // the maximum came.
    list.rows.assign(rows.begin(), rows.begin() + static_cast<long>(std::min(rows.size(), kMostRankRows)));
    ShowList(list);
    return 1;
}

void CRankListWnd::ShowList(const SRankList& list)
{
    // Places count from 0 and are shown from 1, in 64 bits so that the greatest place the server may name still fits.
    SetText(kOwnPlace, list.ownPlace >= 0 ? Format("第%d名"_gbk, int64_t{list.ownPlace} + 1) : std::string("无"_gbk));
    for (int rankClass = 1; rankClass <= kClassCount; ++rankClass)
        SetVisible(kFirstPanel + rankClass - 1, rankClass == m_class);
    // A new list starts with nobody chosen: a row needs two touches for the pop-up, whichever it is.
    m_selection = -1;
    auto* view = Find<XScrollView>({kFirstPanel + m_class - 1, kList});
    if (!view)
        return;
    view->getContainer()->removeAllChildren();
    view->UpdateContenSize();
    // Cleared along with the rows: a row's tag, the index in its click handler and its position in
    // m_shownNames must stay the same number.
    m_shownNames.clear();
    for (size_t index = 0; index < list.rows.size() && index < kMostRankRows; ++index) {
        const Ref<XWindow> row = MakeRow(static_cast<int>(index), list.rows[index]);
        view->addNodeToContainer(row.get());
        row->setTag(static_cast<int>(index));
        view->UpdateContenSize();
        m_shownNames.emplace_back(list.rows[index].name.Text());
    }
    view->setContentOffset(view->minContainerOffset(), true);
}

Ref<XWindow> CRankListWnd::MakeRow(int index, const SSortItemContext& entry)
{
    auto row = XWindow::Create();
    row->SetWindowPos({{}, kRowSize});
    row->SetWndTraits(WndTraits::Enabled, true);
    // The handler holds the index and not the entry, so it does not depend on the lifetime of the
    // list's rows.
    row->ClickHandler = [this, index](XWindow*) { OnSelectRankList(index); };

    if (Ref<Sprite> selected = Picture("ranklist_select_item.png")) {
        selected->setAnchor({0, 0});
        // Both backgrounds lie at the same depth, and OnSelectRankList shows one and hides the
        // other; a new row starts with the normal one.
        selected->setVisible(false);
        row->addChild(selected, kBackZ, kSelectedBack);
    }
    if (Ref<Sprite> normal = Picture("ranklist_unselect_item.png")) {
        normal->setAnchor({0, 0});
        row->addChild(normal, kBackZ, kNormalBack);
    }
    if (Ref<Sprite> placeBack = Picture("ranklist_soliderbg.png")) {
        placeBack->setAnchor({0, 0});
        placeBack->setPosition(kPlaceBackAt);
        row->addChild(placeBack, kBackZ + 1);
    }
    auto place = XLabel::Create();
    place->setFontFile(kPlaceFont);
    // Place 0 reads "1" at full size; place 9 reads "10", which has two characters and is drawn at
    // 0.8. The sum is taken in 64 bits so that the largest 32-bit place does not overflow.
    const std::string placeText = Format("%d", int64_t{entry.place} + 1);
    place->setGbkString(placeText, placeText.size() >= 2 ? 0.8f : 1.0f);
    place->setAnchor({0.5f, 0.5f});
    place->setPosition(kPlaceAt);
    row->addChild(place, kTextZ, kPlace);

    // Without a portrait the whole box is left out, background included.
    if (Ref<Sprite> face = g_GlobalClient.GetSprite(entry.head)) {
        auto head = XViewbox::Create();
        head->SetBackGroundBitmap(Picture(kHeadBack));
        // The box takes its size from its background, if that picture was found.
        if (const Sprite* back = head->GetBackGroundBitmap())
            head->setContentSize(back->contentSize());
        head->SetContextPic(face.get());
        head->setAnchor({0, 0});
        head->setPosition(kHeadAt);
        row->addChild(head, kTextZ);
    }
    // The name may take 395 - 250 - 8 = 137 units before it is shrunk.
    const Ref<XLabel> name = RowLabel(entry.name.Text(), kNameAt, kName);
    name->FitWidth(kNameWidth);
    row->addChild(name, kTextZ);
    row->addChild(RowLabel(CountryName(entry.country), kCountryAt, kCountry), kTextZ);
    row->addChild(RowLabel(Format("%d", entry.level), kLevelAt, kLevel), kTextZ);
    // Any occupation other than Warrior reads as "策士".
    row->addChild(RowLabel(entry.occupation == Occupation::Warrior ? "猛士"_gbk : "策士"_gbk, kClassAt, kClass),
                  kTextZ);

    auto value = XLabel::Create();
    value->setFontFile(kValueFont);
    value->setGbkString(Format("%d", entry.value));
    // Anchored at its right edge, the number ends at x 765 and grows to the left, so the digits of
    // different rows line up.
    value->setAnchor({1, 0.5f});
    value->setPosition(kValueAt);
    row->addChild(value, kTextZ, kValue);

    // The look comes from m_class and not from the entry, so rows must be built while the class of
    // their list is the current one.
    const SRankClassLook& look = LookOf(m_class);
    auto icon = XWindow::Create();
    icon->SetBackGroundBitmap(look.scaleValueIcon ? Icon(look.valueIcon) : Picture(look.valueIcon));
    icon->setPosition(kValueIconAt);
    row->addChild(icon, kTextZ);
    return row;
}

void CRankListWnd::OnSelectRankList(int row)
{
    auto* view = Find<XScrollView>({kFirstPanel + m_class - 1, kList});
    if (!view)
        return;
    for (engine::Node* each : view->getContainer()->children()) {
        // A background whose picture was missing has no child under this tag and is passed over.
        if (engine::Node* selected = each->childByTag(kSelectedBack))
            selected->setVisible(each->tag() == row);
        if (engine::Node* normal = each->childByTag(kNormalBack))
            normal->setVisible(each->tag() != row);
    }
    // The first touch only selects: touching rows 4, 5, 5 selects 4, then 5, and opens the pop-up
    // for 5 on the third touch.
    if (row != m_selection) {
        m_selection = row;
        return;
    }
    // Reached only when the row equals the selection; a selection of -1 or one without a name gets
    // the message instead of an index outside the list.
    if (m_selection < 0 || m_selection >= std::ssize(m_shownNames))
        return ShowFloatMsg(FloatMsgId::SelectPlayerFirst);
    const std::string& name = m_shownNames[static_cast<size_t>(m_selection)];
    const IActor* lord = Lord();
    // The lord's own row can be selected but opens no pop-up. The comparison is by name, and
    // without a lord object it is skipped.
    if (lord && name == lord->GetName())
        return;
    if (XWindow* popup = OpenWnd(WndId::ChatFriend))
        popup->OnEvent(ChatFriendEvent::SetName, WndArg::OfText(name));
}
