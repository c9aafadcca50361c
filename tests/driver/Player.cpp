/*
 * Plays the game in the place of a user and a screen. The constructor sets the log sink, the
 * picture size and the device. After that each input command hands its event to the engine or the
 * device and runs a frame, so that its effect is there when the call returns. Results gather in
 * the object, dialogs in m_dialogs and log text in m_log, and the query methods read them there.
 * The log has a mutex; the dialogs have none.
 */
#include "tests/driver/Player.h"

#include "core/text/Format.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/TextInput.h"
#include "ui/XWindow.h"

#include <cstdio>
#include <thread>

namespace {

constexpr int kDesktopTag = 1000;
constexpr uint32_t kDefaultSeed = 1;
constexpr std::chrono::microseconds kPauseForSockets{500};

engine::TouchDispatcher& Touches()
{
    return engine::director().touches();
}

} // namespace

Player::Player(host::Options options, std::unique_ptr<engine::Application> application)
    : m_launchSize(engine::director().visibleSize())
{
    // The sink goes in before the device is made, so that what is logged during its construction
    // is kept as well.
    engine::setLogSink([this](std::string_view line) { OnLog(line); });
    // The picture is the screen: one pixel for each point.
    engine::director().setVisibleSize(options.size);
    engine::display().setOffscreenSize(options.size);
    options.seed = options.seed.value_or(kDefaultSeed);
    m_device.emplace(options, std::move(application),
                     [this](const host::Dialog& dialog) { m_dialogs.push_back(dialog); });
}

Player::~Player()
{
    // The device ends while the sink is still in place, so its last lines reach OnLog. The sink
    // must be gone before m_log and its mutex are destroyed with the object.
    m_device.reset();
    engine::director().setVisibleSize(m_launchSize);
    engine::setLogSink({});
}

void Player::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine::director().runFrame(1.f / kFramesPerSecond);
}

void Player::StepPatiently()
{
    std::this_thread::sleep_for(kPauseForSockets);
    Step();
}

bool Player::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is asked before the clock: one that already holds gives true without a frame,
    // and the last frame run is still followed by a check.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        StepPatiently();
    }
    return true;
}

void Player::Down(engine::Point point)
{
    Touches().began(point);
    Step();
}

void Player::Move(engine::Point point)
{
    Touches().moved(point);
    Step();
}

void Player::Up(engine::Point point)
{
    Touches().ended(point);
    Step();
}

void Player::Tap(engine::Point point)
{
    // Calling Down here would run a frame between the two touches; this way press and lift fall
    // before the same single frame.
    Touches().began(point);
    Up(point);
}

bool Player::Tap(const engine::Node* node)
{
    if (!node || !node->isVisibleInTree())
        return false;
    Tap(node->worldBoundingBox().center());
    return true;
}

void Player::Type(std::string_view text)
{
    engine::textInput().insert(text);
    Step();
}

void Player::Press(engine::Key key)
{
    engine::director().keys().press(key);
    Step();
}

void Player::EnterBackground()
{
    m_device->EnterBackground();
    Step();
}

void Player::EnterForeground()
{
    m_device->EnterForeground();
    Step();
}

engine::Node* Player::Find(std::string_view tagPath) const
{
    const engine::Scene* scene = engine::director().runningScene();
    engine::Node* node = scene ? scene->childByTag(kDesktopTag) : nullptr;
    // For "102/22" the first round reads 102 and moves on to 4, the second reads 22 and moves on
    // to 7, past the length of 6, which ends the loop. With <=, an empty path still gets one round
    // with an empty part instead of returning the desktop itself.
    for (size_t from = 0; node && from <= tagPath.size();) {
        const size_t slash = std::min(tagPath.find('/', from), tagPath.size());
        const auto tag = ParseWholeInt(tagPath.substr(from, slash - from));
        // A scroll view keeps its controls one level down, in its container.
        const auto* window = dynamic_cast<const XWindow*>(node);
        engine::Node* control = tag && window ? window->FindWindowByID(*tag) : nullptr;
        node = control ? control : tag ? node->childByTag(*tag) : nullptr;
        from = slash + 1;
    }
    return node;
}

bool Player::HasLogged(std::string_view text, size_t from) const
{
    const std::scoped_lock lock(m_logMutex);
    return m_log.find(text, std::min(from, m_log.size())) != m_log.npos;
}

size_t Player::LogLength() const
{
    const std::scoped_lock lock(m_logMutex);
    return m_log.size();
}

bool Player::SaveScreenshot(const std::string& pngFile)
{
    const engine::Director& director = engine::director();
    return engine::display().draw(director.runningScene(), director.visibleSize())
           && engine::display().saveScreenshot(pngFile);
}

void Player::OnLog(std::string_view line)
{
    // The line and its break enter the log in one locked append, so LogLength cannot fall inside a
    // line.
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    const std::scoped_lock lock(m_logMutex);
    m_log += text;
}
