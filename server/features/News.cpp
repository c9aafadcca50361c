// What the server tells a lord that comes into the city: the news on the roll line, and a gift on its first visit.

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/ActionData.h"
#include "protocol/Properties.h"
#include "protocol/Reward.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Holdings.h"

namespace server {
namespace {

/// Long enough for the city to be on the screen.
constexpr Time kNewsDelay = std::chrono::seconds(2);
constexpr Time kGiftDelay = std::chrono::seconds(4);
constexpr int32_t kNewsRuns = 1;

constexpr SResItem kWelcomeGift[] = {
    {en_ResType_Silver, 0, 2000},
    {en_ResType_Gold, 0, 50},
    {en_ResType_Goods, GoodsId::Equipment(EquipmentType::Weapon, Quality::Blue), 1},
};

struct Welcome {
    bool given = false;
};

std::string News(const Lord& lord)
{
    return ToGbk(Format(R"(<line p="6" c="255,236,180"><lb t="【捷报】" c="255,120,60" st="1" stc="0,0,0"/>)"
                        R"(<lb t="%s" c="120,220,255"/><lb t="已入城，城中百姓夹道相迎！"/></line>)",
                        EscapeMarkup(ToUtf8(lord.Name()))));
}

void Greet(Session& session)
{
    session.After(kNewsDelay, [](Session& later) {
        Lord& lord = later.GetLord();
        lord.Announce(SystemChannel::RollLine, News(lord), kNewsRuns);
    });
    if (std::exchange(session.GetLord().State<Welcome>().given, true))
        return;
    session.After(kGiftDelay, [](Session& later) {
        Lord& lord = later.GetLord();
        lord.Tell("初到洛阳，总管奉上薄礼一份"_gbk);
        lord.Award(kWelcomeGift);
    });
}

} // namespace

void RegisterNews(Registry& on)
{
    on.LordEntered(Greet);
}

} // namespace server
