// Chat between the players: the world channel to all, the country channel to one country, private lines to one
// player. The server writes the header itself, so a line always names its real sender. A name touched in a line
// leads to a look at that lord, or to a friend or a blacklist entry, which the friends feature adds.

#include "protocol/Chat.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Heroes.h"

namespace server {
namespace {

/// The longest markup that a client can send on each kind of channel.
constexpr size_t kMostMarkup = kChatSendBuffer - sizeof(SMessageHead) - sizeof(SChatHead);
constexpr size_t kMostPrivateMarkup = kChatSendBuffer - sizeof(SMessageHead) - sizeof(SPrivateChatHead);

/// The markup, once the header's length agrees with what came.
std::optional<std::string_view> MarkupOf(uint16_t length, Bytes rest, size_t most)
{
    if (rest.size() != length || rest.size() > most)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size());
}

SChatHead HeadOf(const Lord& lord, size_t length)
{
    SChatHead head{};
    head.sender = lord.uid;
    head.senderName = lord.Name();
    head.senderVip = lord.Prop(en_Creature_PropID_VipLevel);
    head.length = static_cast<uint16_t>(length);
    return head;
}

void Speak(Session& session, uint8_t channel, SChatHead claimed, Bytes rest)
{
    const auto markup = MarkupOf(claimed.length, rest, kMostMarkup);
    if (!markup)
        return session.Refuse("这句话太长了"_gbk);
    const Lord& speaker = session.GetLord();
    const Buffer line = Pack(SMessageHead{MainId::Chat, channel}, HeadOf(speaker, markup->size()), TextBytes(*markup));
    for (Session* player : session.GetServer().GetPlayers()) {
        if (channel == ChatKind::World || player->GetLord().identity.country == speaker.identity.country)
            player->Send(line);
    }
}

void Whisper(Session& session, SPrivateChatHead claimed, Bytes rest)
{
    const auto markup = MarkupOf(claimed.length, rest, kMostPrivateMarkup);
    if (!markup)
        return session.Refuse("这句话太长了"_gbk);
    const Lord* addressee = session.GetServer().FindLord(claimed.addresseeName.View());
    if (!addressee || !addressee->GetSession())
        return session.Refuse("对方不在线"_gbk);
    const Lord& speaker = session.GetLord();
    SPrivateChatHead head{};
    head.sender = speaker.uid;
    head.senderName = speaker.Name();
    head.senderVip = speaker.Prop(en_Creature_PropID_VipLevel);
    head.addresseeName = addressee->Name();
    head.addresseeVip = addressee->Prop(en_Creature_PropID_VipLevel);
    head.length = static_cast<uint16_t>(markup->size());
    const Buffer line = Pack(SMessageHead{MainId::Chat, ChatKind::Private}, head, TextBytes(*markup));
    addressee->GetSession()->Send(line);
    if (addressee != &speaker)
        session.Send(line);
}

void LookAt(Session& session, FixedText<33> name)
{
    const Lord* other = session.GetServer().FindLord(name.View());
    if (!other)
        return session.Refuse("查无此人"_gbk);
    // The window is open before the answer comes, so that it hears it.
    session.GetLord().Act(Action::OpenWnd, uint32_t{WndId::OtherActorAttr});
    ShowLord(session.GetLord(), *other);
    session.GetLord().Act(Action::LookAtActorInfo, other->Id());
}

} // namespace

void RegisterChat(Registry& on)
{
    on.Message(MainId::Chat, ChatKind::World,
               [](Session& session, SChatHead head, Bytes rest) { Speak(session, ChatKind::World, head, rest); });
    on.Message(MainId::Chat, ChatKind::Country,
               [](Session& session, SChatHead head, Bytes rest) { Speak(session, ChatKind::Country, head, rest); });
    on.Message(MainId::Chat, ChatKind::Private,
               [](Session& session, SPrivateChatHead head, Bytes rest) { Whisper(session, head, rest); });
    on.Command(Command::LookAtActorInfo, LookAt);
}

} // namespace server
