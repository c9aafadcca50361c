#pragma once

#include "IClientSocket.h"
#include "WndArg.h"
#include "core/events/Subscriptions.h"
#include "engine/Scene.h"
#include "engine/TileMap.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "world/Lord.h"

#include <array>
#include <list>

/// A created client on a bare map of 40 by 10 tiles of 64 by 32 pixels, with the test in the scene server's place.
class CityWorld : private IClientSocket {
public:
    static constexpr Uid kLordUid = 0x0003'0000'0000'0001;
    static constexpr int kLordActorId = 1;
    static constexpr uint32_t kBagId = 10;
    static constexpr int kBagSize = 12;
    static constexpr int kLordFigure = 10001;

    /// A window event with its two numbers.
    using WndEvent = std::array<int, 3>;

    CityWorld();
    virtual ~CityWorld();

    /// Runs a new scene with an empty map.
    void EnterCity();
    /// Runs a scene without a map; the city is freed.
    void LeaveCity();
    engine::TileMap* Map() const;
    void RunFor(float seconds);

    /// Hands the client one message of the server.
    template <class... Fields>
    void Receive(MainId::Id mainId, uint8_t subId, Fields... fields)
    {
        Dispatch(Pack(SMessageHead{mainId, subId}, fields...));
    }
    void Dispatch(Bytes message);

    /// Answers the thing that has the UID afterwards.
    template <class Kind = IThing, class Context>
    Kind* ReceiveContext(ThingMsg::Id subId, ThingClassId thingClass, Uid uid, const Context& context)
    {
        Receive(MainId::Thing, subId, SThingContextHead{static_cast<uint16_t>(thingClass), uid}, context);
        return FindThing<Kind>(uid);
    }

    template <class... Fields>
    void ReceiveAction(Uid uid, uint16_t action, Fields... fields)
    {
        Receive(MainId::Thing, ThingMsg::Action, SThingActionHead{uid, action}, fields...);
    }

    /// A lord on tile (2, 5).
    static SActorPrivateContext LordContext(int actorId = kLordActorId);
    IActor* AddOwnLord(const SActorPrivateContext& context = LordContext());
    /// Its UID is its actor id. It is not on the map.
    IActor* AddOtherLord(int actorId);
    /// An NPC with that figure on tile (10, 8).
    ITaskNpc* AddNpc(Uid uid, int figureId);
    /// A stack of fragments.
    IGoods* AddGoods(Uid uid, int number = 1);

    /// From now on, collects the payloads of that response from any source of that type.
    std::vector<Buffer>& Hear(EventId response, uint8_t sourceType);
    /// Opens a window with that id that only collects its events.
    std::vector<WndEvent>& Watch(int windowId);

    /// The messages sent to the server since the last call.
    std::vector<Buffer> TakeSent() { return std::exchange(m_sent, {}); }

    Subscriptions subscriptions;

private:
    bool Connect(std::string_view, uint16_t) override { return false; }
    void CloseConnect() override {}
    bool Send(Bytes message) override;
    uint32_t GetSocketID() const override { return 0; }
    void SetSocketSink(IClientSocketSink*) override {}
    bool IsConnected() const override { return true; }
    bool IsClosed() const override { return false; }
    bool IsConnecting() const override { return false; }
    void Release() override {}

    void RunScene(engine::Scene* scene);

    std::vector<Buffer> m_sent;
    std::list<std::vector<Buffer>> m_heard;
};
