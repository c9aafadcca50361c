/*
 * Runs a client with no server behind it: the object is itself the scene link, so what the client
 * sends lands in a list, and what the test hands over goes straight to the root dispatcher. Things
 * are made by packing a context message, dispatching it and looking the UID up again. Each scene
 * comes with its own desktop window and an entry in the window manager's cache. The client must be
 * created before the first city is entered, and is released last, after the director has shut
 * down.
 */
#include "tests/support/CityWorld.h"

#include "IMessageDispatch.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/net/LoginSocketSink.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "host/Options.h"
#include "ui/XDesktop.h"
#include "world/actions/ControlAppearMgr.h"
#include "world/city/MapTiles.h"

#include <cmath>

namespace {

constexpr float kFrameSeconds = 1.0f / 45;

// Keeps the number and the two arguments of each event it gets, and answers 0 to all of them.
class ProbeWindow final : public XWindow {
public:
    WndType GetWindowType() const override { return WndType::MainWnd; }

    int OnEvent(unsigned event, const WndArg& arg) override
    {
        events.push_back({static_cast<int>(event), arg.First(), arg.Second()});
        return 0;
    }

    std::vector<CityWorld::WndEvent> events;
};

} // namespace

CityWorld::CityWorld()
{
    engine::assets().setFolders({host::BuiltAssetFolder()});
    Verify(g_GlobalClient.Create());
    // The world is empty yet, so this drops the lords that an earlier city left listed.
    g_ControlAppearMgr.RefreshAppearList();
    g_LoginSocketSink.Release();
    g_GlobalClient.SetSceneNetLink(this);
    EnterCity();
}

CityWorld::~CityWorld()
{
    // The handlers write into m_heard, which is declared later than the subscriptions and so
    // destroyed before them. Clearing them here keeps them from firing during the teardown.
    subscriptions.Clear();
    LeaveCity();
    g_GlobalClient.SetSceneNetLink(nullptr);
    engine::director().shutDown();
    g_GlobalClient.Release();
}

void CityWorld::EnterCity()
{
    const auto scene = engine::make<engine::Scene>();
    const auto map = engine::make<engine::TileMap>(40, 10, engine::Size{64, 32});
    scene->addChild(map);
    RunScene(scene);
    g_GlobalClient.SetMapNode(map);
}

void CityWorld::LeaveCity()
{
    // The client lets go of the map first, because replacing the scene frees it.
    g_GlobalClient.SetMapNode(nullptr);
    RunScene(engine::make<engine::Scene>());
}

engine::TileMap* CityWorld::Map() const
{
    return CurrentMap();
}

void CityWorld::RunFor(float seconds)
{
    // Rounds to whole frames: 0.25 seconds is 11.25 frames and runs 11, while 0.01 seconds runs
    // none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        engine::director().runFrame(kFrameSeconds);
}

void CityWorld::Dispatch(Bytes message)
{
    // The first byte is the main id that picks the sinks, so the message must not be empty.
    g_GlobalClient.GetMessageDispatch()->DispatchRootCmd(message[0], message);
}

SActorPrivateContext CityWorld::LordContext(int actorId)
{
    SActorPrivateContext context{};
    context.shown.actorId = actorId;
    context.shown.name = Format("lord%d", actorId);
    context.shown.figureId = kLordFigure;
    context.shown.countryId = 2;
    context.shown.location = {2, 5};
    context.packetContainerId = kBagId;
    context.packetSize = kBagSize;
    context.seedPacketContainerId = kBagId + 1;
    return context;
}

IActor* CityWorld::AddOwnLord(const SActorPrivateContext& context)
{
    return ReceiveContext<IActor>(ThingMsg::PrivateContext, en_ThingActor, kLordUid, context);
}

IActor* CityWorld::AddOtherLord(int actorId)
{
    // Sends just the shown part of the context, without the bag. A second call with the same actor
    // id addresses the same UID.
    return ReceiveContext<IActor>(ThingMsg::PublicContext, en_ThingActor, static_cast<Uid>(actorId),
                                  LordContext(actorId).shown);
}

ITaskNpc* CityWorld::AddNpc(Uid uid, int figureId)
{
    STaskNpcContext context{};
    context.figureId = figureId;
    context.location = {10, 8};
    context.anchorX = 0.25f;
    return ReceiveContext<ITaskNpc>(ThingMsg::PublicContext, en_ThingTaskNpc, uid, context);
}

IGoods* CityWorld::AddGoods(Uid uid, int number)
{
    SFragmentContext context{};
    context.head.kind = GoodsKind::Fragment;
    context.head.number = number;
    return ReceiveContext<IGoods>(ThingMsg::PrivateContext, en_ThingGoods, uid, context);
}

std::vector<Buffer>& CityWorld::Hear(EventId response, uint8_t sourceType)
{
    // A list never moves its elements, so the reference that the handler holds and the one given
    // back stay good when later calls add more.
    std::vector<Buffer>& heard = m_heard.emplace_back();
    subscriptions.OnResponse(response, sourceType, {}, [&heard](const IEvent& event) {
        heard.emplace_back(event.GetContext().begin(), event.GetContext().end());
    });
    return heard;
}

std::vector<CityWorld::WndEvent>& CityWorld::Watch(int windowId)
{
    const auto window = engine::make<ProbeWindow>();
    g_GlobalClient.GetDeskTop()->addChild(window, 0, windowId);
    // The events live inside the window, so the reference is good only as long as the window is.
    return window->events;
}

bool CityWorld::Send(Bytes message)
{
    m_sent.emplace_back(message.begin(), message.end());
    return true;
}

void CityWorld::RunScene(engine::Scene* scene)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    // On the first call no scene is running yet, and there is nothing to take out of the cache.
    if (engine::Scene* old = engine::director().runningScene())
        windows->PopSceneFromCache(old);
    scene->addChild(windows->CreateDesktop(scene));
    windows->PushSceneToCache(scene);
    engine::director().replaceScene(scene);
    engine::director().runFrame(kFrameSeconds);
}
