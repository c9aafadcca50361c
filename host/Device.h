#pragma once

#include "engine/Application.h"
#include "host/DesktopAgent.h"
#include "host/Options.h"

namespace host {

/// Sets how the process's allocator keeps memory, as the client has it; a `Device` does so itself.
void UseTheClientsAllocation();

/// What a phone does for the app, with a window or without: it supplies files, settings and the SDK, and takes the
/// application from launch to end. There is one at a time.
class Device {
public:
    Device(const Options& options, std::unique_ptr<engine::Application> application, const DialogPresenter& presenter);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// When it succeeds, the first scene is running and no game time has passed.
    bool Launch();

    bool IsInBackground() const { return m_inBackground; }
    /// Each tells the application only of a real change.
    void EnterBackground();
    void EnterForeground();

private:
    DesktopAgent m_agent;
    std::unique_ptr<engine::Application> m_application;
    bool m_inBackground = false;
};

} // namespace host
