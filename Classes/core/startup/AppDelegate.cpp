/*
 * Starts, pauses and ends the game on the engine's calls. Launching sets the frame rate, creates
 * the global client, runs the first script and then shows the login scene; a failed facade or
 * client ends the launch with a message box. Going to the background and coming back stop and
 * restart the director and the music. Termination takes things down roughly in reverse, scripts
 * before the global client.
 */
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/SoundUtil.h"
#include "core/scenes/LoginScene.h"
#include "core/script/ScriptEngine.h"
#include "core/script/TriggerMgr.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldScene.h"
#include "world/GameClientFacade.h"

namespace {

/// The game as the engine starts, pauses and ends it.
class AppDelegate final : public engine::Application {
public:
    bool onLaunch() override
    {
        // The director takes seconds per frame, so 45 frames a second become an interval of 1/45,
        // about 0.022 seconds.
        constexpr double kFramesPerSecond = 45;
        engine::director().setFrameInterval(1 / kFramesPerSecond);

        if (!CGameClientFacade::Instance())
            return Fail("CGameClientFacade::Instance()");
        if (!g_GlobalClient.Create())
            return Fail("g_GlobalClient.Create()");
        // The script engine comes after the global client, so the first script already finds the
        // client's managers in place.
        m_scripts = std::make_unique<CScriptEngine>();
        m_scripts->RunFile(kFirstScript);
        // A missing login scene is only logged: the launch still counts as successful, unlike a
        // failure of the two steps above.
        if (const auto login = CLoginScene::Scene())
            engine::director().replaceScene(login);
        else
            Log("the login scene could not be made");
        return true;
    }

    void onEnterBackground() override
    {
        // The hunt is paused while the director still runs; without a running hunt the pointer is
        // null and this step is skipped.
        if (CHunterWorldLayer* hunt = CHunterWorldScene::RunningPlayLayer())
            hunt->pauseGame(nullptr);
        engine::director().stop();
        g_SoundUtil.PauseBGMusic();
    }

    void onEnterForeground() override
    {
        // Only the director and the music are resumed; a hunt that `onEnterBackground` paused is
        // not continued here.
        engine::director().start();
        g_SoundUtil.ResumeBGMusic();
    }

    void onTerminate() override
    {
        // The triggers and scripts go while the global client still has its managers.
        CTriggerMgr::Release();
        m_scripts.reset();
        g_GlobalClient.Release();
        g_SoundUtil.End();
    }

private:
    static constexpr const char* kFirstScript = "luascript/main.lua";

    // Returns false so that `onLaunch` can show the failed call and give up in one statement.
    static bool Fail(const char* call)
    {
        engine::messageBox(call, "error");
        return false;
    }

    // Null until `onLaunch` has got past the global client, so the reset in `onTerminate` also
    // suits a launch that ended early.
    std::unique_ptr<CScriptEngine> m_scripts;
};

} // namespace

std::unique_ptr<engine::Application> engine::createApplication()
{
    return std::make_unique<AppDelegate>();
}
