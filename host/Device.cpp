#include "host/Device.h"

#include "core/sdk/PlatformSdk.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <malloc.h>

namespace host {

namespace {

/// Blocks from this size on, most of them pictures on their way to the graphics device, get pages of their own, which
/// go back to the system as soon as the block is freed. Left to itself the allocator raises this bound to the largest
/// block freed so far, and the pictures of a scene that was left stay behind as free space between the small blocks of
/// the next, which the process keeps.
constexpr int kOwnPagesFrom = 128 * 1024;
/// Free space at the top of the heap that the process keeps rather than hands back. The graphics driver takes some
/// tens of megabytes in small blocks for each frame and frees them once the frame is drawn; handing that space back
/// and faulting it in again, which is what the allocator's 128 KiB would do, made a frame of the crowded city cost
/// three times its drawing. Fixing the bound above leaves this one at that default unless it is set as well.
constexpr int kKeepFreeAtTop = 64 * 1024 * 1024;

} // namespace

void UseTheClientsAllocation()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kKeepFreeAtTop);
#endif
}

Device::Device(const Options& options, std::unique_ptr<engine::Application> application,
               const DialogPresenter& presenter)
    : m_agent(options.user, presenter), m_application(std::move(application))
{
    UseTheClientsAllocation();
    auto folders = options.assetFolders;
    folders.push_back(BuiltAssetFolder());
    engine::assets().setFolders(std::move(folders));
    engine::settings().open(options.settingsFolder);
    if (options.seed)
        engine::director().setSeed(*options.seed);

    engine::setMessageBoxPresenter([presenter](std::string_view text, std::string_view title) {
        presenter({std::string(title), std::string(text)});
    });
    platformsdk::CPlatformSdk::SetAgent(&m_agent);
}

Device::~Device()
{
    engine::director().shutDown();
    m_application->onTerminate();
    m_application.reset();
    // Once more, for the nodes and tasks that the application let go of as it ended.
    engine::director().shutDown();

    platformsdk::CPlatformSdk::SetAgent(nullptr);
    engine::setMessageBoxPresenter({});
    engine::audio().close();
    engine::display().close();
}

bool Device::Launch()
{
    if (!m_application->onLaunch())
        return false;
    engine::director().runFrame(0);
    return true;
}

void Device::EnterBackground()
{
    if (std::exchange(m_inBackground, true))
        return;
    engine::director().touches().cancelled();
    m_application->onEnterBackground();
}

void Device::EnterForeground()
{
    if (std::exchange(m_inBackground, false))
        m_application->onEnterForeground();
}

} // namespace host
