#pragma once
// Play scripts: line-by-line drivers of a running World, used by the headless game
// (`boxcats --headless --play FILE`) and by tests. The runner knows nothing of the
// game's content but the way into a stage (`enter`); what it cannot see in the World it asks
// through PlayHooks.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world.h"

namespace bc {

struct PlayHooks {
    // store.KEY in expressions (nullopt: never written).
    std::function<std::optional<FieldValue>(const std::string& key)> storeGet;
    // `store KEY VALUE`: write and flush; returns what is wrong with the value, or "".
    std::function<std::string(const std::string& key, const FieldValue& v)> storeSet;
    // `network up|down`: what every network probe reports from now on.
    std::function<void(bool up)> setNetwork;
    // `screenshot FILE`: render the current picture as a 720x1280 PNG; false on failure.
    std::function<bool(const std::string& file)> screenshot;
    // `inventory == ...`: class names of the held items, in list order.
    std::function<std::vector<std::string>()> inventory;
    // Optional: runs after every tick the script makes (pumping whatever the app pumps per frame).
    std::function<void()> afterTick;
    // Optional: after every line, a file that what is on the stage needs and that is missing (a
    // picture or the font), as a message that fails the line; "" when none is.
    std::function<std::string()> missingFile;
};

// Exit codes: 0 every line held, 1 a line failed, 2 the script does not parse (or cannot be read).
// A script is a plain file of at most kMaxPlayBytes; "\n", "\r\n" or "\r" ends a line, and a UTF-8
// byte order mark may start it. Messages echo at most a short, printable part of a line.
constexpr size_t kMaxPlayBytes = 1024 * 1024;
int runPlayScript(World& world, ManualClock& clock, const std::string& path, PlayHooks& hooks, std::ostream& out);
int runPlayText(World& world, ManualClock& clock, const std::string& text, const std::string& name, PlayHooks& hooks,
                std::ostream& out);

// A script run one line at a time, for a driver that looks at the world between lines (the soak
// plays a road this way up to its outcome). Lines behave as in runPlayText.
class PlayStepper {
public:
    PlayStepper(World& world, ManualClock& clock, PlayHooks& hooks, std::ostream& out, std::string name);
    ~PlayStepper();
    int load(const std::string& text);  // 0, or 2 when a line does not parse (message written to out)
    bool done() const;
    int step();                         // runs the next line: 0 it held, 1 it failed (message written)
    int nextLine() const;               // line number of the next line to run; 0 when done
    std::string nextSource() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One EXPR of a script against the world as it is now: "true" or "false", or "error: ..." when it does
// not parse. `played` and `called` count everything since the world started.
std::string evalPlayExpr(World& world, PlayHooks& hooks, const std::string& expr);

// The on-screen part of the clip at PATH in scene coordinates: what `tap PATH` aims at the centre of.
// nullopt when it is missing, hidden, draws nothing or lies wholly off screen.
std::optional<Rect> onScreenPart(World& world, const std::string& path);

// PATH: dot-separated segments from `root` (root itself is not named). A segment picks the first child
// with that instance name, else the first child of that class. `..` before a segment searches at any
// depth below (depth first; instance names before class names). nullptr when nothing matches.
Clip* findPath(Clip* root, const std::string& path);

// A path that names `c` from the world's root: instance names where set, class names otherwise.
std::string pathOf(const Clip* c);

// One line per clip, indented by depth: name, class, frame, label, position, visibility, alpha, fields.
std::string dumpTree(const Clip* c);

} // namespace bc
