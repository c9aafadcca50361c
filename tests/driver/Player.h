#pragma once

#include "engine/Keys.h"
#include "engine/Node.h"
#include "host/Device.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Plays the game without a display. Game time moves only when frames run, and each input runs one frame after it.
/// The options' size is the screen's. Points are the screen's, as nodes have them in the world; the driver's
/// commands take and give design points. Texts are UTF-8. There is one player at a time.
class Player {
public:
    static constexpr int kFramesPerSecond = 45;

    /// Unless the options say otherwise, settings live in memory only and every run has the same seed.
    explicit Player(host::Options options = {},
                    std::unique_ptr<engine::Application> application = engine::createApplication());
    ~Player();

    bool Launch() { return m_device->Launch(); }

    // Time

    void Step(int frames = 1);
    /// Runs one frame, after a moment of real time in which the sockets' threads and a server can catch up.
    void StepPatiently();
    /// Runs frames until the condition holds. False when it still does not after that much real time.
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds patience = std::chrono::seconds(20));

    // Input

    void Down(engine::Point point);
    void Move(engine::Point point);
    void Up(engine::Point point);
    void Tap(engine::Point point);
    /// Taps the node's centre. False, and no touch, when it is null or hidden.
    bool Tap(const engine::Node* node);
    /// The same for the control that `Find` gives.
    bool Tap(std::string_view tagPath) { return Tap(Find(tagPath)); }
    /// Goes to the field that has the keyboard; "\n" is the return key.
    void Type(std::string_view text);
    void Press(engine::Key key);
    void EnterBackground();
    void EnterForeground();

    // What there is to see

    /// The control with a path of tags, such as "102/22/2", on the running desktop; null when there is none.
    engine::Node* Find(std::string_view tagPath) const;
    /// Every box shown so far. Boxes are only noted: they cover nothing and need no answer.
    const std::vector<host::Dialog>& Dialogs() const { return m_dialogs; }
    /// Whether a line of the log so far holds that text. The SDK's calls are there, as in `sdk: pay(null)`.
    /// With a `from`, only what was logged after the log had that length counts; the log grows by whole lines.
    bool HasLogged(std::string_view text, size_t from = 0) const;
    size_t LogLength() const;
    bool SaveScreenshot(const std::string& pngFile);

private:
    void OnLog(std::string_view line);

    /// The screen's size before this player, given back at the end.
    engine::Size m_launchSize;
    std::vector<host::Dialog> m_dialogs;
    mutable std::mutex m_logMutex;
    std::string m_log;
    std::optional<host::Device> m_device;
};
