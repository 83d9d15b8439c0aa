// Soak: the real game, every screen, seeded random input. Whatever the player does, the game must not
// crash, must not wedge a screen and must not lose saved progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "album/register.h"
#include "engine/world.h"
#include "pieces/loose_piece.h"
#include "platform/play_runner.h"
#include "services/desktop_services.h"
#include "services/exit_confirm.h"
#include "services/game_thread.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/app_root.h"
#include "shell/save_store.h"
#include "stage/container.h"
#include "stage/inventory_item.h"
#include "stage/register.h"
#include "stages/register.h"

namespace {
using namespace bc;

// Per screen: kSeeds runs of kTicks ticks each, every run from a fresh store.
constexpr int kTicks = 1500;
// With the 30 labels below this makes 90 runs and at least 135000 ticks of random play. SOAK_SEEDS
// replaces the number of seeds at run time.
constexpr int kSeeds = 3;

// Returns 30 labels. They serve as the test's parameters, as the targets of random jumps and as
// the set of screens on which the root may rest, so a new screen has to be added here. They also
// become test names and must stay alphanumeric.
std::vector<std::string> allLabels() {
    std::vector<std::string> l = {"home", "select", "album", "t1"};
    for (int n = 1; n <= 25; ++n) l.push_back("st" + std::to_string(n));
    l.push_back("end");
    return l;
}

// Progress keys and how they may move: Booleans only turn on, counters only grow.
bool progressKey(const std::string& k) {
    if (k == "ft" || k == "endf") return true;
    if (k.rfind("stc", 0) == 0 || k.rfind("fcat", 0) == 0) return true;
    // "st3hint" qualifies and "startTime" does not. The length test comes before compare because
    // size() - 4 would wrap around for a shorter key, and compare would throw.
    return k.rfind("st", 0) == 0 && k.size() > 4 && k.compare(k.size() - 4, 4, "hint") == 0;
}

// Puts the kinds on one scale so that a single "not smaller" rule serves them: false to true is 0
// to 1. StoreValue has to hold one of these three kinds, since the last get throws on any other.
double asNumber(const StoreValue& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto i = std::get_if<int32_t>(&v)) return *i;
    return std::get<double>(v);
}

using Snapshot = std::map<std::string, double>;

// Keys outside progressKey are left out, so settings and times may change or shrink without
// counting as a loss.
Snapshot progressOf(const std::map<std::string, StoreValue>& values) {
    Snapshot s;
    for (auto& [k, v] : values)
        if (progressKey(k)) s[k] = asNumber(v);
    return s;
}

// Empty when `after` keeps everything `before` had.
std::string lostProgress(const Snapshot& before, const Snapshot& after) {
    // Walks the earlier snapshot, so new keys are no matter. A missing key counts as 0, which
    // means that losing a stored false or 0 is no loss. A locked stage reads as "stc5: 1 ->
    // 0.000000; ".
    std::ostringstream o;
    for (auto& [k, v] : before) {
        auto it = after.find(k);
        double now = it == after.end() ? 0 : it->second;
        if (now < v) o << k << ": " << v << " -> " << (it == after.end() ? std::string("missing") : std::to_string(now)) << "; ";
    }
    return o.str();
}

// What one try of a stage has shown so far. A try starts when the container leaves its intro.
struct Try {
    // Identifies the container without keeping it alive. A bare address could be reused by the
    // next container, and two tries would then be taken for one.
    std::weak_ptr<Clip> game;
    int outcomes = 0;
    bool clear = false;  // the clear panel is up
    int board = 1;       // the failure board's frame
    std::string seen;    // the outcomes, for the message
};

// The real game as the headless binary builds it, with a fresh store. After every tick, whoever
// made it, `check` looks at the row, the outcomes of the try and the saved progress; the first
// fault it finds stays in `fault`.
struct SoakGame {
    // The clock and the audio come before the world, which is built with them, so they also
    // outlive it.
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
    std::string dir;
    uint64_t ticks = 0;
    std::string fault;
    Snapshot progressSeen;
    // State of the current try, replaced by check when the container leaves play or is another
    // one.
    Try try_;
    int outcomes = 0;  // in every try so far
    uint64_t checked = 0;  // ticks looked at, the scripted ones too

    // The order matters. The stores are closed and pointed at the new folder before anything can
    // open one, and the services and the class registrations are in place before the root is made.
    SoakGame() {
        // The name depends on the process alone, so successive games reuse the folder and two
        // games must not be alive at the same time.
        dir = std::filesystem::temp_directory_path() / ("bc-soak-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Drops stores still open from an earlier game; they would go on answering with its
        // progress.
        SaveStore::closeAll();
        SaveStore::setDirectory(dir);
        SettingsResult sr = loadSettings(BOXCATS_SOURCE_DIR "/assets/settings.ini");
        auto st = std::make_shared<const Settings>(sr.settings);
        Services sv = makeTestServices(st);
        sv.games = std::make_shared<DesktopGameServices>();
        Services::install(sv);
        // The network state is static and would otherwise carry over from the game before.
        FakeNetwork::reset();
        registerStageFramework();
        registerStages();
        registerAlbum();
        world.setRoot(make<AppRoot>());
    }
    // Takes the root down first, while services and stores are still there for clips that use them
    // as they go. The error code keeps a failed removal from throwing out of the destructor.
    ~SoakGame() {
        world.setRoot(nullptr);
        services::clearQueue();
        Services::install({});
        SaveStore::closeAll();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Adds the difference between two rounded totals, so rounding never builds up. If the
            // rate were 30, the steps would be 33, 33 and 34 ms, exactly 100 ms after three ticks.
            // It adds to the clock instead of setting it, so jumps made by a test stay in force.
            clock.now += int64_t(ticks + 1) * 1000 / World::kTickRate - int64_t(ticks) * 1000 / World::kTickRate;
            ++ticks;
            world.tick();
            // Checking inside the loop means that a fault lasting a single tick is still caught.
            check();
        }
    }
    void check();
    // After a deliberate write: what the store now holds is the new floor.
    void rebaseProgress() { progressSeen = progress(); }
    Clip* root() const { return world.root(); }
    std::string label() const { return root()->currentLabel(); }
    Clip* at(const std::string& path) const { return findPath(root(), path); }
    StageContainer* game() const { return root()->childAs<StageContainer>("game"); }
    Snapshot progress() const { return progressOf(SaveStore::open(kAppId)->values()); }
    // Makes at most limit ticks, and none if the label is already there.
    bool waitLabel(const std::string& l, int limit) {
        for (int i = 0; i < limit && label() != l; ++i) tick();
        return label() == l;
    }
};

void SoakGame::check() {
    ++checked;
    // The first fault is kept, as later ones are often just its consequences. A game without a
    // root has nothing to look at.
    if (!fault.empty() || !root()) return;
    // Tells the checked tick and the screen, and with SOAK_DUMP set adds the tree as it stood at
    // that moment.
    auto fail = [&](const std::string& why) {
        fault = "tick " + std::to_string(checked) + " on \"" + label() + "\": " + why +
                (std::getenv("SOAK_DUMP") ? "\n" + dumpTree(root()) : "");
    };
    // Saved progress only ever grows.
    Snapshot now = progress();
    if (std::string lost = lostProgress(progressSeen, now); !lost.empty()) return fail("saved progress went back: " + lost);
    // The floor rises with each checked tick, so progress gained during play is protected too, and
    // not just what was there at the start.
    progressSeen = std::move(now);

    StageContainer* gm = game();
    // Frame 2 is the stage at play. Leaving it, or finding another container, starts a new try;
    // that is how a retry gets an outcome of its own.
    if (!gm || gm->currentFrame() != 2 || try_.game.lock().get() != gm) {
        try_ = Try{};
        if (gm && gm->currentFrame() == 2) try_.game = gm->shared_from_this();
    }
    if (!gm || gm->currentFrame() != 2) return;

    // The row and the list hold the same items, and every item no finger holds sits in its slot.
    std::set<const Clip*> listed;
    for (size_t i = 0; i < gm->itemMcList.size(); ++i) {
        // An entry must be set, not discarded and still a child of this very stage, because an
        // item can leave the tree while the list goes on naming it.
        auto& it = gm->itemMcList[i];
        if (!it || it->discarded() || it->parent() != gm)
            return fail("item " + std::to_string(i) + " of the list is no longer in the stage");
        listed.insert(it.get());
        // The positions are compared exactly, so an item still gliding to its slot would count as
        // a fault. An item under a finger is exempt.
        if (!world.isDragged(it.get()) && (it->x != StageContainer::slotX(int(i)) || it->y != StageContainer::kSlotY))
            return fail(it->className() + " rests at " + std::to_string(it->x) + "," + std::to_string(it->y) +
                        ", not in its slot " + std::to_string(i));
    }
    // The opposite direction of the loop above: an item that shows in the stage must also be in
    // the list.
    for (auto& c : gm->children())
        if (dynamic_cast<const InventoryItem*>(c.get()) && !listed.count(c.get()))
            return fail(c->className() + " shows in the row, but the list does not hold it");

    // One outcome per try, and never the clear panel and a failure picture at once.
    Clip* sc = gm->child("sc");
    // Frame 2 of sc is the clear panel, and any frame of gover above 1 is a failure picture. A
    // stage without a gover counts as showing none.
    Clip* gover = gm->child("gover");
    bool clear = sc && sc->currentFrame() == 2;
    int board = gover ? gover->currentFrame() : 1;
    if (clear && board > 1)
        return fail("the clear panel and failure picture " + std::to_string(board) + " show together");
    auto outcome = [&](const std::string& what) {
        ++try_.outcomes;
        ++outcomes;
        try_.seen += (try_.seen.empty() ? "" : ", then ") + what;
    };
    // Outcomes are counted when they appear, by comparing with the state of the previous tick, so
    // a panel that stays up counts once. A failure picture changing from 6 to 5 without a return
    // to the intro counts as a second outcome.
    if (clear && !try_.clear) outcome("the clear panel");
    if (board > 1 && board != try_.board) outcome("failure picture " + std::to_string(board));
    try_.clear = clear;
    try_.board = board;
    if (try_.outcomes > 1) return fail("one try ended twice: " + try_.seen);
}

// The centre of the on-screen part of a clip's box, if any.
std::optional<Vec2> onScreen(const Clip* c) {
    // Clips the box to the scene before taking the centre, so that a touch there lands on the
    // scene. A box from x -20 with width 60 is cut to 0 to 40 and gives x 20, where its own centre
    // would be 10.
    Rect b = c->bounds();
    if (b.empty()) return std::nullopt;
    float l = std::max(b.x, 0.f), t = std::max(b.y, 0.f);
    float r = std::min(b.x + b.w, float(kSceneW)), btm = std::min(b.y + b.h, float(kSceneH));
    if (r <= l || btm <= t) return std::nullopt;
    return Vec2{(l + r) / 2, (t + btm) / 2};
}

// Dragging or key listeners alone do not count; what matters is whether a tap could do something
// here.
bool listens(const Clip* c) {
    for (Ev e : {Ev::Click, Ev::MouseDown, Ev::MouseUp, Ev::TouchBegin, Ev::TouchEnd})
        if (c->hasListeners(e)) return true;
    return false;
}

void collect(Clip* c, std::vector<Clip*>& all, std::vector<Clip*>& listening) {
    // A hidden or input-disabled clip closes off its whole subtree. A clip that is merely off
    // screen does not, since its children may reach into view.
    if (!c->visible || !c->inputEnabled) return;
    if (onScreen(c)) {
        all.push_back(c);
        if (listens(c)) listening.push_back(c);
    }
    for (auto& ch : c->children()) collect(ch.get(), all, listening);
}

// Seeded random play on one screen.
class Soaker {
public:
    // The generator is the sole source of chance in the play, so the same seed on the same build
    // repeats the same choices. The game is held by reference and has to outlive the soaker.
    Soaker(SoakGame& g, std::string label, uint32_t seed) : g_(g), label_(std::move(label)), rng_(seed) {}

    // Makes one random act and one tick per round. Drags, slow taps and jumps tick on their own as
    // well, so the game may move on by more than the given number.
    void run(int ticks) {
        for (int i = 0; i < ticks && g_.fault.empty(); ++i) {
            act();
            g_.tick();
            if (std::getenv("SOAK_VERBOSE")) {
                std::string l = g_.label();
                if (l != lastLabel_) std::printf("  [%s] tick %llu -> %s\n", label_.c_str(), (unsigned long long)g_.ticks, l.c_str());
                lastLabel_ = l;
                if (auto* gm = g_.game()) maxItems_ = std::max(maxItems_, gm->itemMcList.size());
            }
        }
        if (std::getenv("SOAK_VERBOSE")) std::printf("  [%s] items held at most %zu\n", label_.c_str(), maxItems_);
        // Runs after a fault too, so the caller gets the game back with its fingers up.
        settle();
    }

    // Let go of everything the random play still holds.
    void settle() {
        // Lifts the long-held fingers, wakes the world and restores the network. The ticks that
        // follow give the stage time to come to rest, which stageWhole relies on.
        for (int id : held_) g_.world.touchUp(id, randomPoint());
        held_.clear();
        if (inactive_) g_.world.activate();
        inactive_ = false;
        FakeNetwork::set(true);
        g_.tick(30);
    }

private:
    float uni() { return std::uniform_real_distribution<float>(0, 1)(rng_); }
    template <class T>
    T pick(const std::vector<T>& v) {
        // The vector must not be empty, as size() - 1 would wrap around and the index would fall
        // outside.
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng_)];
    }
    // Braces evaluate from left to right, so x takes its random number before y and a seed replays
    // alike.
    Vec2 randomPoint() { return {uni() * kSceneW, uni() * kSceneH}; }

    // Picks a point on a clip, with a strong leaning toward clips that would answer a tap.
    Vec2 clipPoint() {
        std::vector<Clip*> all, listening, reachable;
        collect(g_.root(), all, listening);
        // Mostly what a finger can reach: a listener that nothing covers at its centre.
        for (Clip* c : listening) {
            // The hit may be a child of the listener, which still counts as reaching it. collect
            // takes in on-screen clips only, so onScreen has a value here.
            Clip* top = g_.world.hitTest(*onScreen(c));
            if (top && c->contains(top)) reachable.push_back(c);
        }
        float r = uni();
        // With reachable listeners present, six picks in ten come from them, two in ten from all
        // listeners and the rest from all clips. With none reachable, eight in ten come from the
        // listeners. A covered button is therefore still tapped now and then.
        const auto& from = !reachable.empty() && r < 0.6f ? reachable : !listening.empty() && r < 0.8f ? listening : all;
        if (from.empty()) return randomPoint();
        Clip* c = pick(from);
        Vec2 p = *onScreen(c);
        // Sometimes a little off centre, as fingers are.
        if (uni() < 0.3f) p = {p.x + (uni() - 0.5f) * 40, p.y + (uni() - 0.5f) * 40};
        return p;
    }

    // Where items do something: drop areas and the scene's named parts.
    Vec2 dropPoint() {
        // Takes drop areas and clips with a name, leaving out the stage and its background, whose
        // centres say nothing about a target. Without any candidate it falls back to an ordinary
        // clip point.
        std::vector<Clip*> all, listening, drops;
        collect(g_.root(), all, listening);
        for (Clip* c : all)
            if (c->className() == "DropArea" || (!c->name.empty() && c->name != "game" && c->name != "bg")) drops.push_back(c);
        if (drops.empty()) return clipPoint();
        return *onScreen(pick(drops));
    }

    void tap(Vec2 p, int id = 0) {
        g_.world.touchDown(id, p);
        // Sometimes a tick passes while the finger is down; otherwise both events arrive within
        // one tick, as a very quick tap does.
        if (uni() < 0.3f) g_.tick();
        g_.world.touchUp(id, p);
    }

    void dragItem() {
        StageContainer* game = g_.game();
        if (!game || game->itemMcList.empty()) return;
        // Holds its own copy of the list entry, because the ticks during the drag may change the
        // list.
        auto item = pick(game->itemMcList);
        if (!item || !item->inTree()) return;
        auto a = onScreen(item.get());
        if (!a) return;
        Vec2 b = uni() < 0.5f ? dropPoint() : clipPoint();
        g_.world.touchDown(0, *a);
        // Moves in one to four steps with a tick after each. The last step has f equal to 1 and
        // ends on the target: from x 100 to 200 in four steps, the finger passes 125, 150, 175 and
        // 200.
        int steps = 1 + int(uni() * 4);
        for (int s = 1; s <= steps; ++s) {
            float f = float(s) / steps;
            g_.world.touchMove(0, {a->x + (b.x - a->x) * f, a->y + (b.y - a->y) * f});
            g_.tick();
        }
        g_.world.touchUp(0, b);
    }

    // Leaves for a random screen, stays 1 to 60 ticks and comes back, so screens are also torn
    // down in the middle of whatever was going on.
    void gotoOther() {
        static const std::vector<std::string> labels = allLabels();
        g_.root()->gotoAndStop(pick(labels));
        g_.tick(1 + int(uni() * 60));
        g_.root()->gotoAndStop(label_);
    }

    // One roll picks the act, and each branch owns the band up to its limit: a quarter of the
    // rolls tap a clip, 8 percent drag an item, and a roll of 0.56 or more does nothing, so the
    // game also gets quiet ticks. The last band moves the clock by between -240000 and +360000 ms.
    // Changing one limit shifts the odds of the next branch too.
    void act() {
        float r = uni();
        if (r < 0.25f) tap(clipPoint());
        else if (r < 0.33f) tap(randomPoint());
        else if (r < 0.41f) dragItem();
        else if (r < 0.44f) {
            // two fingers at once, lifted in either order
            Vec2 a = clipPoint(), b = clipPoint();
            g_.world.touchDown(0, a);
            g_.world.touchDown(1, b);
            // The swap in the next line exchanges the points along with the order, so finger 1
            // goes up first and still at the place where it went down.
            if (uni() < 0.5f) g_.tick();
            if (uni() < 0.5f) std::swap(a, b), g_.world.touchUp(1, a), g_.world.touchUp(0, b);
            else g_.world.touchUp(0, a), g_.world.touchUp(1, b);
        } else if (r < 0.47f) {
            // a finger that stays down for a while
            int id = 2 + int(held_.size());
            // At most three fingers stay down. Their ids start at 2, apart from the 0 and 1 that
            // taps, drags and finger pairs use.
            if (held_.size() < 3) {
                g_.world.touchDown(id, clipPoint());
                held_.insert(id);
            }
        } else if (r < 0.51f && !held_.empty()) {
            // Lets the lowest held id go. With no finger held, this band falls through to the next
            // branch, so the back key then comes up for any roll from 0.47 to 0.525.
            int id = *held_.begin();
            if (uni() < 0.5f) g_.world.touchMove(id, clipPoint());
            g_.world.touchUp(id, clipPoint());
            held_.erase(id);
        } else if (r < 0.525f) {
            g_.world.keyDown(Key::Back);
        } else if (r < 0.54f) {
            if (inactive_) g_.world.activate();
            else g_.world.deactivate();
            // Mirrors the world's state so that settle knows whether it has to wake it.
            inactive_ = !inactive_;
        } else if (r < 0.55f) {
            FakeNetwork::set(uni() < 0.5f);
        } else if (r < 0.555f) {
            gotoOther();
        } else if (r < 0.56f) {
            // the device clock jumps, either way
            g_.clock.now += int64_t((uni() - 0.4f) * 600'000);
        }
    }

    SoakGame& g_;
    std::string label_;
    std::mt19937 rng_;
    std::set<int> held_;
    bool inactive_ = false;
    std::string lastLabel_;
    size_t maxItems_ = 0;
};

bool validScreen(SoakGame& g, std::string& why) {
    static const std::vector<std::string> labels = allLabels();
    std::string l = g.label();
    // The root must rest on a known label; a label between two screens would mean that the game is
    // stuck on the way.
    if (std::find(labels.begin(), labels.end(), l) == labels.end()) {
        why = "the root is on \"" + l + "\" (frame " + std::to_string(g.root()->currentFrame()) + ")";
        return false;
    }
    // Each label names the child that has to be there. Those not listed, such as "t1" and "st7",
    // are stages and share the child "game".
    const char* screen = l == "home" ? "homeMc" : l == "select" ? "selectMc" : l == "album" ? "albumMc"
                       : l == "end"  ? "endMc"  : "game";
    Clip* c = g.root()->child(screen);
    // A child of the class MissingScreen holds the name without being the screen, so it counts as
    // absent.
    if (!c || c->className() == "MissingScreen") {
        why = std::string("\"") + l + "\" shows no " + screen;
        return false;
    }
    return true;
}

// Does nothing if no part of the clip is on screen. Both events come without a tick between, so
// the caller has to tick before looking at the effect.
void tapClip(SoakGame& g, Clip* c) {
    if (auto p = onScreen(c)) {
        g.world.touchDown(0, *p);
        g.world.touchUp(0, *p);
    }
}

// With every finger up, a stage holds no stray items and its menu opens and closes.
bool stageWhole(SoakGame& g, std::string& why) {
    // Call this after settle. A finger that is still down would make a dragged item look like a
    // fault here, while check allows it.
    StageContainer* game = g.game();
    if (!game || game->currentFrame() != 2) return true;
    for (size_t i = 0; i < game->itemMcList.size(); ++i) {
        auto& it = game->itemMcList[i];
        if (!it || it->discarded() || it->parent() != game) {
            why = "item " + std::to_string(i) + " of the list is no longer in the stage";
            return false;
        }
        // The slot test below has no exemption for dragged items, so this case is told apart first
        // and gets its own message.
        if (g.world.isDragged(it.get())) {
            why = it->className() + " still follows a finger that is up";
            return false;
        }
        if (it->x != StageContainer::slotX(int(i)) || it->y != StageContainer::kSlotY) {
            why = it->className() + " rests at " + std::to_string(it->x) + "," + std::to_string(it->y) +
                  ", not in its slot " + std::to_string(i);
            return false;
        }
    }
    Clip* me = g.root()->child("me");
    Clip* btn = game->child("meBtn");
    // Returns true wherever the menu cannot be tried at all; such a stage is no fault.
    if (!me || me->className() != "StageMenu" || !btn || !btn->effectivelyVisible()) return true;
    // Frame 1 is the closed menu and frame 2 the open one. Random play may have left it open, in
    // which case the opening is skipped and just the closing is tried.
    if (me->currentFrame() == 1) {
        auto p = onScreen(btn);
        Clip* top = p ? g.world.hitTest(*p) : nullptr;
        if (!top || !btn->contains(top)) return true;  // something else is up, the item window or a panel
        tapClip(g, btn);
        g.tick();
        if (me->currentFrame() != 2) {
            why = "the menu button does not open the menu";
            return false;
        }
    }
    // Gives the opened menu a few ticks before its button is looked for.
    g.tick(3);
    Clip* close = me->child("closeBtn");
    auto cp = close ? onScreen(close) : std::nullopt;
    Clip* top = cp ? g.world.hitTest(*cp) : nullptr;
    if (!top || !close->contains(top)) return true;  // the hint panel or the exit question lies over it
    tapClip(g, close);
    g.tick();
    if (me->currentFrame() != 1) {
        why = "the menu's close button does not close it";
        return false;
    }
    // Silence is right if the player turned the sound off, and a failure picture is exempt as
    // well. In other cases a volume of 0 after closing means that the menu did not give the sound
    // back.
    bool off = SaveStore::open(kAppId)->getBool("soundd");
    if (!off && g.world.volume() == 0 && game->child("gover")->currentFrame() == 1) {
        why = "the sound stays off after the menu closes";
        return false;
    }
    return true;
}

// From wherever the soak left the game, home and select still answer their buttons.
void expectStillPlayable(SoakGame& g) {
    // An open exit question would lie over the buttons tried below, so it is answered with no
    // first, and it must go away within one tick.
    if (Clip* q = g.root()->child(ExitConfirmClip::kName)) {
        Clip* no = q->child("noBtn");
        ASSERT_NE(no, nullptr);
        g.tick(10);
        auto p = onScreen(no);
        ASSERT_TRUE(p);
        g.world.touchDown(0, *p);
        g.world.touchUp(0, *p);
        g.tick();
        ASSERT_EQ(g.root()->child(ExitConfirmClip::kName), nullptr) << "the exit question does not go away";
    }
    // Passes through another screen first, so that select is entered anew even if the soak ended
    // on it.
    g.root()->gotoAndStop(g.label() == "select" ? "album" : "select");
    g.tick(3);
    g.root()->gotoAndStop("select");
    g.tick(3);
    // Opening the stage takes two taps here. The button is looked up again for the second one, so
    // the first must leave the select screen standing.
    for (int i = 0; i < 2; ++i) {
        Clip* st1 = g.at("selectMc.st1");
        ASSERT_NE(st1, nullptr);
        auto p = onScreen(st1);
        ASSERT_TRUE(p);
        g.world.touchDown(0, *p);
        g.world.touchUp(0, *p);
        g.tick();
    }
    ASSERT_TRUE(g.waitLabel("st1", 5)) << "the first stage button does not answer; screen " << g.label();
    g.tick(40);
    ASSERT_NE(g.game(), nullptr);
    EXPECT_EQ(g.game()->currentFrame(), 2) << "stage 1 does not get past its intro";

    g.root()->gotoAndStop("home");
    g.tick(3);
    Clip* home = g.at("homeMc");
    ASSERT_NE(home, nullptr);
    // Home on frame 1 offers its start button. On another frame the first-run intro is playing,
    // and it has to reach the tutorial by itself within 400 ticks.
    if (home->currentFrame() == 1) {
        Clip* st = g.at("homeMc.stBtn");
        ASSERT_NE(st, nullptr);
        auto p = onScreen(st);
        ASSERT_TRUE(p);
        g.world.touchDown(0, *p);
        g.world.touchUp(0, *p);
        EXPECT_TRUE(g.waitLabel("select", 5)) << "the home start button does not answer; screen " << g.label();
    } else {
        EXPECT_TRUE(g.waitLabel("t1", 400)) << "the first-run intro does not lead to the tutorial; screen " << g.label();
    }
}


// One full run: start up, go to the screen, play in blocks of 100 rounds with checks between them,
// then try the main buttons and read the saved file again.
void soakOnce(const std::string& label, uint32_t seed) {
    SCOPED_TRACE("soak label " + label + " seed " + std::to_string(seed));
    SoakGame g;
    // Half the runs start with the tutorial done and some stages open.
    if (seed % 2) {
        auto so = SaveStore::open(kAppId);
        so->setBool("ft", true);
        // Opens stages 1, 4, 7 and so on up to 25, nine in all. This comes before the first tick,
        // so check has no earlier progress to compare with.
        for (int n = 1; n <= 25; n += 3) so->setBool("stc" + std::to_string(n), true);
        so->flush();
    }
    // Start-up waits: let the clock run past them.
    for (int i = 0; i < 400 && g.root()->currentFrame() < AppRoot::kInitFrame; ++i) {
        // Each turn adds half a second to the tick's own time, so the 400 turns cover more than
        // 200 seconds of waiting.
        g.clock.now += 500;
        g.tick();
    }
    g.tick(20);
    // The root must have gone past the init frame and not just reached it.
    ASSERT_GE(g.root()->currentFrame(), AppRoot::kInitFrame + 1) << "start-up never reaches a screen";

    g.root()->gotoAndStop(label);
    g.tick(2);
    Snapshot before = g.progress();
    Soaker s(g, label, seed);
    // With 1500 ticks this makes 15 blocks. run settles at the end of each, so the checks below
    // see a stage with its fingers up.
    for (int done = 0; done < kTicks; done += 100) {
        s.run(100);
        Snapshot now = g.progress();
        std::string lost = lostProgress(before, now);
        // The fault comes before the other checks because it names the exact tick, while they can
        // only tell the block.
        ASSERT_TRUE(g.fault.empty()) << g.fault;
        ASSERT_TRUE(lost.empty()) << "progress went back after " << done + 100 << " ticks: " << lost;
        before = now;
        std::string why;
        ASSERT_TRUE(validScreen(g, why)) << why;
        ASSERT_TRUE(stageWhole(g, why)) << "after " << done + 100 << " ticks: " << why
                                        << (std::getenv("SOAK_DUMP") ? "\n" + dumpTree(g.root()) : "");
        // If play has wandered off, it is brought back after every other block and may stay where
        // it went after the rest, so both the screen under test and its neighbours get their
        // share.
        if (g.label() != label && (seed + done / 100) % 2) g.root()->gotoAndStop(label);
    }
    expectStillPlayable(g);
    EXPECT_TRUE(g.fault.empty()) << g.fault;

    // What is on disk keeps it too.
    SaveStore::closeAll();
    // Closing the stores first forces a fresh read, so progress that had only lived in memory
    // would be missing here.
    Snapshot disk = progressOf(SaveStore::open(kAppId)->values());
    std::string lost = lostProgress(before, disk);
    EXPECT_TRUE(lost.empty()) << "the saved file lost progress: " << lost;
}

// An unset or empty variable gives the default. Text that is not a number reads as 0, which for
// SOAK_SEEDS means no runs at all.
int envInt(const char* name, int dflt) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : dflt;
}

class Soak : public ::testing::TestWithParam<std::string> {};

// SOAK_SEEDS and SOAK_BASE widen a run by hand: SOAK_BASE=1000 SOAK_SEEDS=50 bc_tests --gtest_filter='*Soak*'
TEST_P(Soak, RandomPlayKeepsTheGameWhole) {
    const std::string label = GetParam();
    const uint32_t base = uint32_t(envInt("SOAK_BASE", 0));
    const int seeds = envInt("SOAK_SEEDS", kSeeds);
    // Gives each label a block of 100 seeds, starting at an even number: a remainder of 123 gives
    // 12300, 12301 and 12302. The standard does not fix the hash values, so another library may
    // play other seeds; the trace of a failure tells the one used.
    const uint32_t labelSeed = uint32_t(std::hash<std::string>{}(label) % 100000) * 100;
    for (int i = 0; i < seeds && !HasFatalFailure(); ++i) {
        soakOnce(label, labelSeed + base + uint32_t(i));
        // Stops after the first failing seed, non-fatal failures included, which HasFatalFailure
        // would let pass.
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Soak, ::testing::ValuesIn(allLabels()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// ---- roads: a play script up to an outcome, then random play from there ----------------------
// Random play alone rarely clears a stage or fails it, so what follows an outcome (the panels,
// retry, next stage, home) would go untried. The stages' own clear and failure scripts lead there.

constexpr int kRoadTicks = 1200;

std::string playDir() { return BOXCATS_SOURCE_DIR "/tests/play/"; }

// Each stage's clear and failure scripts, and the scripts in which two endings race.
// Named by their path under tests/play without ".play".
std::vector<std::string> roadScripts() {
    std::vector<std::string> names;
    for (const char* dir : {"stages", "races"}) {
        // The list is built while the tests are being registered, where an exception would end the
        // program. With the error code, a folder that cannot be opened simply adds no names.
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(playDir() + dir, ec)) {
            std::string n = e.path().stem().string();
            // The name must be longer than the ending, which also keeps the subtraction from
            // wrapping around.
            auto ends = [&](const std::string& t) {
                return n.size() > t.size() && n.compare(n.size() - t.size(), t.size(), t) == 0;
            };
            bool road = std::string(dir) == "stages" ? ends("_clear") || ends("_fail") : n.rfind("stage", 0) == 0;
            if (e.path().extension() == ".play" && road) names.push_back(std::string(dir) + "/" + n);
        }
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened gives an empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The hooks the headless binary gives a script, minus the picture: screenshots are skipped.
PlayHooks roadHooks(SoakGame& g) {
    // Several hooks hold the game by reference, so they must not be used after it is gone.
    PlayHooks h;
    h.storeGet = [](const std::string& key) -> std::optional<FieldValue> {
        auto v = SaveStore::open(kAppId)->get(key);
        if (!v) return std::nullopt;
        if (auto b = std::get_if<bool>(&*v)) return FieldValue{*b};
        if (auto i = std::get_if<int32_t>(&*v)) return FieldValue{int(*i)};
        return FieldValue{std::get<double>(*v)};
    };
    h.storeSet = [&g](const std::string& key, const FieldValue& v) {
        // Kinds other than these three leave the key as it was. The flush puts the script's value
        // on disk just as the game's own saves would be.
        auto so = SaveStore::open(kAppId);
        if (auto b = std::get_if<bool>(&v)) so->setBool(key, *b);
        else if (auto i = std::get_if<int>(&v)) so->setInt(key, *i);
        else if (auto d = std::get_if<double>(&v)) so->setNumber(key, *d);
        so->flush();
        // A script may lower progress on purpose, and without the new floor the next check would
        // report that as a loss.
        g.rebaseProgress();
    };
    h.setNetwork = [](bool up) { FakeNetwork::set(up); };
    h.screenshot = [](const std::string&) { return true; };
    h.inventory = [&g] {
        std::vector<std::string> out;
        if (auto* gm = g.game())
            for (auto& it : gm->itemMcList) out.push_back(it->className());
        return out;
    };
    // The stepper drives the world itself and bypasses SoakGame::tick, so this hook is what gets
    // scripted ticks checked. For the same reason they count in checked but not in ticks.
    h.afterTick = [&g] { g.check(); };
    return h;
}

// Plays `script` until its `stopAt`-th outcome has shown, then `ticks` of seeded random play.
// False when the script ends before that outcome.
bool roadOnce(const std::string& script, int stopAt, uint32_t seed, int ticks) {
    SCOPED_TRACE("road " + script + " to outcome " + std::to_string(stopAt) + ", seed " + std::to_string(seed));
    SoakGame g;
    PlayHooks hooks = roadHooks(g);
    std::ostringstream out;
    PlayStepper road(g.world, g.clock, hooks, out, script + ".play");
    // Returns 0 on success; the stepper's own messages go to out and explain any other result.
    EXPECT_EQ(road.load(readFile(playDir() + script + ".play")), 0) << out.str();
    while (!road.done() && g.outcomes < stopAt) {
        // The source line is fetched before the step, since afterwards the stepper already stands
        // at the next one.
        std::string line = road.nextSource();
        EXPECT_EQ(road.step(), 0) << out.str();
        EXPECT_TRUE(g.fault.empty()) << "at \"" << line << "\": " << g.fault;
        // This false means a failure and not the end of the road; the caller tells them apart with
        // HasFailure.
        if (::testing::Test::HasFailure()) return false;
    }
    if (g.outcomes < stopAt) return false;
    int scripted = g.outcomes;
    // The random play takes the screen of the outcome as its home and returns there after its
    // jumps.
    std::string label = g.label();
    Soaker s(g, label, seed);
    for (int done = 0; done < ticks; done += 100) {
        s.run(100);
        EXPECT_TRUE(g.fault.empty()) << g.fault;
        std::string why;
        EXPECT_TRUE(validScreen(g, why)) << why;
        EXPECT_TRUE(stageWhole(g, why)) << why;
        // Returns true because the outcome was reached. The caller sees the failure itself and
        // stops.
        if (::testing::Test::HasFailure()) return true;
    }
    if (std::getenv("SOAK_VERBOSE"))
        std::printf("  [%s] from %s: %d more outcomes, ends on %s\n", script.c_str(), label.c_str(),
                    g.outcomes - scripted, g.label().c_str());
    expectStillPlayable(g);
    EXPECT_TRUE(g.fault.empty()) << g.fault;
    return true;
}

class RoadSoak : public ::testing::TestWithParam<std::string> {};

// Every outcome along the road in turn: the clear, or each failure of a failure script.
TEST_P(RoadSoak, RandomPlayAfterEachOutcome) {
    const std::string script = GetParam();
    const uint32_t base = uint32_t(envInt("SOAK_BASE", 0));
    const uint32_t scriptSeed = uint32_t(std::hash<std::string>{}(script) % 100000) * 100;
    int reached = 0;
    // Each turn plays the script from the start in a new game and stops one outcome later. With
    // three outcomes, the turns 1 to 3 return true, the fourth returns false, and reached is 3.
    for (int stopAt = 1; roadOnce(script, stopAt, scriptSeed + base + uint32_t(stopAt), kRoadTicks); ++stopAt) {
        reached = stopAt;
        if (HasFailure()) return;
    }
    if (HasFailure()) return;
    // Without this, a script that no longer leads to any outcome would pass without having tested
    // a thing.
    EXPECT_GE(reached, 1) << script << " shows no clear panel and no failure picture";
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadSoak, ::testing::ValuesIn(roadScripts()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n = i.param;
                             // Test names may not contain a slash, and the folder part must stay
                             // to keep equal names from different folders apart.
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

// Each check above finds the fault it is there for: a fault made by hand in a stage at play.
TEST(SoakChecks, EachCheckFindsItsFault) {
    // make spoils the game and stage it is given; found is a piece of the message that the next
    // check must produce.
    struct Fault {
        const char* name;
        std::function<void(SoakGame&, StageContainer&)> make;
        const char* found;
    };
    // Hands out an item by the stage's own way, so it lands in the list and in the row together
    // and one side can then be spoiled alone.
    auto give = [](StageContainer& gm) { return gm.giveItem(loosePiece("dmc"), gm.bg()); };
    const std::vector<Fault> faults = {
        {"an item in the row that the list does not hold",
         [](SoakGame&, StageContainer& gm) { gm.addChild(loosePiece("dmc")()); }, "the list does not hold it"},
        {"a listed item gone from the row",
         [&](SoakGame&, StageContainer& gm) { give(gm)->removeFromParent(); }, "no longer in the stage"},
        {"an item off its slot", [&](SoakGame&, StageContainer& gm) { give(gm)->x += 30; }, "not in its slot"},
        {"the clear panel over a failure picture",
         [](SoakGame&, StageContainer& gm) {
             gm.child("gover")->gotoAndStop(6);
             gm.child("sc")->gotoAndStop(2);
         },
         "show together"},
        {"a second failure picture",
         [](SoakGame& g, StageContainer& gm) {
             gm.child("gover")->gotoAndStop(6);
             // The check sees a state only after a tick. Without this one, the first picture would
             // be replaced before it was ever counted.
             g.tick();
             gm.child("gover")->gotoAndStop(5);
         },
         "one try ended twice: failure picture 6, then failure picture 5"},
        {"the clear panel twice",
         [](SoakGame& g, StageContainer& gm) {
             gm.child("sc")->gotoAndStop(2);
             g.tick();
             // The panel has to be seen gone for a tick, or its return would look like the same
             // panel still standing.
             gm.child("sc")->gotoAndStop(1);
             g.tick();
             gm.child("sc")->gotoAndStop(2);
         },
         "one try ended twice: the clear panel, then the clear panel"},
        {"an opened stage locked again",
         [](SoakGame& g, StageContainer&) {
             auto so = SaveStore::open(kAppId);
             so->setBool("stc5", true);
             so->flush();
             // Lets the check take the opened stage in as its new floor; without it the value
             // would have come and gone unseen.
             g.tick();
             so->setBool("stc5", false);
             so->flush();
         },
         "saved progress went back: stc5"},
        {"a hint count that shrinks",
         [](SoakGame& g, StageContainer&) {
             auto so = SaveStore::open(kAppId);
             so->setInt("st1hint", 2);
             so->flush();
             g.tick();
             so->setInt("st1hint", 1);
             so->flush();
         },
         "saved progress went back: st1hint"},
    };
    // Starts the game, goes to the first stage and waits up to 60 ticks for it to come into play.
    // Returns false if it does not get there.
    auto enter = [](SoakGame& g) {
        for (int i = 0; i < 400 && g.root()->currentFrame() < AppRoot::kInitFrame; ++i) {
            g.clock.now += 500;
            g.tick();
        }
        g.tick(20);
        g.root()->gotoAndStop("st1");
        for (int i = 0; i < 60 && !(g.game() && g.game()->currentFrame() == 2); ++i) g.tick();
        return g.game() && g.game()->currentFrame() == 2;
    };
    // A new game for each fault, since a game keeps the first one it finds.
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        SoakGame g;
        ASSERT_TRUE(enter(g));
        g.tick(3);
        // The stage has to be free of faults beforehand, otherwise an older fault could be taken
        // for the one made here.
        ASSERT_EQ(g.fault, "");
        f.make(g, *g.game());
        g.tick();
        EXPECT_NE(g.fault.find(f.found), std::string::npos) << g.fault;
    }
    // A retry starts a new try: one outcome in each is no fault.
    SoakGame g;
    ASSERT_TRUE(enter(g));
    g.game()->child("gover")->gotoAndStop(6);
    g.tick();
    // Going back to frame 1 is what resets the try; the ticks that follow let the intro run
    // through again.
    g.game()->gotoAndStop(1);
    g.tick(40);
    g.game()->child("gover")->gotoAndStop(5);
    g.tick();
    EXPECT_EQ(g.fault, "");
    // This total runs on across tries, so it proves that both failure pictures were seen and not
    // merely overlooked.
    EXPECT_EQ(g.outcomes, 2);
}

} // namespace
