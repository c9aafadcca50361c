#pragma once

#include "SceneTag.h"
#include "core/text/Gbk.h"
#include "protocol/WndId.h"
#include "server/Server.h"
#include "tests/driver/Player.h"
#include "tests/support/DriverProcess.h"
#include "tests/support/Hex.h"
#include "tests/support/ScratchAssets.h"

#include <gmock/gmock.h>

#include <cmath>
#include <source_location>

/// The tags that lead from the running desktop to a control: `{WndId::PackSack, kTabs, kEquipment}`.
/// A lone window id will do as well.
struct TagPath {
    TagPath(int window) : tags{window} {}
    TagPath(std::initializer_list<int> path) : tags(path) {}

    std::vector<int> tags;
};

/// A point within a thousandth of a unit of that one: design points worked out from a screen whose scale is no
/// binary fraction, such as 1024 × 768, differ from the design's own in the last bits.
MATCHER_P(NearPoint, expected, ::testing::PrintToString(expected))
{
    return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f;
}

/// The first node in or below this one (which may be null) that draws the picture, or null.
const engine::Node* DrawingOf(const engine::Node* node, std::string_view picture);

/// Plays the real client against the practice server, in one process and over real sockets.
///
///     TEST_F(Journey, PayingTributeTakesSilver)
///     {
///         ASSERT_TRUE(EnterCity());
///         Tap({WndId::Tribute, kPay});
///         EXPECT_THAT(Requests(), Contains("77"));
///         EXPECT_EQ(Text({WndId::ActorAttr, kSilver}), "900");
///     }
///
/// A run is repeatable: before each frame the server is polled and the sockets' threads are waited for, and the
/// server's clock is the game's. Texts are UTF-8. An assertion box or a missing picture fails the test.
class Journey : public ::testing::Test {
protected:
    using Where = std::source_location;
    using Result = ::testing::AssertionResult;

    /// The game time, in seconds, that a wait may take.
    static constexpr double kPatience = 40;

    Journey();
    void TearDown() override;

    // Getting there. Each includes those before it.

    /// Lays a file over the built assets.
    void OverlayAsset(std::string_view path, std::string_view content) { m_overlay.Write(path, content); }
    /// Starts the client and lets it connect.
    [[nodiscard]] Result Launch();
    /// Logs in and enters that server without touching a window; the scene server has given its first answer.
    [[nodiscard]] Result LogIn(server::Realm::Id realm = server::Realm::Veterans);
    /// The ready lord stands in its city, and all its data has come.
    [[nodiscard]] Result EnterCity();

    // Time

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until neither side has a message left to handle.
    void Settle();
    [[nodiscard]] Result WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    [[nodiscard]] Result WaitForScene(int sceneTag);
    [[nodiscard]] Result WaitForText(std::string_view text);

    // Input. Each settles afterwards, and fails the test when its control is absent or hidden.

    /// A second tap on one spot waits until it would no longer make a double click.
    void Tap(const TagPath& path, Where where = Where::current());
    void Tap(const engine::Node* node, Where where = Where::current());
    void TapAt(engine::Point point);
    /// Taps the topmost label that reads exactly so.
    void TapText(std::string_view text, Where where = Where::current());
    void DoubleTap(const TagPath& path, Where where = Where::current());
    void Drag(engine::Point from, engine::Point to);
    void Drag(const TagPath& path, engine::Point by, Where where = Where::current());
    /// Taps an edit box and types into it; "\n" is the return key.
    void Type(const TagPath& path, std::string_view text, Where where = Where::current());

    // What there is to see. Only what is visible counts.

    /// Null when there is no such control.
    engine::Node* Find(const TagPath& path) const;
    template <class T>
    T* Find(const TagPath& path) const
    {
        return dynamic_cast<T*>(Find(path));
    }
    engine::Point CenterOf(const TagPath& path) const;
    /// Points and spans of the screen, where touches land and nodes are in the world, measured in the 1024 × 640
    /// design area that windows are laid out in; the same on a screen of that size.
    static engine::Point InDesign(engine::Point screen);
    /// The other way: where a point or span of the design area is on the screen.
    static engine::Point OnScreen(engine::Point design);
    /// Whether the window or control is there and visible.
    bool IsOpen(const TagPath& path) const;
    int SceneTag() const;
    /// The texts in and below the control, in drawing order; `Text` runs them together.
    std::vector<std::string> Texts(const TagPath& path) const;
    std::string Text(const TagPath& path) const;
    /// Whether the text is somewhere on the screen, or in that control.
    Result Shows(std::string_view text) const;
    Result Shows(const TagPath& path, std::string_view text) const;
    /// The pictures in and below the control, in drawing order; `Picture` is the first, or empty.
    std::vector<std::string> Pictures(const TagPath& path) const;
    std::string Picture(const TagPath& path) const;
    void Shot(const std::string& pngFile);
    /// Saves the screen as NAME.png in the folder that MARROWIND_SHOTS names, if it names one.
    void Look(const std::string& name);

    // The wire

    /// The messages that the client has sent, oldest first, to compare with `Hex("05 04 ...")`.
    const std::vector<Buffer>& Sent() const { return m_sent; }
    /// The interact requests among them, as in "14?1=5".
    std::vector<std::string> Requests() const;
    void ClearSent() { m_sent.clear(); }
    /// The messages that the server has sent this client, oldest first.
    const std::vector<Buffer>& Answers() const { return m_answers; }
    void ClearAnswers() { m_answers.clear(); }
    /// What the platform's payment service has told the server, on links of its own.
    const std::vector<Buffer>& Payments() const { return m_payments; }
    /// A muted server records what it is sent and does not answer.
    void MuteServer(bool muted = true) { m_muted = muted; }

    /// Sends the client a message on its scene link (before there is one, on its login link), and settles.
    void Push(Bytes message);
    template <class... Fields>
    void Push(MainId::Id mainId, uint8_t subId, Fields... fields)
    {
        Push(Pack(SMessageHead{mainId, subId}, fields...));
    }
    /// The same for bytes that are not put into frames.
    void PushRaw(Bytes bytes);

    // Behind the scenes

    Player& GetPlayer() { return *m_player; }
    server::Server& GetServer() { return m_server; }
    /// The server's end of the client's newest link.
    server::Session& GetSession();
    server::Lord& GetLord() { return GetSession().GetLord(); }
    /// Starts another client on the same server. This client's frames stand still while the other is asked.
    DriverProcess& StartOtherPlayer(const std::string& user);

    void AllowAssertBox() { m_assertBoxAllowed = true; }
    void AllowMissingAssets() { m_missingAssetsAllowed = true; }

    /// May be changed before the launch.
    host::Options m_options;

private:
    server::Server::Options MakeServerOptions();
    bool IsOwn(const server::Session& session) const;
    /// Lets both sides take in what the other has sent; true when the client has something to handle.
    bool Exchange();
    const engine::Node* Reach(const TagPath& path, Where where) const;

    ScratchAssets m_overlay;
    std::vector<Buffer> m_sent;
    std::vector<Buffer> m_answers;
    std::vector<Buffer> m_payments;
    bool m_muted = false;
    bool m_assertBoxAllowed = false;
    bool m_missingAssetsAllowed = false;
    std::optional<std::pair<engine::Point, double>> m_lastTap;
    double m_startTime;
    server::Server m_server;
    std::optional<Player> m_player;
    std::vector<std::unique_ptr<DriverProcess>> m_others;
};
