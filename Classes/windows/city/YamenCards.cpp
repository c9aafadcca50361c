// The yamen's cards of wanted players: each card's picture, marks, figures and buttons, its zooming to the middle of
// the screen and back, and its stamp once the lord pursues the player.

#include "windows/city/YamenShared.h"
#include "windows/city/YamenWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Messages.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace yamen;

constexpr Point kZoomedAt{512, 310};
// One step below the zoomed card, so the mask does not cover it.
constexpr int kMaskZ = 50;
constexpr int kZoomedZ = 51;

constexpr Size kCardSize{417, 570};
// The card's own layout, in its 417 × 570.
constexpr const char* kCardBackgrounds[] = {"windows/yamen/yamen_white.png",  "windows/yamen/yamen_white.png",
                                            "windows/yamen/yamen_blue.png",   "windows/yamen/yamen_yellow.png",
                                            "windows/yamen/yamen_purple.png", "windows/yamen/yamen_red.png"};
constexpr Point kHeadAt{25.5f, 239};
constexpr float kHeadWidth = 367;
constexpr float kHeadHeight = 247;
/// Heads whose figure stands at the right of the picture.
constexpr int kRightHandHeads[] = {268, 269, 270};
constexpr Point kLevelFrameAt{26, 239};
constexpr Point kRedMarksAt{24, 239};
constexpr float kRedMarkStep = 23;
constexpr Point kNameAt{140, 221};
constexpr Point kLevelAt{140, 194};
constexpr Point kCountryAt{140, 166};
constexpr float kIconScale = 0.75f;
constexpr Point kSilverIconAt{130, 120};
constexpr Point kSilverAt{160, 134};
constexpr Point kReputeIconAt{260, 120};
constexpr Point kReputeAt{295, 134};
constexpr Point kSecondSilverIconAt{130, 87};
constexpr Point kSecondSilverAt{160, 101};
constexpr Rect kCloseRect{{360, 535}, {47, 41}};
constexpr Rect kPursueRect{{148, 30}, {116, 52}};
constexpr Point kStampAt{40, 220};
constexpr float kStampScale = 3.3333333f;
constexpr int kCardFontSize = 18;
constexpr int kHeadZ = 1;
constexpr int kTextZ = 3;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};

/// A head as wide as the card's picture frame: a wider one is scaled to the frame's height and cut to its width.
Ref<Sprite> HeadPicture(int imageId)
{
    auto head = g_GlobalClient.GetSprite(imageId);
    if (!head)
        return nullptr;
    head->setAnchor({0, 0});
    head->setPosition(kHeadAt);
    const Rect whole = head->textureRect();
    // A head no wider than the frame keeps its own size. A picture of 1000 by 494 gets the scale
    // 247 / 494 = 0.5 and keeps 367 / 0.5 = 734 of its width, which is shown as 367 by 247.
    if (whole.size.width > kHeadWidth && whole.size.height > 0) {
        const float scale = kHeadHeight / whole.size.height;
        const float kept = std::min(whole.size.width, kHeadWidth / scale);
        const bool rightHand = std::ranges::find(kRightHandHeads, imageId) != std::end(kRightHandHeads);
        // A figure at the right loses the whole surplus on the left, other heads lose half on
        // either side: of 1000 with 734 kept, the cut starts at 266 or at 133.
        const float left = rightHand ? whole.size.width - kept : (whole.size.width - kept) / 2;
        // Counted from the picture's own origin, since its rectangle need not start at the
        // texture's corner.
        head->setTextureRect({{whole.origin.x + left, whole.origin.y}, {kept, whole.size.height}});
        head->setScale(scale);
    }
    return head;
}

Ref<XButton> CardButton(int tag, const Rect& rect, const char* disabled, const char* down, const char* up)
{
    auto button = XButton::Create();
    if (!button->InitButtonView(disabled, down, up))
        return nullptr;
    button->SetWindowPos(rect);
    button->SetWndTraits(WndTraits::Enabled, true);
    button->SetButtonState(ButtonState::Up);
    button->setTag(tag);
    // Buttons start hidden, because a card at rest shows none; ShowCardButtons brings them out
    // once it is zoomed.
    button->setVisible(false);
    return button;
}

} // namespace

std::string yamen::CountryName(int country)
{
    enum { kWei = 1, kShu = 2, kWu = 3 };
    // Every number other than 1 and 2, 0 included, gets the name of country 3.
    return std::string(CGlobalClient::GetCountryName(country == kWei || country == kShu ? country : kWu));
}

Ref<XLabel> yamen::CardLabel(std::string_view gbk, Point at, Point anchor)
{
    auto label = XLabel::CreateText(gbk, kCardFontSize, kBlack, anchor);
    label->setPosition(at);
    return label;
}

Ref<Sprite> yamen::PictureAt(std::string_view name, Point at, Point anchor, float scale)
{
    auto picture = Sprite::fromPicture(name);
    if (!picture)
        return nullptr;
    picture->setAnchor(anchor);
    picture->setPosition(at);
    picture->setScale(scale);
    return picture;
}

void yamen::AddIf(Node& parent, const Ref<Sprite>& child, int z)
{
    // Lets a picture that could not be loaded be left out, so callers need not check what
    // PictureAt returns.
    if (child)
        parent.addChild(child, z);
}

void yamen::AddRedMarks(Node& parent, int redLevel, Point from)
{
    // Clamped, so a negative level draws no mark and a high one no more than kMostRedMarks. On a
    // card the third mark stands at x = 24 + 2 * 23 = 70.
    for (int mark = 0; mark < std::clamp(redLevel, 0, CYamenWnd::kMostRedMarks); ++mark)
        AddIf(parent,
              PictureAt("windows/yamen/yamen_redlevel.png", {from.x + kRedMarkStep * static_cast<float>(mark), from.y},
                        {0, 0}),
              kTextZ);
}

// The card leaves here without a tag of its own. It must be given the record's index plus one,
// since the zooming and pursuing methods find the place and the record through it.
Ref<XWindow> CYamenWnd::MakeCard(const SWantedContext& record, bool own)
{
    auto card = XWindow::Create();
    card->SetWindowPos({{}, kCardSize});
    // Anchored at its middle, so it grows and shrinks about its centre and kZoomedAt names where
    // that centre goes.
    card->setAnchor({0.5f, 0.5f});
    card->setScale(kCardScale);
    card->SetWndTraits(WndTraits::Enabled, true);
    // The red level is the index into kCardBackgrounds, and levels outside the range take the
    // first, white picture. Raising kMostRedMarks above 5 needs more pictures in that table.
    const int background = record.redLevel >= 2 && record.redLevel <= kMostRedMarks ? record.redLevel : 0;
    card->SetBackGroundBitmap(Sprite::fromPicture(kCardBackgrounds[background]));
    card->ClickHandler = [this](XWindow* tapped) { OnShowWanted(tapped); };

    AddIf(*card, HeadPicture(record.headImage), kHeadZ);
    AddIf(*card, PictureAt("windows/yamen/yamen_level_bg.png", kLevelFrameAt, {0, 0}), kHeadZ + 1);
    AddRedMarks(*card, record.redLevel, kRedMarksAt);
    card->addChild(CardLabel(record.name.Text(), kNameAt), kTextZ);
    card->addChild(CardLabel(Format("%d", record.level), kLevelAt), kTextZ);
    card->addChild(CardLabel(CountryName(record.country), kCountryAt), kTextZ);
    AddIf(*card, PictureAt("common/silvercoin_icon.png", kSilverIconAt, {0, 0}, kIconScale), kTextZ);
    card->addChild(CardLabel(Format("%d", record.silver), kSilverAt), kTextZ);
    AddIf(*card, PictureAt("common/repute_icon.png", kReputeIconAt, {0, 0}, kIconScale), kTextZ);
    card->addChild(CardLabel(Format("%d", record.repute), kReputeAt), kTextZ);
    AddIf(*card, PictureAt("common/silvercoin_icon.png", kSecondSilverIconAt, {0, 0}, kIconScale), kTextZ);
    card->addChild(CardLabel(Format("%d", record.secondSilver), kSecondSilverAt), kTextZ);

    if (auto close =
            CardButton(kCardClose, kCloseRect, "common/close_47.png", "common/close_47.png", "common/close_47.png")) {
        // Holds a plain pointer on purpose: the card owns this button, so a Ref in its handler
        // would keep the card alive through its own child.
        close->ClickHandler = [this, card = card.get()](XWindow*) { OnHideWanted(card); };
        card->addChild(close, kTextZ, kCardClose);
    }
    // The lord's own card ends here, with neither the pursue button nor the stamp.
    if (own)
        return card;
    if (record.accepted <= 0) {
        if (auto pursue = CardButton(kPursue, kPursueRect, "common/btn_black_116.png", "common/btn_red_116.png",
                                     "common/btn_red_116.png")) {
            pursue->SetFontName(Typeface::kPlain);
            pursue->SetFontSize(22);
            pursue->SetFontColor(kWhite);
            pursue->setString("追捕"_gbk);
            pursue->ClickHandler = [this](XWindow*) { OnAcceptWanted(); };
            card->addChild(pursue, kTextZ, kPursue);
        }
    } else if (auto stamp = PictureAt("windows/yamen/yamen_accepted.png", kStampAt, {0, 0}, kStampScale)) {
        card->addChild(stamp, kTextZ, kStamp);
    }
    return card;
}

// Zooming

int CYamenWnd::ZoomedCard() const
{
    // 0 can stand for no card because tags count from 1.
    return m_zoomed ? m_zoomed->tag() : 0;
}

XWindow* CYamenWnd::Card(int tag) const
{
    const auto found = std::ranges::find_if(m_cards, [tag](const Ref<XWindow>& card) { return card->tag() == tag; });
    return found == m_cards.end() ? nullptr : found->get();
}

void CYamenWnd::ShowCardButtons(XWindow& card, bool shown)
{
    for (const int button : {kCardClose, kPursue}) {
        // The pursue button is absent on an own or already accepted card, so a missing child is
        // simply passed over.
        if (Node* control = card.childByTag(button))
            control->setVisible(shown);
    }
}

void CYamenWnd::Unzoom(XWindow& card)
{
    ShowCardButtons(card, false);
    // Also drops a zoom still under way, whose last step would otherwise show the buttons on a
    // card that is going back.
    card.stopAllActions();
    card.runAction(spawn({scaleTo(kMoveSeconds, kCardScale), moveTo(kMoveSeconds, PlaceOf(card.tag()))}));
    if (card.parent())
        card.parent()->reorderChild(&card, kCardZ);
}

void CYamenWnd::OnShowWanted(XWindow* card)
{
    // Set by OnHideWanted and used up by the next card tap, so a press on the close button that
    // also reaches the card does not zoom it again.
    if (m_closePressed) {
        m_closePressed = false;
        return;
    }
    if (!card || card == m_zoomed)
        return;
    // Going straight from one card to another sends the first one back; the mask stays up for the
    // second.
    if (m_zoomed)
        Unzoom(*m_zoomed);
    m_zoomed = card;
    card->stopAllActions();
    // The buttons appear only after the movement has ended, as the last step of the sequence.
    card->runAction(sequence({spawn({scaleTo(kMoveSeconds, 1), moveTo(kMoveSeconds, kZoomedAt)}),
                              call([this, card] { ShowCardButtons(*card, true); })}));
    if (auto* mask = Find({kWantedPanel, kMask})) {
        mask->setVisible(true);
        if (mask->parent())
            mask->parent()->reorderChild(mask, kMaskZ);
    }
    if (card->parent())
        card->parent()->reorderChild(card, kZoomedZ);
}

void CYamenWnd::OnHideWanted(XWindow* card)
{
    SetVisible({kWantedPanel, kMask}, false);
    m_zoomed = nullptr;
    if (card)
        Unzoom(*card);
    m_closePressed = true;
}

void CYamenWnd::OnAcceptWanted()
{
    if (!m_zoomed)
        return;
    // Tags are one above the record's index, so the card with tag 4 stands for record 3. Nothing
    // changes on the card here; OnAccepted does that when the answer arrives.
    const auto record = m_records.find(m_zoomed->tag() - 1);
    if (record != m_records.end())
        SendToScene(MainId::Yamen, YamenMsg::Accept, record->second.playerId);
}

void CYamenWnd::OnAccepted(Bytes payload)
{
    const auto playerId = DecodeHead<int32_t>(payload);
    if (!playerId)
        return;
    // Goes on after a match, so every record of that player is marked, and a record without a card
    // still remembers that it was accepted.
    for (const auto& [index, record] : m_records) {
        if (record.playerId != *playerId)
            continue;
        // The key is known to exist, so this inserts nothing while the loop runs over the same
        // container.
        m_records[index].accepted = 1;
        XWindow* card = Card(index + 1);
        if (!card)
            continue;
        card->removeChildByTag(kPursue);
        // A repeated answer finds the stamp already there and adds no second one.
        if (!card->childByTag(kStamp)) {
            if (auto stamp = PictureAt("windows/yamen/yamen_accepted.png", kStampAt, {0, 0}, kStampScale))
                card->addChild(stamp, kTextZ, kStamp);
        }
    }
}
