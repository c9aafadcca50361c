#pragma once

#include "protocol/ActionData.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "protocol/Things.h"

#include <optional>
#include <string>
#include <vector>

// What a lord owns, where the wire record alone is not enough to keep it.

namespace server {

namespace Quality = ::GoodsQuality;

/// One item or one stack. What it is stands in its `GoodsType`.
struct Goods {
    Uid uid = kNoUid;
    int id = 0;
    int number = 1;
    int strengthening = 0;              ///< of equipment
    std::vector<SPropInfo> appendProps; ///< of equipment, at most three
};

struct Container {
    enum class Kind { Bag, SeedBag, Equipment, MagicWeapons };

    uint32_t id = 0; ///< 0: the lord does not have this container
    Kind kind = Kind::Bag;
    std::vector<std::optional<Goods>> slots;
};

struct Hero {
    Uid uid = kNoUid;
    SHeroPrivateContext context{};
    SSkillContext skills{};
    Container equipment;
    Container magicWeapons;

    int DbId() const { return context.shown.heroDbId; }
    /// The id of its `HeroType`.
    int TypeId() const { return context.shown.selfId; }
    int Level() const { return context.shown.level; }
    bool IsOwnHero() const { return context.shown.isActorHero != 0; }
    bool IsInService() const { return context.shown.recruitFlag != 0; }
};

struct Building {
    Uid uid = kNoUid;
    SBuildingContext context{};
};

struct MoneyTree {
    Uid uid = kNoUid;
    SMoneyTreeContext context{};
};

/// Texts are GBK.
struct Mail {
    int mailClass = MailClass::System;
    std::string sender;
    int senderHead = 0;
    std::string title;
    std::string body;                  ///< markup; see `MailBody`
    std::vector<SResItem> attachments; ///< emptied when they are taken
    std::string sendTime;              ///< now, when left empty
    bool read = false;
};

} // namespace server
