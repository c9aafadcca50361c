#include "ui/widgets/XLabelView.h"

#include "IThing.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "ui/Windows.h"
#include "ui/builder/ElementKeys.h"
#include "ui/builder/Vocabulary.h"
#include "wndevents/Chat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// Other players write the markup. These are far beyond any real message.
constexpr int kMaxElements = 256;
constexpr size_t kMaxRunBytes = 2048;

constexpr int kRunFontSize = 18;
constexpr int kMaxVipLevel = 10;
constexpr int kNameEventLength = 12;
constexpr engine::Color kNameUnderline{0, 232, 49};
constexpr engine::Color kLinkColor{0, 140, 255};
constexpr float kPictureScale = 0.6f;
constexpr float kPictureY = 1.5f;
/// By how much two lines overlap where they are set tightly.
constexpr float kTightening = 2;
/// Far beyond any real message, whose text is split line after line.
constexpr size_t kMaxLines = 128;
/// The first lines count towards the height by their runs alone.
constexpr size_t kLinesByRuns = 3;

/// In the order of their codes, from "01".
constexpr std::string_view kExpressions[] = {
    "windows/face/face_anger.png",    "windows/face/face_bigsmile.png", "windows/face/face_complacent.png",
    "windows/face/face_cry.png",      "windows/face/face_disdain.png",  "windows/face/face_feces.png",
    "windows/face/face_giddy.png",    "windows/face/face_good.png",     "windows/face/face_hit.png",
    "windows/face/face_jiong.png",    "windows/face/face_kiss.png",     "windows/face/face_look.png",
    "windows/face/face_lovelace.png", "windows/face/face_pitiful.png",  "windows/face/face_question.png",
    "windows/face/face_rose.png",     "windows/face/face_roy.png",      "windows/face/face_shy.png",
    "windows/face/face_simper.png",   "windows/face/face_smile.png",    "windows/face/face_struggle.png",
    "windows/face/face_surprse.png",  "windows/face/face_sweat.png",    "windows/face/face_tangle.png",
    "windows/face/face_vomit.png",    "windows/face/face_shine.png",
};

/// The element's text in UTF-8. Most are GBK, but the client's own tips are not.
std::string TextOf(const TiXmlElement* element)
{
    const char* text = element->GetText();
    return std::string(CutUtf8(DisplayText(text ? text : ""), kMaxRunBytes));
}

CElementKeys KeysOf(const TiXmlElement* element)
{
    return {*element, kDefinitionVocabulary};
}

/// An empty run in the element's font, size and colour.
engine::Ref<XLineItem> MakeStyledRun(const TiXmlElement* element)
{
    const CElementKeys keys = KeysOf(element);
    const auto run = XLineItem::Create();
    run->SetFontName(keys.Name("f").value_or(""));
    run->SetFontSize(keys.FontSize("fs", kRunFontSize));
    run->SetFontColor(keys.Color("fc"));
    return run;
}

engine::Ref<XLineItem> MakeTextRun(const TiXmlElement* element, std::string_view text)
{
    const auto run = MakeStyledRun(element);
    run->SetDimensions(KeysOf(element).TextBox("ds").value_or(engine::Size()));
    run->SetUtf8Text(text);
    return run;
}

void Outline(XLineItem& run)
{
    run.GetLabel()->SetOutline(1, engine::colors::kBlack);
}

engine::Ref<engine::Sprite> ExpressionOf(const TiXmlElement* element)
{
    const std::string file = XLabelView::GetExpressionName(TextOf(element));
    return file.empty() ? nullptr : engine::Sprite::fromFile(file);
}

/// The size at which an expression shows.
engine::Size ShownSize(const engine::Sprite* expression)
{
    const engine::Size size = expression ? expression->contentSize() : engine::Size();
    return engine::Size{std::trunc(size.width), std::trunc(size.height)} * kPictureScale;
}

/// The heights of the expressions that follow an element, in their order.
std::vector<float> LaterPictureHeights(const TiXmlElement* element)
{
    std::vector<float> heights;
    for (int seen = 0; seen < kMaxElements && (element = element->NextSiblingElement()); ++seen) {
        if (std::string_view(element->Value()) != "img")
            continue;
        if (const auto expression = ExpressionOf(element))
            heights.push_back(std::trunc(ShownSize(expression).height));
    }
    return heights;
}

} // namespace

engine::Ref<XLabel> XLabelView::CreateVipLabel(int level)
{
    const auto label = XLabel::Create();
    label->setFontFile("font/viplevel.fnt");
    label->setUtf8String(Format("VIP%d", level));
    return label;
}

std::string XLabelView::GetExpressionName(std::string_view code)
{
    const int number = ParseInt(code);
    if (number < 1 || number > std::ssize(kExpressions) || code != Format("%02d", number))
        return {};
    return std::string(kExpressions[number - 1]);
}

std::string XLabelView::GetPlayerName()
{
    const IActor* lord = g_GlobalClient.GetOwnActor();
    return lord ? std::string(lord->GetName()) : std::string();
}

void XLabelView::OnClickName(XWindow* item)
{
    const std::string name = item->GetWindowText();
    if (name == GetPlayerName() || name == "我"_gbk)
        return;
    if (XWindow* popUp = OpenWnd(WndId::ChatPrivate))
        popUp->OnEvent(ChatPrivateEvent::SetName, WndArg::OfText(name, kNameEventLength));
}

bool XLabelView::OnTouchBegan(const engine::Touch& touch)
{
    return !IsEnabled() || XWindow::OnTouchBegan(touch);
}

void XLabelView::OnTouchMove(const engine::Touch& touch)
{
    // The run under the finger must hear of a move that leaves the view too, or its link would be sent.
    if (ContainsPoint(touch.location))
        XWindow::OnTouchMove(touch);
    else
        RouteMoveToChild(touch);
}

void XLabelView::FormatRichText(std::string_view markup, int maxWidth)
{
    SetLabelViewMaxWidth(maxWidth);
    parserText(markup);
}

std::string XLabelView::parserText(std::string_view markup)
{
    CXmlParser parser;
    parser.Parse(markup, TIXML_ENCODING_LEGACY);
    auto elements = ChildElements(parser.GetRootNode());
    elements.resize(std::min<size_t>(elements.size(), kMaxElements));

    std::string caption;
    bool isPrivate = false;
    const TiXmlElement* channelOfPendingTo = nullptr;
    for (const TiXmlElement* element : elements) {
        const std::string_view name = element->Value();
        if (name == "ch") {
            caption = AddChannel(element);
            isPrivate = TextAttribute(element, "IsP") == "1";
            channelOfPendingTo = isPrivate ? element : nullptr;
            continue;
        }
        if (channelOfPendingTo && name != "S")
            AddTo(std::exchange(channelOfPendingTo, nullptr));
        if (TextOf(element).empty())
            continue;

        if (name == "S" || (name == "n" && isPrivate))
            AddName(element);
        else if (name == "t")
            AddText(element);
        else if (name == "lk")
            AddLink(element);
        else if (name == "img")
            AddPicture(element);
    }
    return caption;
}

std::string XLabelView::AddChannel(const TiXmlElement* element)
{
    const auto run = MakeTextRun(element, "【" + TextOf(element) + "】");
    Outline(*run);
    m_lineStep = std::trunc(run->contentSize().height);
    std::ranges::fill(m_lineHeights, 0.f);
    m_lineHeights.front() = m_lineStep;
    UpdateSize(Spacing::Loose);
    Place(run);
    return run->GetWindowText();
}

void XLabelView::AddTo(const TiXmlElement* channel)
{
    const auto run = MakeStyledRun(channel);
    run->SetUtf8Text("对");
    Outline(*run);
    Place(run);
}

void XLabelView::AddName(const TiXmlElement* element)
{
    const std::string name = TextOf(element);
    const bool own = ToGbk(name) == GetPlayerName();
    const int level = own ? 0 : KeysOf(element).Int("vip");
    const bool isVip = level >= 1 && level <= kMaxVipLevel;

    if (isVip && m_vipStyle == VipShowStyle::InFront) {
        const auto mark = CreateVipLabel(level);
        mark->setAlignZero();
        mark->setPosition({0, -10});
        const auto markRun = XLineItem::Create();
        markRun->addChild(mark);
        markRun->setContentSize({mark->GetContentSize().width, m_lineStep});
        Place(markRun);
    }

    const auto run = MakeTextRun(element, own ? "我" : name);
    run->ClickHandler = OnClickName;
    run->setUnderLineColor(kNameUnderline);
    Outline(*run);
    Place(run);

    if (isVip && m_vipStyle == VipShowStyle::Below) {
        const auto mark = CreateVipLabel(level);
        mark->setAnchorPoint({0.5, 1});
        mark->setPosition({run->contentSize().width / 2, -4});
        run->addChild(mark);
    }
}

void XLabelView::AddText(const TiXmlElement* element)
{
    const std::string text = TextOf(element);
    auto run = MakeTextRun(element, text);
    const float height = run->contentSize().height;
    const float lineHeight = m_lineHeights.back();
    GrowLineStep(height);
    GrowLine(height);
    if (!Overflows(*run)) {
        UpdateSize(Spacing::Tight);
        return Place(run);
    }

    // Every piece that passes the right edge is split again, so that each line fits.
    std::string_view rest = text;
    bool measuredPictures = false;
    while (Overflows(*run) && m_lineHeights.size() < kMaxLines) {
        const float room = static_cast<float>(m_maxWidth) - m_itemWidth;
        auto [head, tail] = GetStrByLen(room, rest, run->GetFontSize());
        if (tail.empty())
            break; // the letters fit; only a fixed text box is wider
        // A line shows at least one character, however wide.
        if (head.empty() && m_itemWidth == 0) {
            head = rest.substr(0, Utf8CharSize(rest));
            tail = rest.substr(head.size());
            if (tail.empty())
                break;
        }
        if (!head.empty()) {
            run->SetUtf8Text(head);
            Place(run);
        } else {
            m_lineHeights.back() = lineHeight; // the text starts on the next line
        }
        if (!std::exchange(measuredPictures, true)) {
            for (const float pictureHeight : LaterPictureHeights(element))
                GrowLineStep(pictureHeight);
        }
        StartLine(m_lineStep);

        rest = tail;
        run = MakeTextRun(element, rest);
        run->setContentSize({run->contentSize().width, height});
        GrowLine(height);
        UpdateSize(Spacing::Loose);
    }
    Place(run);
}

void XLabelView::AddLink(const TiXmlElement* element)
{
    const auto run = XLineItem::Create();
    run->SetFontSize(KeysOf(element).FontSize("fs", kRunFontSize));
    run->SetFontColor(kLinkColor);
    run->SetUtf8Text(TextOf(element));
    run->setUnderLineColor(kLinkColor);
    run->SetEndLinkMsg(TextAttribute(element, "url"));

    const float height = run->contentSize().height;
    GrowLineStep(height);
    GrowLine(height);
    const bool wraps = Overflows(*run);
    if (wraps) {
        if (const auto heights = LaterPictureHeights(element); !heights.empty())
            m_lineStep = heights.front();
        StartLine(m_lineStep);
        GrowLine(height);
    }
    UpdateSize(wraps ? Spacing::Loose : Spacing::Tight);
    Place(run);
}

void XLabelView::AddPicture(const TiXmlElement* element)
{
    const auto expression = ExpressionOf(element);
    const engine::Size size = ShownSize(expression);
    const auto run = XLineItem::Create();
    run->SetBackGroundBitmap(expression);
    run->setContentSize(size);
    run->setScale(kPictureScale);

    GrowLineStep(size.height);
    if (Overflows(*run))
        StartLine(m_lineStep - kTightening);
    GrowLine(size.height);
    UpdateSize(Spacing::Tight);
    Place(run, kPictureY);
}

std::pair<std::string_view, std::string_view> XLabelView::GetStrByLen(float room, std::string_view text, int fontSize)
{
    float width = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t size = Utf8CharSize(text.substr(at));
        width = std::trunc(width + engine::Label::measure(text.substr(at, size), static_cast<float>(fontSize)).width);
        if (width > room)
            return {text.substr(0, at), text.substr(at)};
        at += size;
    }
    return {text, {}};
}

void XLabelView::Place(XLineItem* run, float y)
{
    GrowLineStep(run->contentSize().height);
    run->setPosition({m_itemWidth, y});
    addChild(run);
    if (XLineItem* last = m_lastRun.get())
        last->LinkNext(run);
    m_lastRun = run;
    SetItemWidth(static_cast<int>(m_itemWidth + run->contentSize().width));
    SetHeight(GetHeight());
}

bool XLabelView::Overflows(const XLineItem& run) const
{
    return std::trunc(m_itemWidth + run.contentSize().width) > static_cast<float>(m_maxWidth);
}

void XLabelView::GrowLineStep(float height)
{
    m_lineStep = std::max(m_lineStep, std::trunc(height));
}

void XLabelView::GrowLine(float height)
{
    m_lineHeights.back() = std::max(m_lineHeights.back(), std::trunc(height));
}

void XLabelView::StartLine(float rise)
{
    for (engine::Node* child : children()) {
        if (dynamic_cast<XLineItem*>(child))
            child->setPositionY(child->position().y + rise);
    }
    SetItemWidth(0);
    // Past the third line, a line takes at least the room by which it lifted the lines above.
    m_lineHeights.push_back(m_lineHeights.size() < kLinesByRuns ? 0 : std::trunc(rise));
}

void XLabelView::UpdateSize(Spacing spacing)
{
    const bool secondLine = m_lineHeights.size() > 1 && m_lineHeights[1] != 0;
    const float overlap = spacing == Spacing::Tight && secondLine ? kTightening : 0;
    SetHeight(static_cast<int>(std::accumulate(m_lineHeights.begin(), m_lineHeights.end(), 0.f) - overlap));
}
