/*
 * Drives the game client with random moves and stops at the first sign of trouble. A move is
 * chosen from a fresh walk over the scene, turned into text commands and handed to Run, which
 * writes each command to the trace before Perform parses it. Play and Replay share this path, so a
 * replayed line is carried out as it was the first time. Perform lets Frame time the work and ask
 * Fault about the state left behind, and a false result travels back up to end the run. Start must
 * succeed before the first command; Finish stops the watch and closes the trace.
 */
#include "tests/random/RandomPlayer.h"

#include "core/text/Format.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Sprite.h"
#include "ui/XWindow.h"
#include "ui/widgets/XButton.h"
#include "world/city/CreatureMapItem.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerMinute = 60 * Player::kFramesPerSecond;
/// The time that one frame's work may take: its input, the exchange of messages before it and its update. It is the
/// main thread's processor time, since on a busy machine a frame may wait longer than that for a core; a frame that
/// waits for ever is the watch's. The sanitizers' build runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kFrameSeconds = 5;
#else
constexpr double kFrameSeconds = 1;
#endif
/// The software GL driver fills pixels on threads of its own unless told otherwise, as CTest tells it; then the
/// filling that a phone's graphics chip does counts too, and a loading frame that draws into pictures takes seconds.
constexpr double kFillingOnOwnThread = 4;

// With the variable set to "0" the limit is 1 * 4 = 4 s, or 5 * 4 = 20 s in the sanitizers' build.
// Unset or set to something else, it stays at 1 s or 5 s.
double FrameSeconds()
{
    const char* threads = std::getenv("LP_NUM_THREADS");
    return threads && std::string_view(threads) == "0" ? kFrameSeconds * kFillingOnOwnThread : kFrameSeconds;
}
/// A frame that has not finished after this much real time never will; the watch ends the program.
constexpr auto kStuckFrame = std::chrono::seconds(60);
/// Loading takes a few seconds of game time; far longer is a hang.
constexpr int kLoadingFrames = 60 * Player::kFramesPerSecond;
// How many commands a failure message repeats. A drag alone takes six of them, so this covers only
// a handful of moves.
constexpr size_t kMovesShown = 40;
constexpr int kDragMoves = 4;

/// What a player types: names, sentences, markup, formats, paths, text outside GBK and text too long for any field.
constexpr std::string_view kTexts[] = {
    "洛阳",
    "魏国大将军",
    "你好，天下英雄！",
    "%s%s%s%n%d%x%%",
    "<font color=\"#ff0000\">红字</font><br/>",
    "[b]粗[/b]&lt;&amp;<",
    "'; DROP TABLE lords; --",
    "../../../../etc/passwd",
    "😀🐉🏯",
    "𠀀𪚥",
    "ﾊﾝｶｸ　全角　",
    "a\tb\\c",
    "-2147483648",
    "99999999999999999999",
    "0",
    "\n",
};
/// Characters for texts of any length.
constexpr std::string_view kCharacters[] = {"天", "下", "英", "雄", "谁", "敌", "手", "曹", "刘", "魏", "蜀", "吴",
                                            "洛", "阳", "将", "军", "银", "币", "a",  "Z",  "0",  "9",  " ",  ",",
                                            ".",  "!",  "?",  "@",  "#",  "<",  ">",  "&",  "%",  "\"", "'",  "\\"};

// Windows of these types are tapped even when they have no click handler of their own.
const std::set<WndType> kTappable = {
    WndType::Button,           WndType::Radio,      WndType::TapMenuItem,      WndType::Edit,
    WndType::EditBox,          WndType::ItemInput,  WndType::ItemTextLink,     WndType::LineItem,
    WndType::LuaButton,        WndType::LinkButton, WndType::LinkSubmitButton, WndType::LinkLabel,
    WndType::LinkStaticBitmap,
};
// Each of these is in kTappable too, so a field is also tapped now and then without anything being
// typed.
const std::set<WndType> kFields = {WndType::Edit, WndType::EditBox, WndType::ItemInput};
// Windows of these types serve as starting points for drags; MakeMove keeps them out of the
// ordinary taps.
const std::set<WndType> kLists = {WndType::ScrollView, WndType::ViewBoxs, WndType::Viewbox, WndType::LinkViewBox,
                                  WndType::TapMenu};

// Keeps a typed text on one line of the trace, since Replay reads one command a line. Backslashes
// must be doubled as well: otherwise a typed backslash followed by the letter n would come back as
// a line break.
std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

// Undoes Escape. It consumes a backslash together with the character after it, so two backslashes
// and an n give one backslash and an n, not a line break. A lone backslash at the very end is kept
// as it is.
std::string Unescape(std::string_view text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) {
            plain += text[at + 1] == 'n' ? '\n' : text[at + 1];
            ++at;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// Clock ticks as a plain integer, so that a start time fits into the atomic that the watch thread
// reads. Wrap a difference in Clock::duration before comparing it with seconds.
int64_t Now()
{
    return Clock::now().time_since_epoch().count();
}

/// The processor time of the calling thread, in seconds.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

engine::Rect Screen()
{
    return {{}, engine::director().visibleSize()};
}

// Fault counts the time spent in these scenes; a loading scene left out here would escape the
// limit of kLoadingFrames.
bool IsLoading(int sceneTag)
{
    return sceneTag == en_NodeIdentify_LoginLoadScene || sceneTag == en_NodeIdentify_LoadScene
           || sceneTag == en_NodeIdentify_LoadSceneEx;
}

/// The button that closes the whole game from the login screen: it lies outside the desktop.
bool EndsTheGame(const engine::Node& node, bool onDesktop)
{
    const auto* button = dynamic_cast<const XButton*>(&node);
    // The button is known by its picture alone. If that picture were renamed, the button would no
    // longer be kept away from, and a tap that ended the game would be reported as a fault.
    return button && !onDesktop && button->GetBitmapUp() && button->GetBitmapUp()->pictureName() == "closenormal.png";
}

/// Whether a touch at that point reaches the window, down the chain of windows under the finger.
bool Reaches(const engine::Node& desktop, const XWindow* target, engine::Point point)
{
    for (const XWindow* window = XWindow::HitChildOf(desktop, point); window;
         window = window->GetChildWindowFromPoint(point)) {
        if (window == target)
            return true;
        // A disabled window ends the chain, so nothing below it counts as reached. The target is
        // compared first, but Visit has already turned disabled targets away.
        if (!window->IsEnabled())
            return false;
    }
    return false;
}

/// What a touch can reach on the running scene.
struct Walk {
    // Null when the scene has no desktop; nothing then counts as on the desktop, and figures are
    // not tested for windows above them.
    const engine::Node* desktop = nullptr;
    std::vector<engine::Rect> keepAway;
    std::vector<std::pair<engine::Point, WndType>> controls;
    std::vector<engine::Point> figures;

    // Goes down the tree depth first and carries two things along: whether the node lies on the
    // desktop, and the part of the screen that the scrolling and scissor windows above it leave
    // visible. Hidden nodes and disabled windows cut off everything below them.
    void Visit(const engine::Node& node, bool onDesktop, const engine::Rect& clip)
    {
        if (!node.isVisible())
            return;
        // Set at the desktop node itself and passed on to all its descendants, never cleared on
        // the way down.
        onDesktop = onDesktop || &node == desktop;
        if (EndsTheGame(node, onDesktop)) {
            keepAway.push_back(node.worldBoundingBox());
            return;
        }
        engine::Rect inner = clip;
        if (const auto* window = dynamic_cast<const XWindow*>(&node)) {
            // A disabled window passes no touch on to its children.
            if (!window->IsEnabled())
                return;
            // The centre stands for the whole window. One whose centre is scrolled out of view is
            // passed over, even if an edge of it still shows.
            const engine::Point centre = node.toWorld(window->GetHitRect().center());
            const WndType type = window->GetWindowType();
            const bool tappable = window->ClickHandler || window->DoubleClickHandler || kTappable.contains(type);
            // On the desktop a window must also be the one that the touch finds, so a button
            // covered by another window is not offered. Windows outside the desktop skip that
            // test, since Reaches starts its search from the desktop.
            if ((tappable || kLists.contains(type)) && clip.contains(centre)
                && (!onDesktop || Reaches(*desktop, window, centre)))
                controls.emplace_back(centre, type);
            if (type == WndType::ScrollView || type == WndType::ScissorArea)
                inner = Intersection(clip, node.worldBoundingBox());
        } else if (const auto* figure = dynamic_cast<const CCreatureMapItem*>(&node)) {
            const engine::Point centre =
                figure->toWorld({figure->contentSize().width / 2, figure->contentSize().height / 2});
            // A figure under a window of the desktop is left out, since a touch there would meet
            // the window first.
            if (clip.contains(centre) && !(desktop && XWindow::HitChildOf(*desktop, centre)))
                figures.push_back(centre);
        }
        for (const auto& child : node.children())
            Visit(*child, onDesktop, inner);
    }

    // Rectangles that do not meet give a size of zero, not a negative one: with a from x 0 to 100
    // and b from 150 to 200, left is 150, right is 100 and the width becomes 0 where the
    // subtraction gives -50.
    static engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b)
    {
        const float left = std::max(a.minX(), b.minX());
        const float bottom = std::max(a.minY(), b.minY());
        const float right = std::min(a.maxX(), b.maxX());
        const float top = std::min(a.maxY(), b.maxY());
        return {{left, bottom}, {std::max(0.f, right - left), std::max(0.f, top - bottom)}};
    }
};

// A snapshot of one moment. Any frame may open, move or close windows, so walk again before each
// choice. Without a running scene the result is empty.
Walk WalkScene()
{
    Walk walk;
    if (const engine::Scene* scene = engine::director().runningScene()) {
        walk.desktop = scene->childByTag(en_NodeIdentify_Desktop);
        walk.Visit(*scene, false, Screen());
    }
    return walk;
}

/// The ids of the windows on the running desktop, as in " 99 402".
std::string OpenWindows()
{
    std::string ids;
    const engine::Scene* scene = engine::director().runningScene();
    if (const engine::Node* desktop = scene ? scene->childByTag(en_NodeIdentify_Desktop) : nullptr) {
        for (const auto& child : desktop->children()) {
            if (child->isVisible() && dynamic_cast<const XWindow*>(child.get()))
                ids += Format(" %d", child->tag());
        }
    }
    return ids;
}

void Draw()
{
    engine::Director& director = engine::director();
    engine::display().draw(director.runningScene(), director.visibleSize());
}

// Rounds to whole units. Perform reads the point back from this text, so the first run uses the
// rounded point too and a replay touches exactly the same place.
std::string PointText(engine::Point point)
{
    return Format("%d %d", static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)));
}

} // namespace

// Enters the city, opens the trace and starts the watch, in that order. When the city cannot be
// entered it returns false with neither trace nor watch begun, so the callers leave without
// Finish.
bool RandomPlayer::Start(const std::string& traceFile, std::string_view heading)
{
    if (auto entered = EnterCity(); !entered) {
        ADD_FAILURE() << entered.message();
        return false;
    }
    m_frames = 0;
    // Taken after the login, so that SentSinceStart leaves the login's messages out.
    m_sentAtStart = Sent().size();
    m_traceFile = traceFile;
    // A file that the caller named is kept even when the run passes; only the temporary one is
    // removed.
    m_keepTrace = !traceFile.empty();
    if (m_traceFile.empty()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? test->name() : "random";
        // The names of parameterized tests contain a slash, as in
        // "BreaksNothingInFiveGameMinutes/0", which would otherwise be taken for a folder. The
        // process id keeps tests that run at the same time apart.
        std::ranges::replace(name, '/', '-');
        m_traceFile =
            (std::filesystem::temp_directory_path() / Format("marrowind-%s-%d.trace", name, static_cast<int>(getpid())))
                .string();
    }
    m_trace.open(m_traceFile);
    m_trace << "# " << heading << '\n';
    // The thread reads m_traceFile without a lock, so the name must be settled before this point
    // and stay unchanged until Finish has joined the thread.
    m_watch = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Read once into a local, since the main thread may set it to zero between the test
            // and the subtraction.
            const int64_t start = m_frameStart;
            if (start != 0 && Clock::duration(Now() - start) > kStuckFrame) {
                std::fprintf(stderr, "A frame has not finished in %d s of real time; the moves are in %s\n",
                             static_cast<int>(kStuckFrame.count()), m_traceFile.c_str());
                // A stuck main thread cannot report a failure of its own, so the whole process
                // ends here. The trace survives because Run flushes every line.
                std::abort();
            }
        }
    });
    return true;
}

// Time is looked at only between moves, so the last move may run past the end. Fractions work too:
// 0.5 minutes ends after 30 * kFramesPerSecond frames.
void RandomPlayer::Play(const Options& options)
{
    m_random.seed(options.seed);
    if (!Start(options.traceFile, Format("seed %u, %g game minutes", options.seed, options.minutes)))
        return;
    const auto end = static_cast<int64_t>(options.minutes * kFramesPerMinute);
    bool going = true;
    for (int64_t minute = 0; going && m_frames < end;) {
        // True at frame 0 and then at the first move after each full minute. The line starts with
        // a hash, so Replay passes over it.
        if (m_frames >= minute * kFramesPerMinute) {
            m_trace << Format("# minute %d, scene %d, windows%s\n", static_cast<int>(minute), SceneTag(),
                              OpenWindows());
            ++minute;
        }
        going = MakeMove();
    }
    Finish(going);
}

void RandomPlayer::Replay(const std::string& traceFile)
{
    std::ifstream trace(traceFile);
    if (!trace) {
        ADD_FAILURE() << "cannot read " << traceFile;
        return;
    }
    // The empty name makes the replay write a trace of its own in the temporary folder, leaving
    // the file being read untouched.
    if (!Start({}, "replay of " + traceFile))
        return;
    bool going = true;
    for (std::string line; going && std::getline(trace, line);) {
        if (!line.empty() && !line.starts_with('#'))
            going = Run(line);
    }
    Finish(going);
}

std::pair<size_t, uint64_t> RandomPlayer::SentSinceStart() const
{
    uint64_t digest = 14695981039346656037u;
    // The start is capped at the size because subspan must not begin beyond the end of the span.
    const auto messages = std::span(Sent()).subspan(std::min(m_sentAtStart, Sent().size()));
    for (const Buffer& message : messages) {
        // Exclusive-or before multiplication makes the order of the bytes count. Where one message
        // ends and the next begins leaves no mark in the digest, which is why the number of
        // messages goes with it.
        for (const uint8_t byte : message)
            digest = (digest ^ byte) * 1099511628211u;
    }
    return {messages.size(), digest};
}

void RandomPlayer::Finish(bool passed)
{
    // Assigning an empty jthread asks the old one to stop and joins it, which may take up to the
    // 100 ms of its sleep.
    m_watch = {};
    m_trace.close();
    if (passed && !m_keepTrace)
        std::filesystem::remove(m_traceFile);
}

// One roll from 1 to 100 picks the kind of move: up to 48 a control or figure, to 60 any point, to
// 70 a drag, to 80 typing, to 83 the back key, to 85 a spell in the background, and the rest a
// wait of 1 to 20 s. Order matters: the number and sequence of random draws decide everything that
// follows from a seed.
bool RandomPlayer::MakeMove()
{
    const Walk walk = WalkScene();
    std::vector<engine::Point> controls, fields, lists;
    for (const auto& [point, type] : walk.controls) {
        (kLists.contains(type) ? lists : controls).push_back(point);
        if (kFields.contains(type))
            fields.push_back(point);
    }
    // The list must not be empty, since Between needs low to be no greater than high. The callers
    // test for that first.
    const auto any = [this](const std::vector<engine::Point>& points) {
        return points[static_cast<size_t>(Between(0, static_cast<int>(points.size()) - 1))];
    };
    const auto pause = [this] { return Run(Format("step %d", Between(1, Player::kFramesPerSecond))); };

    const int roll = Between(1, 100);
    if (roll <= 48) {
        // Figures get one such tap in six while there are controls, and all of them when there are
        // none. With neither, the roll falls through to the tap at any point.
        const bool figure = !walk.figures.empty() && (controls.empty() || Between(1, 6) == 1);
        if (figure || !controls.empty())
            return Tap(figure ? any(walk.figures) : any(controls)) && pause();
    }
    if (roll <= 60) {
        const auto point = AnyPoint();
        return (!point || Tap(*point)) && pause();
    }
    if (roll <= 70) {
        // Three drags in five start on a list if one is shown; the others start anywhere.
        const auto from = !lists.empty() && Between(1, 5) <= 3 ? std::optional(any(lists)) : AnyPoint();
        if (!from)
            return pause();
        engine::Point to =
            *from + engine::Point{static_cast<float>(Between(-400, 400)), static_cast<float>(Between(-300, 300))};
        // Keeps the end of the drag on the screen: on a width of 1024, a start at 900 moved by 400
        // ends at 1023, not 1300.
        to.x = std::clamp(to.x, 0.f, Screen().size.width - 1);
        to.y = std::clamp(to.y, 0.f, Screen().size.height - 1);
        return Drag(*from, to) && pause();
    }
    if (roll <= 80) {
        if (fields.empty())
            return pause();
        // The tap comes first to give the field the focus; the text is escaped because the command
        // becomes a line of the trace.
        return Tap(any(fields)) && Run("type " + Escape(AnyText())) && pause();
    }
    if (roll <= 83)
        return Run("key back") && pause();
    if (roll <= 85) {
        return Run("background") && Run(Format("step %d", Between(1, 10 * Player::kFramesPerSecond)))
               && Run("foreground") && pause();
    }
    return Run(Format("step %d", Between(Player::kFramesPerSecond, 20 * Player::kFramesPerSecond)));
}

std::optional<engine::Point> RandomPlayer::AnyPoint()
{
    const engine::Size size = Screen().size;
    // Braces evaluate their parts from left to right, so x is always drawn before y. Arguments of
    // an ordinary call have no such fixed order, and a seed could then play differently.
    const engine::Point point{static_cast<float>(Between(0, static_cast<int>(size.width) - 1)),
                              static_cast<float>(Between(0, static_cast<int>(size.height) - 1))};
    // A point on the closing button gives nothing rather than a second try, and the callers make
    // do with a pause.
    for (const engine::Rect& area : WalkScene().keepAway) {
        if (area.contains(point))
            return std::nullopt;
    }
    return point;
}

std::string RandomPlayer::AnyText()
{
    std::string text;
    // Kinds 1 to 4 take a ready text, 5 to 7 build one of 1 to 24 characters, and 8 builds one of
    // 200 to 1500.
    const int kind = Between(1, 8);
    if (kind <= 4) {
        text = kTexts[static_cast<size_t>(Between(0, std::size(kTexts) - 1))];
    } else {
        const int length = kind == 8 ? Between(200, 1500) : Between(1, 24);
        for (int character = 0; character < length; ++character)
            text += kCharacters[static_cast<size_t>(Between(0, std::size(kCharacters) - 1))];
    }
    if (Between(1, 3) == 1)
        text += '\n';
    return text;
}

bool RandomPlayer::Tap(engine::Point point)
{
    return Run("tap " + PointText(point));
}

// Six commands in all. From x 100 to x 300 the finger goes down at 100, moves to 150, 200, 250 and
// 300, and lifts at 300.
bool RandomPlayer::Drag(engine::Point from, engine::Point to)
{
    if (!Run("down " + PointText(from)))
        return false;
    for (int move = 1; move <= kDragMoves; ++move) {
        if (!Run("move " + PointText(from + (to - from) * (static_cast<float>(move) / kDragMoves))))
            return false;
    }
    return Run("up " + PointText(to));
}

bool RandomPlayer::Run(const std::string& command)
{
    if (m_trace.is_open())
        m_trace << command << std::endl;
    m_lastMoves.push_back(command);
    if (m_lastMoves.size() > kMovesShown)
        m_lastMoves.pop_front();
    const int scene = SceneTag();
    const bool done = Perform(command);
    // A change of scene is noted as a comment line, which helps in reading the trace and does
    // nothing in a replay.
    if (m_trace.is_open() && SceneTag() != scene)
        m_trace << Format("# scene %d, windows%s\n", SceneTag(), OpenWindows());
    return done;
}

bool RandomPlayer::Perform(std::string_view command)
{
    const std::string_view name = command.substr(0, command.find(' '));
    // A command without a space, such as "background", is all name; the cap keeps substr from
    // starting past its end, which would throw.
    const std::string argument(command.substr(std::min(name.size() + 1, command.size())));
    std::istringstream words(argument);
    engine::Point point;
    const bool hasPoint = static_cast<bool>(words >> point.x >> point.y);
    Player& player = GetPlayer();

    if (name == "step") {
        // A missing, unreadable or negative number ends up below zero and fails. "step 0" runs no
        // frame but still draws.
        const int frames = ParseWholeInt(argument).value_or(-1);
        if (frames < 0)
            return Fail("a step without a number of frames: " + std::string(command));
        for (int frame = 0; frame < frames; ++frame) {
            if (!Frame([this] { Step(); }))
                return false;
        }
        return Drawn();
    }
    if (name == "shot") {
        Shot(argument);
        return true;
    }
    if (name == "type")
        return Frame([&] { player.Type(Unescape(argument)); });
    if (name == "key" && argument == "back")
        return Frame([&] { player.Press(engine::Key::Back); });
    if (name == "background")
        return Frame([&] { player.EnterBackground(); });
    if (name == "foreground")
        return Frame([&] { player.EnterForeground(); });
    if (hasPoint && name == "tap")
        return Frame([&] { player.Tap(point); });
    if (hasPoint && name == "down")
        return Frame([&] { player.Down(point); });
    if (hasPoint && name == "move")
        return Frame([&] { player.Move(point); });
    if (hasPoint && name == "up")
        return Frame([&] { player.Up(point); });
    return Fail("a move that cannot be made: " + std::string(command));
}

// The watch sees the start time only while the work runs. The limit is tested afterwards, so a
// slow frame that does finish fails here, while one that never does is left to the watch.
bool RandomPlayer::Frame(const std::function<void()>& frame)
{
    const int64_t start = Now();
    const double processorStart = ThreadSeconds();
    m_frameStart = start;
    frame();
    m_frameStart = 0;
    ++m_frames;
    const double seconds = ThreadSeconds() - processorStart;
    const double real = std::chrono::duration<double>(Clock::duration(Now() - start)).count();
    // The records are updated before the limit is tested, so the frame that breaks it shows up in
    // them as well.
    m_slowestFrame = std::max(m_slowestFrame, seconds);
    m_slowestRealFrame = std::max(m_slowestRealFrame, real);
    if (seconds > FrameSeconds()) {
        return Fail(Format("a frame took %.2f s of processor time (%.2f s of real time)", seconds, real));
    }
    const std::string fault = Fault();
    return fault.empty() || Fail(fault);
}

bool RandomPlayer::Drawn()
{
    // The phone draws every frame; the end of each pause will do to show up what drawing cannot take. Drawing is only
    // timed: the software GL driver's filling of pixels is no measure of the client.
    const int64_t start = Now();
    // The watch guards the drawing too, though a slow drawing that finishes is no fault.
    m_frameStart = start;
    Draw();
    m_frameStart = 0;
    m_slowestDraw = std::max(m_slowestDraw, std::chrono::duration<double>(Clock::duration(Now() - start)).count());
    const std::string fault = Fault();
    return fault.empty() || Fail(fault);
}

// Keeps its place between calls: each dialog is looked at once, the log is searched from where the
// last clear search ended, and loading frames add up until another scene comes.
std::string RandomPlayer::Fault()
{
    const engine::Director& director = engine::director();
    if (director.isEnding())
        return "the game has ended";
    const auto& dialogs = GetPlayer().Dialogs();
    for (; m_dialogsSeen < dialogs.size(); ++m_dialogsSeen) {
        if (dialogs[m_dialogsSeen].title == "Assert error")
            return "an assertion box: " + dialogs[m_dialogsSeen].text;
    }
    const size_t logLength = GetPlayer().LogLength();
    for (const char* complaint : {"asset missing", "Missing or corrupt"}) {
        if (GetPlayer().HasLogged(complaint, m_logSeen))
            return Format("the log says \"%s\"", complaint);
    }
    // Moved on only after both complaints have been looked for, and only to the length measured
    // before the search, so that no later line is skipped.
    m_logSeen = logLength;
    m_loadingFrames = IsLoading(SceneTag()) ? m_loadingFrames + 1 : 0;
    if (m_loadingFrames > kLoadingFrames)
        return Format("scene %d has been loading for %d s of game time", SceneTag(),
                      kLoadingFrames / Player::kFramesPerSecond);
    if (HasFailure())
        return "an expectation of the journey failed (above)";
    return {};
}

// Always returns false, so that callers can report and stop in one statement. The failure does not
// throw; the run ends because each caller passes the false on.
bool RandomPlayer::Fail(const std::string& fault)
{
    m_keepTrace = true;
    std::string moves;
    for (const std::string& move : m_lastMoves)
        moves += "    " + move + '\n';
    ADD_FAILURE() << fault << ", after " << m_frames << " frames (" << m_frames / Player::kFramesPerSecond
                  << " s of game time), in scene " << SceneTag() << ".\nThe last moves:\n"
                  << moves << "Every move is in " << m_traceFile
                  << "; marrowind-random --replay FILE plays them again.";
    return false;
}
