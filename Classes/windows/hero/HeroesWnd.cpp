/*
 * Shows a ranking received as one event: the payload is decoded into m_entries, and everything
 * drawn from the previous ranking is replaced. The first three entries are drawn on the window's
 * own places, the rest on pages laid side by side in a holder, with a row of dots marking the
 * current page. m_next carries the reading position from page to page while the pages are built. A
 * swipe afterwards changes only m_page, slides the existing pages and redraws the dots.
 */
#include "windows/hero/HeroesWnd.h"

#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Caches.h"
#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"
#include "wndevents/Arena.h"

#include <tinyxml.h>

namespace {

constexpr std::string_view kSheet = "windows/heroes.plist";
using engine::colors::kBlack;
using engine::colors::kYellow;
constexpr float kHeadScale = 0.9f;
constexpr float kDotStep = 23;

engine::Ref<engine::Sprite> HeadOf(int head)
{
    // A head without a row or without a picture name gives null, and DrawTopThree then leaves the
    // head out.
    const TiXmlElement* row = XmlTable("scp/leadrolehead.xml").GetNodeByProp("id", head);
    const char* source = row ? row->Attribute("src") : nullptr;
    return source ? engine::Sprite::fromPicture(source) : nullptr;
}

} // namespace

bool CHeroesWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    engine::spriteFrames().addSheet(kSheet);
    // The chain stops at the first failure, so the controls are bound only once Build has
    // succeeded, and Create reports false if any step fails.
    return Build(builder, parent, definition) && BindClick(kClose, [this] { RemoveWindow(); })
           && BindSwipe(kPages, [this](const SSwipe& swipe) { Turn(swipe.turn); });
}

int CHeroesWnd::PageCount(size_t entries)
{
    // Returning early also keeps the unsigned subtraction below from wrapping round for fewer than
    // three entries.
    if (entries <= 2)
        return 1;
    const size_t beyond = entries - kTopPlaces;
    // Rounds up: 10 entries leave 7 beyond the first three, and (7 + 5) / 6 makes 2 pages; exactly
    // three entries give 5 / 6 = 0.
    return static_cast<int>((beyond + kRowsPerPage - 1) / kRowsPerPage);
}

int CHeroesWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == ArenaHeroesEvent::Ranking)
        return OnRanking(arg.Payload());
    return XMainWnd::OnEvent(event, arg);
}

int CHeroesWnd::OnRanking(Bytes payload)
{
    // An int32 that the window does not read, then the heroes in order of place.
    auto ranking = DecodeHeadedRows<int32_t, SArenaHeroEntry>(payload);
    // A payload that can't be decoded is left before any member changes, so the previous ranking
    // stays on show.
    if (!ranking || !ranking->rows)
        return 0;
    m_entries = std::move(*ranking->rows);
    // The page count and the current page are set before any drawing, because DrawPages and
    // DrawDots read them.
    m_pages = PageCount(m_entries.size());
    m_page = 0;
    // m_drawn holds only what DrawTopThree added to the window itself. The pages and the dots are
    // cleared by their own draw methods.
    for (const auto& node : m_drawn)
        node->removeFromParent();
    m_drawn.clear();
    DrawTopThree();
    // The rows begin after the top places, at index 3, which is rank 4. It must be reset here,
    // since DrawPages only moves it forward.
    m_next = kTopPlaces;
    DrawPages();
    DrawDots();
    return 1;
}

void CHeroesWnd::DrawTopThree()
{
    // Those of the first three that exist, even in a list too short for the rows.
    for (int k = 1; k <= kTopPlaces && static_cast<size_t>(k) <= m_entries.size(); ++k) {
        // The place's control id equals the rank, 1 to 3, and its entry is at rank - 1. A place
        // missing from the layout is skipped and the others are still drawn.
        const XWindow* place = TryFind<XWindow>(k);
        if (!place)
            continue;
        const SArenaHeroEntry& entry = m_entries[static_cast<size_t>(k - 1)];
        const float x = place->position().x + place->contentSize().width / 2;
        const float y = place->position().y;
        // Each node is recorded as well as added, so that the next ranking can take it off again;
        // a node added without this would stay under the new one.
        const auto add = [this](engine::Ref<engine::Node> node) {
            addChild(node);
            m_drawn.push_back(node);
        };

        auto name = XLabel::CreateText(entry.name.Text(), 22, engine::colors::kWhite);
        name->setPosition({x, y + 20});
        add(name);

        auto power = engine::make<engine::Node>();
        auto caption = XLabel::CreateText("战斗力:"_gbk, 22, kYellow, {1, 0.5f});
        caption->SetOutline(1, kBlack);
        auto value = XLabel::CreateText(Format("%d", entry.power), 22, engine::colors::kWhite, {0, 0.5f});
        const float w1 = caption->contentSize().width;
        const float w2 = value->contentSize().width;
        power->addChild(caption);
        power->addChild(value);
        // The caption ends and the value begins at the node's origin, so the pair is centred by
        // shifting that origin. With widths 80 and 40 the shift is +20, and the text runs from x -
        // 60 to x + 60.
        power->setPosition({x + (w1 - w2) / 2, y - 20});
        add(power);

        if (auto back = engine::Sprite::fromPicture("area_hero3_bg.png")) {
            back->setPosition({x - 10, y + 85});
            add(back);
        }
        if (auto head = HeadOf(entry.head)) {
            head->setScale(kHeadScale);
            head->setPosition({x - 15, y + 115});
            add(head);
        }
        auto level = XLabel::CreateText(Format("%d级"_gbk, entry.level), 22, kYellow, {0, 0.5f});
        level->SetOutline(1, kBlack);
        level->setPosition({x + 20, y + 55});
        add(level);
    }
}

void CHeroesWnd::DrawPages()
{
    XWindow* holder = TryFind<XWindow>(kPages);
    if (!holder)
        return;
    // Drops the pages of an earlier ranking, which would otherwise lie under the new ones.
    holder->removeAllChildren();
    const engine::Size size = holder->contentSize();
    for (int p = 0; p < m_pages; ++p) {
        auto page = engine::make<XWindow>();
        // Page p starts p holder widths to the right, so only page 0 begins at the holder's own
        // origin.
        page->SetWindowPos({{static_cast<float>(p) * size.width, 0}, size});
        page->setTag(p);
        page->SetWndTraits(WndTraits::Enabled, true);
        if (auto back = engine::Sprite::fromPicture("hero_label_background3.png")) {
            back->setPosition({513, 78});
            page->addChild(back);
        }
        for (int i = 0; i < kRowsPerPage; ++i) {
            // Two columns filled row by row: i = 3 is row 1 on the right, at x = 538, y = 54.
            const int row = i / 2;
            const float x = 38 + 500 * static_cast<float>(i % 2);
            const float y = 102 - 48 * static_cast<float>(row);
            // Only the upper two of the three rows get a band.
            if (i < 4)
                if (auto band = engine::Sprite::fromPicture("hero_label_background2.png")) {
                    band->setAnchor({0, 0});
                    band->setPosition({x, y - 4});
                    page->addChild(band);
                }
            // Goes on instead of leaving the loop, so the bands of empty cells are still drawn on
            // a page that is not full.
            if (m_next >= m_entries.size())
                continue;
            const SArenaHeroEntry& entry = m_entries[m_next];
            // Agrees with the entry's index plus one: on page 1, i = 2 gives 4 + 6 + 2 = 12, when
            // m_next is 11.
            const int rank = 4 + kRowsPerPage * p + i;
            auto number = XLabel::CreateText(Format("%d", rank), 24, kYellow, {0, 0});
            number->SetOutline(1, kBlack);
            number->setPosition({x, y});
            // The name follows the number's real width, so a longer rank pushes it right, while
            // level and power keep fixed columns.
            const float rankWidth = number->contentSize().width;
            page->addChild(number);
            auto name = XLabel::CreateText(entry.name.Text(), 24, kBlack, {0, 0});
            name->setPosition({x + rankWidth + 10, y});
            page->addChild(name);
            auto level = XLabel::CreateText(Format("%d级"_gbk, entry.level), 24, kBlack, {0, 0});
            level->setPosition({x + 150, y});
            page->addChild(level);
            auto power = XLabel::CreateText(Format("战斗力:%d"_gbk, entry.power), 24, kBlack, {0, 0});
            power->setPosition({x + 270, y});
            page->addChild(power);
            ++m_next;
        }
        holder->addChild(page);
    }
}

void CHeroesWnd::DrawDots()
{
    for (const auto& dot : m_dots)
        dot->removeFromParent();
    m_dots.clear();
    const XWindow* holder = TryFind<XWindow>(kPages);
    if (!holder)
        return;
    const int width = static_cast<int>(holder->contentSize().width);
    // Roughly centres the dots below the holder: a width of 1026 with 3 pages gives (1026 - 69 +
    // 3) / 2 + 8 = 488 from the holder's left, and the dots stand at 488, 511 and 534.
    const int left =
        (width - m_pages * static_cast<int>(kDotStep) + 3) / 2 + static_cast<int>(holder->position().x) + 8;
    for (int d = 0; d < m_pages; ++d) {
        auto dot =
            engine::Sprite::fromPicture(d == m_page ? "hero_pagenumber_checked.png" : "hero_pagenumber_unchecked.png");
        // A dot without its picture leaves a gap, because the others are placed by their page
        // number.
        if (!dot)
            continue;
        dot->setPosition({static_cast<float>(left) + kDotStep * static_cast<float>(d), holder->position().y - 35});
        addChild(dot);
        m_dots.push_back(dot);
    }
}

std::vector<XWindow*> CHeroesWnd::PageWindows() const
{
    std::vector<XWindow*> pages;
    if (const XWindow* holder = TryFind<XWindow>(kPages))
        for (engine::Node* child : holder->children())
            if (auto* page = dynamic_cast<XWindow*>(child))
                pages.push_back(page);
    return pages;
}

void CHeroesWnd::Turn(PageTurn turn)
{
    // A swipe during a slide is dropped, not queued.
    if (m_slider.IsMoving())
        return;
    const int target = m_page + static_cast<int>(turn);
    // There is no wrapping round at either end, and with no pages at all every turn is refused.
    if (target < 0 || target >= m_pages)
        return;
    const XWindow* holder = TryFind<XWindow>(kPages);
    if (!holder)
        return;
    // Set before the slide starts, because DrawDots picks the checked dot from m_page when the
    // slider calls it back.
    m_page = target;
    m_slider.Slide(PageWindows(), turn, holder->contentSize().width, [this] { DrawDots(); });
}
