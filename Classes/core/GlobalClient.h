#pragma once

#include "IGlobalClient.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "protocol/Training.h"

#include <array>
#include <memory>

class CActivityMgr;
class IClientSocket;
class IGoods;
class IHero;
class XDesktop;

namespace engine {
class Node;
class Scene;
class Sprite;
}

/// What a clock text shows, and of what.
namespace ClockFormat {
enum Type : int {
    HoursFromMillis = 0,   ///< 01:02:05
    MinutesFromMillis = 1, ///< 02:05
    HoursFromSeconds = 2,
    MinutesFromSeconds = 3,
};
}

/// The kinds of chat that the player can hide.
enum class ChatSwitch { World, Private, Country, System };

/// The one global object: it owns the managers, knows the player's lord and offers small shared services.
/// This header only names the managers, so every layer may include it; core/startup builds and wires them.
class CGlobalClient final : public IGlobalClient {
public:
    CGlobalClient();
    ~CGlobalClient();

    /// Builds the managers and runs the start steps; false at the first required step that fails.
    bool Create();
    /// Closes the links and frees the managers, while the engine is still there.
    void Release();

    // Managers

    IClientSocketMgr* GetClientSocketMgr() override;
    IThingFactory* GetThingFactory() override;
    IMessageDispatch* GetMessageDispatch() override;
    IGameWorld* GetGameWorld() override;
    IEventServer* GetEventServer() override;
    IContainerMgr* GetContainerMgr() override;
    IWndMgr* GetWndMgr() override;
    IMapItemFactory* GetMapItemFactory() override;
    IInteractClient* GetInteractClient() override;
    IConfigDataCenter* GetConfigDataCenter() override;
    IScriptUpdateMgr* GetScriptUdateMgr() override;
    CActivityMgr* GetActivityMgr();

    // Things

    IThing* GetThingByUID(Uid uid) override;
    IActor* GetActorByUID(Uid uid) override;
    IActor* GetActor(int actorId) override;
    IActor* GetActor(std::string_view name) override;
    IHero* GetHero(int databaseId);
    IGoods* GetGoods(Uid uid);

    /// The player's lord; null until its context has come, and again after a change of map.
    IActor* GetOwnActor() const { return m_ownActor; }
    void SetOwnActor(IActor* actor) { m_ownActor = actor; }

    // Links

    /// False when there is no such link or it did not take the message.
    bool SendDataToLogin(Bytes message);
    bool SendDataToScene(Bytes message);
    IClientSocket* GetLoginNetLink() const { return m_loginLink; }
    IClientSocket* GetSceneNetLink() const { return m_sceneLink; }
    void SetLoginNetLink(IClientSocket* link) { m_loginLink = link; }
    void SetSceneNetLink(IClientSocket* link) { m_sceneLink = link; }
    int GetLoginUserID() const { return m_loginUserId; }
    void SetLoginUserID(int id) { m_loginUserId = id; }

    // Windows and scenes

    void FloatMsg(int type, std::string_view text, int repeats = 0) override;
    void FloatMsg(int type, int id) override;
    /// The GBK text of a floating message; empty for an unknown id.
    std::string GetFloatMsgByID(int id) const;
    /// Asks the animation window for a feedback animation (`AnimationEvent`).
    void RunAnimation(int animation);
    void FireEventStarShamLoadLayer();
    void FireEventStopShamLoadLayer();

    /// A null scene is the running one.
    XDesktop* GetDeskTop(engine::Scene* scene = nullptr);
    bool PushSceneToCache(engine::Scene* scene);
    bool PopSceneFromCache(engine::Scene* scene);
    /// Puts a window of the running scene on top of its equals.
    bool ReorderWnd(int windowId);

    /// The tiled map of the city scene, while that lives.
    engine::Node* GetMapNode() const { return m_mapNode; }
    void SetMapNode(engine::Node* map) { m_mapNode = map; }

    // Pictures and texts; null for a picture that is not there

    /// The picture that the image-id table names for that id; empty when the table has no such id.
    std::string_view GetPictureName(int imageId);
    engine::Ref<engine::Sprite> GetSprite(int imageId);
    /// A cached sprite frame of that name, or else the picture file.
    engine::Ref<engine::Sprite> GetSprite(std::string_view name);
    /// Anchored at the figure's feet.
    engine::Ref<engine::Sprite> GetHeroFullBodySprite(int imageId);
    /// As many whole copies of the picture as fit side by side.
    engine::Ref<engine::Node> GetRepeateSpriteNode(std::string_view name, int width);
    engine::Ref<engine::Sprite> SnapshotScreen(engine::Node* node);
    engine::Size GetFontSize(std::string_view gbk, std::string_view font, int size);

    /// Empty for an unknown format.
    static std::string GetTimeFormatStr(int value, int format);
    static engine::Color GetColorByIndex(int quality);
    /// "魏国", "蜀国" or "吴国" (GBK) for countries 1 to 3; empty for any other.
    static std::string_view GetCountryName(int country);
    static bool A_DataGetBit(int value, int bit);
    /// From `lowest` to `highest`, both included.
    static int GenerateRandomNum(int lowest, int highest);
    /// Seeds the generator from the engine's clock in milliseconds, so that a run with one seed stays repeatable.
    static void SeedRandomFromClock();
    /// 0 to below 1: the seeded generator's 31 bits over 2^31.
    static double RandomFraction();
    /// As RandomFraction, for a number the generator gave.
    static double RandomFractionOf(long random);

    // What outlasts a scene

    void SetTrainingSceneContext(Bytes context);
    void GetAllTrainingScene(STrainingSceneContext* context) const;

    bool IsChatShown(ChatSwitch kind) const { return !m_chatHidden[static_cast<size_t>(kind)]; }
    void SetChatShown(ChatSwitch kind, bool shown) { m_chatHidden[static_cast<size_t>(kind)] = !shown; }

    /// -1 until it is set.
    int GetIsHideActors() const { return m_hideActors; }
    void SetIsHideActors(int hide) { m_hideActors = hide; }
    int GetiIsTaskLoadArea() const { return m_taskLoadArea; }
    void SetIsTaskLoadArea(int load) { m_taskLoadArea = load; }

    /// Whether to ask before attacking a gate with heroes of a low level.
    bool WarnsOfHeroLevel() const { return m_warnsOfHeroLevel; }
    void SetWarnsOfHeroLevel(bool warns) { m_warnsOfHeroLevel = warns; }

private:
    struct Managers;

    static constexpr const char* kFloatMsgTable = "scp/floatmsgs.xml";

    bool BindMessageDispatch();
    bool BindEvent();

    std::unique_ptr<Managers> m_managers;
    IClientSocket* m_loginLink = nullptr;
    IClientSocket* m_sceneLink = nullptr;
    IActor* m_ownActor = nullptr;
    engine::Node* m_mapNode = nullptr;
    STrainingSceneContext m_trainingScene{};
    std::array<bool, 4> m_chatHidden{};
    int m_hideActors = -1;
    int m_taskLoadArea = 0;
    int m_loginUserId = 0;
    bool m_warnsOfHeroLevel = true;
};

extern CGlobalClient g_GlobalClient;

/// Lets a message of the floating-message table (`FloatMsgId`), or a GBK text, rise over the screen.
void ShowFloatMsg(int id);
void ShowFloatMsg(std::string_view text);
