#pragma once

#include <memory>

namespace engine {

/// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the game up and hands the director its first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    /// The program is ending and the last scene has left the stage.
    virtual void onTerminate() {}
};

/// Defined by the game; a host calls it once.
std::unique_ptr<Application> createApplication();

} // namespace engine
