// VIP: the recharged total raises the lord's VIP level by the thresholds of the client's table, opens the privileges
// of the levels reached and buys gold; each level's gift is claimed once, at that level or above. The operator's
// payment service says what was paid.

#include "core/text/Gbk.h"
#include "protocol/BlackMarket.h"
#include "protocol/GhostDraw.h"
#include "protocol/MoneyTree.h"
#include "protocol/Payment.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "protocol/TollGates.h"
#include "protocol/Training.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Goods.h"
#include "server/lord/Profile.h"

#include <tinyxml.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace server {
namespace {

// Each entry is the text of one XML document. ReadTables merges them by level id, so a level's
// threshold and its gift may stand in different documents.
constexpr const char* kTables[] = {
#include "generated/VipTables.inc"
};

// Bounds the privilege table, the levels that LevelOf can answer and the gift bits that ClaimGift
// tests.
constexpr int kTopLevel = 6;

/// The gold that a yuan paid buys.
constexpr int kGoldPerYuan = 10;

/// The privileges that each level opens, as the window's comparison lists them; the top level holds all.
constexpr uint32_t kPrivilegesOpened[kTopLevel + 1] = {
    0,
    TollGateVip::OnHook,
    MoneyTreeVip::OneKeyWatering,
    uint32_t{MoneyTreeVip::BatchShake} | GhostDrawVip::LuckHammer,
    uint32_t{GhostDrawVip::BigJar} | BlackMarketVip::UnlockBox,
    TrainingVip::WhiteGoldFoster | TrainingVip::SupremeFoster,
    kEveryVipTrait,
};

struct VipTables {
    std::map<int, int> thresholds; ///< the recharge total that reaches each level
    // The prizes of each level, in table order; a level without prizes has no entry.
    std::map<int, std::vector<SResItem>> gifts;
};

// A missing or non-numeric attribute reads as 0, because QueryIntAttribute writes the value only
// on success.
int Number(const TiXmlElement& element, const char* name)
{
    int value = 0;
    element.QueryIntAttribute(name, &value);
    return value;
}

// The tag decides which fields are read: a resource brings its own count, equipment and heroes
// come singly. An unknown tag gives type 0, which ReadTables drops.
SResItem GiftItem(const TiXmlElement& item)
{
    const std::string_view kind = item.Value();
    if (kind == "resource")
        return {Number(item, "type"), 0, Number(item, "count")};
    if (kind == "equip")
        return {en_ResType_Goods, Number(item, "goods"), 1};
    if (kind == "hero")
        return {kResTypeHero, kHeadPictures + Number(item, "hero"), 1};
    return {};
}

VipTables ReadTables()
{
    VipTables tables;
    for (const char* text : kTables) {
        TiXmlDocument file;
        file.Parse(text, nullptr, TIXML_ENCODING_UTF8);
        // TiXmlHandle passes a null root along, so a text without a root element just skips the
        // loop.
        for (const TiXmlElement* level = TiXmlHandle(file.RootElement()).FirstChildElement().ToElement(); level;
             level = level->NextSiblingElement()) {
            const int id = Number(*level, "id");
            // Without this test a level that lacks the attribute would get threshold 0 and be
            // reached by a lord who has paid nothing.
            if (level->Attribute("Gold"))
                tables.thresholds[id] = Number(*level, "Gold");
            for (const TiXmlElement* item = level->FirstChildElement(); item; item = item->NextSiblingElement())
                if (const SResItem prize = GiftItem(*item); prize.type != 0)
                    tables.gifts[id].push_back(prize);
        }
    }
    return tables;
}

// Parsed on the first call and then shared unchanged by all callers.
const VipTables& Tables()
{
    static const VipTables tables = ReadTables();
    return tables;
}

/// The highest level whose threshold the total reaches.
int LevelOf(int recharged)
{
    // Ids outside 1 to 6 are skipped, so the result can index kPrivilegesOpened. The whole map is
    // scanned for the highest match: with thresholds of, say, 100 and 500 for levels 1 and 2, a
    // total of 499 gives level 1.
    int level = 0;
    for (const auto& [id, threshold] : Tables().thresholds)
        if (id >= 1 && id <= kTopLevel && recharged >= threshold)
            level = std::max(level, id);
    return level;
}

void Recharge(Lord& lord, int yuan)
{
    // The total must grow before LevelOf reads it back, or this payment would not count towards
    // the level.
    lord.AddProp(en_Creature_PropID_RechargeValue, yuan);
    // Widened before multiplying: 300,000,000 yuan would give 3,000,000,000 gold, too much for a
    // 32-bit int.
    lord.AddProp(en_Creature_PropID_HoldGold, int64_t{yuan} * kGoldPerYuan);
    const int level = LevelOf(lord.Prop(en_Creature_PropID_RechargeValue));
    // The level never drops here, and a payment that reaches no new level ends with the gold.
    if (level <= lord.Prop(en_Creature_PropID_VipLevel))
        return;
    lord.SetProp(en_Creature_PropID_VipLevel, level);
    uint32_t privileges = lord.vipTraits;
    // One payment can skip levels: going from 0 to 3 opens the privileges of 1, 2 and 3. Traits
    // already held stay set.
    for (int reached = 1; reached <= level; ++reached)
        privileges |= kPrivilegesOpened[reached];
    lord.SetVipTraits(privileges);
    GiveVipBag(lord);
}

// The link is the payment service's own session, so the result goes there and not to the player.
// Only a lord in the game can be credited; an amount of zero or less gets the same answer as an
// absent lord.
void Paid(Session& link, const SPaymentNotice& notice)
{
    Session* player = nullptr;
    for (Session* session : link.GetServer().GetPlayers())
        if (session->GetUser() == notice.user.View())
            player = session;
    if (!player || notice.yuan <= 0)
        return link.Send(MainId::Payment, PaymentMsg::PaidResult, SPaymentResult{PaymentResult::NoLordInGame});
    Recharge(player->GetLord(), notice.yuan);
    link.Send(MainId::Payment, PaymentMsg::PaidResult, SPaymentResult{PaymentResult::Credited});
}

void ClaimGift(Session& session, int level)
{
    Lord& lord = session.GetLord();
    const int taken = lord.Prop(en_Creature_PropID_VipGiftsTaken);
    // Checked first, since the level comes from the client and is used as a shift count below.
    if (level < 1 || level > kTopLevel)
        return session.Refuse("没有这个VIP礼包"_gbk);
    if (lord.Prop(en_Creature_PropID_VipLevel) < level)
        return session.Refuse("VIP等级不足，无法领取"_gbk);
    if (taken & (1 << level))
        return session.Refuse("该礼包已经领取过了"_gbk);
    const auto found = Tables().gifts.find(level);
    const std::vector<SResItem> gift = found == Tables().gifts.end() ? std::vector<SResItem>{} : found->second;
    // Only goods need a bag slot; resources and heroes are not counted. Each equipment entry is
    // one piece, so entries equal slots.
    const auto goods = std::ranges::count(gift, int{en_ResType_Goods}, &SResItem::type);
    if (goods > CountFreeSlots(lord))
        return session.Refuse("背包空间不足，请先整理背包"_gbk);
    // Bit n marks the gift of level n: with level 1 taken (2), claiming level 3 adds 8 and stores
    // 10.
    lord.SetProp(en_Creature_PropID_VipGiftsTaken, taken | (1 << level));
    lord.Award(gift);
}

} // namespace

void RegisterVip(Registry& on)
{
    on.Request(Request::ClaimVipGift, ClaimGift);
    on.Payment(Paid);
}

} // namespace server
