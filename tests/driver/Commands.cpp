/*
 * Turns one line of text into an action on the player and a JSON object that says how it went.
 * RunCommand drops a trailing carriage return, Answer splits the line at its first space and looks
 * the name up in kCommands, and the function found there gets the rest as its argument. Every
 * answer starts with "ok", followed by an error or by what was asked for. Points come in and go
 * out in design units and are scaled to the screen on the way.
 */
#include "tests/driver/Commands.h"

#include "core/script/ScriptEngine.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/driver/Player.h"
#include "ui/DesignArea.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

/// A `step` leaves real time for a server's answers during this many frames; the rest run at full speed.
constexpr int kPatientFrames = 10 * Player::kFramesPerSecond;

// Handlers add their own fields to this. The ordered JSON type keeps "ok" in front of them.
Json Success()
{
    return {{"ok", true}};
}

Json Failure(const std::string& error)
{
    return {{"ok", false}, {"error", error}};
}

std::string_view Trim(std::string_view text)
{
    // On text of spaces alone the search gives npos: min turns that into the full size here, and
    // below npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// A point of the design area, which the desktop stretches over the screen, as the screen has it.
std::optional<engine::Point> ParsePoint(std::string_view text)
{
    std::istringstream words{std::string(text)};
    engine::Point point;
    // The second number has to end the text, so "1 2 3" is refused. A trailing space would be too,
    // which is why the argument comes trimmed.
    if (!(words >> point.x >> point.y) || !words.eof())
        return std::nullopt;
    // On a screen of 1280 by 720 over a design of 1024 by 640 the factors are 1.25 and 1.125,
    // which takes (512, 210) to (640, 236.25).
    const engine::Point scale = DesignScale();
    return engine::Point{point.x * scale.x, point.y * scale.y};
}

/// A node's box on the screen, in design points.
engine::Rect DesignBox(const engine::Node& node)
{
    const engine::Rect box = node.worldBoundingBox();
    const engine::Point scale = DesignScale();
    return {box.origin.x / scale.x, box.origin.y / scale.y, box.size.width / scale.x, box.size.height / scale.y};
}

// Walks the whole tree below the node, hidden nodes included, and adds text or picture fields by
// the node's actual type.
Json Describe(const engine::Node& node)
{
    const engine::Rect box = DesignBox(node);
    Json json{{"tag", node.tag()},
              {"visible", node.isVisible()},
              {"rect", {box.origin.x, box.origin.y, box.size.width, box.size.height}}};
    if (const auto* label = dynamic_cast<const engine::TextNode*>(&node)) {
        json["text"] = label->text();
        json["color"] = {label->color().r, label->color().g, label->color().b};
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        json["picture"] = sprite->pictureName();

    // An ordered object keeps its members in a vector, so another key added to json could leave
    // this reference dangling. The children therefore come last.
    Json& children = json["children"] = Json::array();
    for (const auto& child : node.children())
        children.push_back(Describe(*child));
    return json;
}

Json Step(Player& player, std::string_view argument)
{
    // Text that is no whole number becomes -1 and is refused together with negative counts; 0 is
    // accepted.
    const int frames = ParseWholeInt(argument).value_or(-1);
    if (frames < 0)
        return Failure("expected a number of frames");
    for (int frame = 0; frame < std::min(frames, kPatientFrames); ++frame)
        player.StepPatiently();
    // For a count below kPatientFrames this passes a negative number, which Step has to take as no
    // frames.
    player.Step(frames - kPatientFrames);
    return Success();
}

// Takes the gesture as a template argument, so that each one becomes a plain function that fits
// into kCommands.
template <void (Player::*Gesture)(engine::Point)>
Json Touch(Player& player, std::string_view argument)
{
    const auto point = ParsePoint(argument);
    if (!point)
        return Failure("expected X and Y");
    (player.*Gesture)(*point);
    return Success();
}

Json Tap(Player& player, std::string_view argument)
{
    // A space means a point, and anything else is the path of a control. An empty argument also
    // goes to Touch, which refuses it.
    if (argument.empty() || argument.find(' ') != argument.npos)
        return Touch<&Player::Tap>(player, argument);
    const engine::Node* control = player.Find(argument);
    if (!control)
        return Failure("there is no control " + std::string(argument));
    // Tap reports false for a control that cannot be seen, and the answer passes that on.
    return player.Tap(control) ? Success() : Failure("control " + std::string(argument) + " is hidden");
}

Json Type(Player& player, std::string_view text)
{
    player.Type(text);
    return Success();
}

Json Key(Player& player, std::string_view name)
{
    if (name != "back")
        return Failure("expected the key \"back\"");
    player.Press(engine::Key::Back);
    return Success();
}

Json Background(Player& player, std::string_view)
{
    player.EnterBackground();
    return Success();
}

Json Foreground(Player& player, std::string_view)
{
    player.EnterForeground();
    return Success();
}

Json State(Player& player, std::string_view)
{
    Json answer = Success();
    const engine::Scene* scene = engine::director().runningScene();
    // Without a running scene the field is null, but it is present.
    answer["scene"] = scene ? Describe(*scene) : Json();
    // Set before the loop, so that no dialogs give an empty array and not a missing field.
    answer["dialogs"] = Json::array();
    for (const host::Dialog& dialog : player.Dialogs())
        answer["dialogs"].push_back({{"title", dialog.title}, {"text", dialog.text}});
    return answer;
}

/// The chunk is UTF-8 as every command is, and becomes GBK as the scripts are; its first result comes back as text.
Json Lua(Player&, std::string_view code)
{
    CScriptEngine* scripts = CScriptEngine::Running();
    if (!scripts)
        return Failure("no script runs in this program");
    std::string error;
    // Lua shows a chunk name that starts with "=" as it stands, so errors read "lua:1: ...".
    const auto value = scripts->RunChunk(ToGbk(code), "=lua", &error);
    if (!value)
        return Failure(error);
    Json answer = Success();
    answer["value"] = ToUtf8(*value);
    return answer;
}

Json Shot(Player& player, std::string_view argument)
{
    const std::string file(argument);
    return player.SaveScreenshot(file) ? Success() : Failure("cannot save a screenshot as \"" + file + '"');
}

Json Quit(Player&, std::string_view)
{
    engine::director().end();
    return Success();
}

struct Command {
    std::string_view name;
    Json (*run)(Player&, std::string_view argument);
    // Set for commands whose argument is free text, where spaces at either end belong to it.
    bool keepsSpaces = false;
};

constexpr Command kCommands[] = {
    {"step", Step},
    {"down", Touch<&Player::Down>},
    {"move", Touch<&Player::Move>},
    {"up", Touch<&Player::Up>},
    {"tap", Tap},
    {"type", Type, true},
    {"key", Key},
    {"background", Background},
    {"foreground", Foreground},
    {"lua", Lua, true},
    {"state", State},
    {"shot", Shot},
    {"quit", Quit},
};

Json Answer(Player& player, std::string_view line)
{
    const std::string_view name = line.substr(0, line.find(' '));
    // A line without a space is all name, and its size plus 1 lies past the end, where substr
    // would throw. For "quit", min(5, 4) gives 4 and an empty argument.
    const std::string_view argument = line.substr(std::min(name.size() + 1, line.size()));
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        return Failure("unknown command \"" + std::string(name) + '"');
    return command->run(player, command->keepsSpaces ? argument : Trim(argument));
}

} // namespace

std::string RunCommand(Player& player, std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // An indent of -1 keeps the answer on one line. An error may quote bytes that are not UTF-8,
    // on which dump would throw by default; here they are replaced.
    return Answer(player, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}
