/*
 * Floats two kinds of message that run independently. A text reuses the one holder made in Create
 * and restarts it, cutting short the text before it. Awards are parsed from XML into m_awards and
 * shown in turn, each in a holder of its own that removes itself; ShowNextResFloatAction pops the
 * finished front and starts the next. Create must have succeeded before a text arrives, since the
 * text path uses its nodes untested.
 */
#include "ui/common/ActionFloatMsgWnd.h"

#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "protocol/Reward.h"
#include "ui/common/FloatMsgXmlFormat.h"
#include "ui/common/RewardPicture.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabel.h"
#include "wndevents/Feedback.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr Point kTextStart{512, 320};
constexpr Point kTextEnd{512, 520};
constexpr Point kAwardStart{512, 200};
constexpr Point kAwardEnd{512, 440};
constexpr Point kAwardPicture{0, 80};

// The move is relative, so the same bounce serves texts and awards from their different starting
// points.
Action Bounce()
{
    return easeElasticOut(moveBy(0.6f, {0, 25}), 0.3f);
}

Ref<XLabel> OutlinedLabel(int size, Color color)
{
    auto label = XLabel::CreateText({}, size, color);
    label->SetOutline(1, colors::kBlack);
    return label;
}

/// Besides the usual resources, experience and gift packs float too.
std::string_view GetResourceSrc(int type)
{
    // These two types are answered here because ResourcePicture has no entry for them; another
    // type that it doesn't know comes back as an empty name.
    if (type == kResTypeExperience)
        return "common/exp_icon.png";
    return type == kResTypeGift ? "common/gift_icon68.png" : ResourcePicture(type);
}

// Expects three decimal numbers, as in "255,220,0". Parts that can't be read keep the value they
// have in black, so "255,220" changes red and green alone.
Color ReadColor(const TiXmlElement* element)
{
    Color color = colors::kBlack;
    if (const char* text = element->Attribute("c"))
        std::sscanf(text, "%hhu,%hhu,%hhu", &color.r, &color.g, &color.b);
    return color;
}

} // namespace

bool CActionFloatMsgWnd::Create(CWndSysHelper* builder, Node* parent, const TiXmlElement* definition)
{
    // The backdrop is fetched before Build, so a missing picture refuses the window before
    // anything is built.
    m_backdrop = g_GlobalClient.GetSprite("windows/floatmsg_action/floatmsg_message.png");
    if (!m_backdrop || !Build(builder, parent, definition))
        return false;

    m_text = OutlinedLabel(28, {255, 255, 0});
    m_textHolder = XContainer::Create();
    m_textHolder->setVisible(false);
    m_textHolder->addChild(m_backdrop);
    m_textHolder->addChild(m_text, 0, kText);
    addChild(m_textHolder, 0, kTextHolder);
    return true;
}

int CActionFloatMsgWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // An event without text is ignored, yet still answered with 1.
    const auto text = arg.Text();
    if (text && event == FloatMsgEvent::ShowText)
        ShowActionMsgWithText(*text);
    else if (text && event == FloatMsgEvent::ShowAward)
        ShowActionMsgWithXMLBuf(*text);
    return 1;
}

void CActionFloatMsgWnd::ShowActionMsgWithText(std::string_view text)
{
    m_text->setString(text);

    // The holder is reused, so an earlier text's actions must stop first, or its old move would
    // pull against the new one. Position and visibility are reset because a finished run leaves
    // the holder hidden at its end point.
    m_textHolder->stopAllActions();
    m_textHolder->setPosition(kTextStart);
    m_textHolder->setVisible(true);
    // The bounce takes 0.6 s and lifts the text from 320 to 345; the move then takes 0.8 s to
    // reach 520, and the holder hides after 1.4 s.
    m_textHolder->runAction(sequence({Bounce(), moveTo(0.8f, kTextEnd), hide()}));

    m_backdrop->stopAllActions();
    // The last fade left the backdrop at zero opacity. The new one waits 0.8 s and fades for 0.6
    // s, ending at 1.4 s together with the holder's run.
    m_backdrop->setOpacity(255);
    m_backdrop->runAction(sequence({delay(0.8f), fadeOut(0.6f)}));
}

void CActionFloatMsgWnd::ShowActionMsgWithXMLBuf(std::string_view elements)
{
    CXmlParser document;
    // The message holds bare elements, so a root is put around them to make one parsable document.
    document.Parse(CFloatMsgXmlFormat::CreateXmlRootBuf(DisplayText(elements)), TIXML_ENCODING_UTF8);

    // Awards take turns, since they all rise from one spot.
    for (const TiXmlElement* element : ChildElements(document.GetRootNode())) {
        // Elements whose name doesn't start with A give an empty Award, which the picture test
        // then drops, as it does an award whose picture wasn't found.
        Award award = element->Value()[0] == 'A' ? ReadAward(element) : Award();
        if (!award.picture)
            continue;
        m_awards.push_back(std::move(award));
        // A size of one means that the queue was empty and nothing is running. Of three awards in
        // one message the first starts here, and the other two wait for the chain in
        // ShowNextResFloatAction.
        if (m_awards.size() == 1)
            ShowResFloatAction();
    }
}

CActionFloatMsgWnd::Award CActionFloatMsgWnd::ReadAward(const TiXmlElement* element)
{
    const int type = IntAttribute(element, "type");
    if (type == en_ResType_Goods)
        return DealWithEquip(element);
    return type == kResTypeHero ? DealWithHero(element) : DealWithResource(element);
}

CActionFloatMsgWnd::Award CActionFloatMsgWnd::DealWithEquip(const TiXmlElement* element)
{
    // The message carries just the goods id; picture and name come from the goods table, the
    // colour from the message.
    const TiXmlElement* goods = XmlTable("scp/goods.xml").GetNodeByProp("id", IntAttribute(element, "id"));
    return {g_GlobalClient.GetSprite(IntAttribute(goods, "PacketID")), std::string(TextAttribute(goods, "szName")),
            ReadColor(element)};
}

// Unlike goods, a hero brings its image id and name in the message, so no table is read.
CActionFloatMsgWnd::Award CActionFloatMsgWnd::DealWithHero(const TiXmlElement* element)
{
    return {g_GlobalClient.GetSprite(IntAttribute(element, "headid")), std::string(TextAttribute(element, "name")),
            ReadColor(element)};
}

CActionFloatMsgWnd::Award CActionFloatMsgWnd::DealWithResource(const TiXmlElement* element)
{
    const int type = IntAttribute(element, "type");
    // The caption is the amount: a num of 50 reads "X50".
    return {g_GlobalClient.GetSprite(GetResourceSrc(type)), Format("X%d", IntAttribute(element, "num")),
            ReadColor(element)};
}

void CActionFloatMsgWnd::RunMsgAction(Node* node, Node* other)
{
    if (!node)
        return;
    // The partner may be destroyed during the one second before the callback, so it is held
    // weakly. The node itself can be captured plainly, because the action runs on it.
    const WeakRef<Node> partner(other);
    node->runAction(
        sequence({delay(0.7f), fadeOut(0.3f), call([node, partner] { HideFloatMsgSprite(node, partner.get()); })}));
}

void CActionFloatMsgWnd::HideFloatMsgSprite(Node* node, Node* other)
{
    for (Node* hidden : {node, other}) {
        if (hidden)
            hidden->setVisible(false);
    }
}

void CActionFloatMsgWnd::ShowResFloatAction()
{
    // The queue must not be empty here. The award stays at the front until the callback below pops
    // it.
    const Award& award = m_awards.front();
    const auto holder = XContainer::Create();
    holder->setPosition(kAwardStart);
    holder->setScale(0.1f);
    addChild(holder, 0, kAward);

    const auto caption = OutlinedLabel(24, award.color);
    caption->setUtf8String(award.caption);
    holder->addChild(caption, 1, kText);

    // The turning ring is decoration, and the award shows without it. At 15 degrees per 0.2 s, a
    // full turn takes 4.8 s.
    if (const auto ring = g_GlobalClient.GetSprite("windows/floatawardbg.png")) {
        ring->setPosition(kAwardPicture);
        ring->runAction(repeatForever(rotateBy(0.2f, 15)));
        holder->addChild(ring);
    }
    award.picture->setPosition(kAwardPicture);
    holder->addChild(award.picture);

    // The next award starts after 0.2 s of growing and 0.6 s of bouncing, while this holder still
    // has 0.5 s of rising left. Two holders can therefore be children at once, both tagged kAward.
    holder->runAction(sequence({scaleTo(0.2f, 1), Bounce(), call([this] { ShowNextResFloatAction(); }),
                                spawn({moveTo(0.5f, kAwardEnd), fadeOut(0.3f)}), removeSelf()}));
}

void CActionFloatMsgWnd::ShowNextResFloatAction()
{
    // The front was the award just shown, so it goes before the test. Once the queue is empty the
    // chain ends, and the next push starts it again.
    m_awards.pop_front();
    if (!m_awards.empty())
        ShowResFloatAction();
}
