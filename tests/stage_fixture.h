/*
 * Builds a miniature stage and a whole game around it, which tests drive tick by tick or through
 * play scripts. Pickups hand out items, each item maps the path of a drop target to an outcome,
 * and the scene places the clips those paths name, so paths and child names must change together.
 * Game installs services, registers stages, sets up the save directory and then mounts the real
 * root. Services and the save store are process-wide, so two Game objects must not be alive at
 * once.
 */
#pragma once
// A small stage built from every framework block, for the stage tests.
//   view 1: cat box dBox + feeding area hMc, bag (holds the depth-3 giver of FixItemA), bell (tap prop)
//   view 2: tree ki (grows by itself from frame 2 to 3; frame 3 holds the timed giver of FixItemD),
//           its drop area kihMc, the depth-2 giver pickB (FixItemB)
//   view 3: shelf (its drop area hMc; box.pickC, a depth-4 giver tapped on its child hMc), the trap
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/world.h"
#include "platform/play_runner.h"
#include "platform/sdl_canvas.h"
#include "services/game_thread.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "shell/app_root.h"
#include "shell/save_store.h"
#include "stage/blocks.h"
#include "stage/register.h"

namespace fixture {
using namespace bc;

struct FixItemD : InventoryItem {
    FixItemD() : InventoryItem("FixItemD", 21) { target("hMc").then(rule::rightFood()).usedUp(); }
};
// One item with two outcomes: on the tree's drop area it advances the tree, on the feeding area it
// is wrong food. Either way it is used up, so a test needs a fresh one to try the other.
struct FixItemA : InventoryItem {
    FixItemA() : InventoryItem("FixItemA", 15) {
        target("kihMc").then(rule::stepOn("ki")).usedUp();
        target("hMc").then(rule::wrongFood(5)).usedUp();
    }
};
struct FixItemE : InventoryItem {
    FixItemE() : InventoryItem("FixItemE", 35) { target("hMc").then(rule::catBox(4)).kept(); }
};
// Guarded and kept on the shelf; a target the scene lacks; wrong food with variant 15.
struct FixItemB : InventoryItem {
    FixItemB() : InventoryItem("FixItemB", 17) {
        // This rule depends on aflag, which starts false and is raised by tapping the bell. When
        // it applies, it sets bflag and sends the shelf to frame 2. The item is kept, so it can be
        // dropped again.
        target("shelf.hMc").when(rule::flagIs("aflag", true)).then(rule::setFlag("bflag", true))
            .then(rule::childTo("shelf", 2)).kept();
        target("nothere").then(rule::catBox(4)).usedUp();
        target("hMc").then(rule::wrongFood(15)).usedUp();
    }
};
// Gives FixItemE when dropped on the shelf.
struct FixItemC : InventoryItem {
    FixItemC() : InventoryItem("FixItemC", 28) {
        target("shelf.hMc").then(rule::give(itemOf<FixItemE>())).usedUp();
        target("hMc").then(rule::wrongFood(20)).usedUp();
    }
};

struct FixPickA : ItemPickup {
    // The last argument matches the number of parent steps from the giver to the "game" container:
    // pick, bag, bg, game makes 3. FixPickB sits directly in the scene and has 2; FixPickC, inside
    // box and shelf, has 4. Nesting a giver differently means changing this number.
    FixPickA() : ItemPickup("FixPickA", itemOf<FixItemA>(), 3) {
        itemPicture({-50, -50, 100, 100}, 10);
        fill(0xf7e3c0, 1, {-50, -20, 100, 40}, 2, 2);  // the empty spot
    }
};
struct FixPickB : ItemPickup {
    FixPickB() : ItemPickup("FixPickB", itemOf<FixItemB>(), 2) {
        itemPicture({-50, -50, 100, 100});
    }
};
struct FixPickC : ItemPickup {
    FixPickC() : ItemPickup("FixPickC", itemOf<FixItemC>(), 4) {
        // Names the child placed on the next line. The picture has hit turned off, so the tap
        // belongs to that child and not to the drawing.
        tapOn("hMc");
        place<DropArea>(1, 2, "hMc", Rect{-50, -50, 100, 100}, true);
        itemPicture({-50, -50, 100, 100}).hit = false;
    }
};
struct FixBag : StageClip {
    FixBag() : StageClip("FixBag", 1) {
        fill(0xd9a066, 1, {-70, -60, 140, 120}).hit = false;
        place<FixPickA>(1, 1, "pick");
    }
};
struct FixBox : StageClip {
    FixBox() : StageClip("FixBox", 1) { place<FixPickC>(1, 1, "pickC"); }
};
struct FixShelf : StageClip {
    FixShelf() : StageClip("FixShelf", 2) {
        stopsOn(1, 2);
        fill(0xb47b46, 1, {-120, -20, 240, 40}).hit = false;
        place<DropArea>(1, 2, "hMc", Rect{-120, -60, 240, 80});
        place<FixBox>(1, 2, "box").at(0, -120);
    }
};
struct FixTreeGiver : TimedPickup {
    // The holder is the tree. The giver is placed on tree frame 3 only, so sending the tree to
    // frame 4 also takes the giver off the stage.
    FixTreeGiver() : TimedPickup("FixTreeGiver", itemOf<FixItemD>(), 10, 10) { thenHolderTo(4); }
};
struct FixGrow : StageClip {
    FixGrow() : StageClip("FixGrow", 5) {
        // Growth is timed by this clip's own length: it is placed on tree frame 2, plays to its
        // frame 5, then moves the tree to 3. The whole chain is tree 1 to 2 by an item, 2 to 3
        // here, 3 to 4 by the giver.
        script(5, [this] {
            stop();
            parent()->gotoAndStop(3);
        });
    }
};
struct FixTree : StageClip {
    int kflag = 0;
    FixTree() : StageClip("FixTree", 4) {
        field("kflag", &kflag);
        for (int f = 1; f <= 4; ++f) {
            fill(0x7bb661, 1, {-80, -200, 160, 200}, f, f).hit = false;
            // f is captured by value because the script runs long after the loop has ended. Each
            // frame stops the tree and copies its number into kflag, so on frame 3 the field reads
            // 3.
            script(f, [this, f] {
                stop();
                kflag = f;
            });
        }
        place<FixGrow>(2, 2, "grow");
        place<FixTreeGiver>(3, 3, "giver");
    }
};
struct FixBell : TapProp {
    FixBell() : TapProp("FixBell", "pariSE") {
        fill(0xf6c945, 1, {-40, -40, 80, 80});
        onTap = [this] {
            // The bell is a direct child of the scene, hence one level up. The flag is set by
            // name, so it must match the name FixScene registers.
            if (auto bg = sceneUp(1)) bg->setField("aflag", true);
        };
    }
};
struct FixTrap : FailureTrigger {
    // The fourth argument, 4, is the failure picture number, the same position the stage cat tests
    // read from stage sources.
    FixTrap() : FailureTrigger("FixTrap", 15, 15, 4, 1) {
        startOnTap("hMc", "kusaSE");
        place<DropArea>(1, 15, "hMc", Rect{-60, -60, 120, 120}, true);
    }
};

// Flags and fields are registered as pointers to these members, so rules and tests that go by name
// change the members themselves. starts counts the calls to started(), which lets a test notice a
// scene that was started again.
struct FixScene : SceneRoot {
    bool aflag = false, bflag = false;
    int tflag = 0;
    int starts = 0;
    FixScene() : SceneRoot("FixScene") {
        flag("aflag", &aflag);
        flag("bflag", &bflag);
        flag("tflag", &tflag, 0);
        field("starts", &starts);
        fill(0xfff4e0, 1, {0, 0, 1970, 990}).hit = false;
        putCat(360, 760);
        put<FixBag>("bag").at(140, 300);
        put<FixBell>("bell").at(600, 300);
        put<FixTree>("ki").at(1000, 560);
        // The tree's drop area is a sibling of the tree, not its child, so its path is plain
        // "kihMc" and it does not depend on the tree's frame. It covers x 920 to 1080 and y 700 to
        // 820, below the tree drawing, which ends at y 560.
        put("kihMc", [] { return std::static_pointer_cast<Clip>(make<DropArea>(Rect{-80, -60, 160, 120})); }).at(1000, 760);
        put<FixPickB>("pickB").at(1250, 300);
        put<FixShelf>("shelf").at(1600, 500);
        put<FixTrap>("trap").at(1800, 850);
    }
    void started() override { ++starts; }
};

constexpr int kStage = 12;

inline StageDef def(int number = kStage) {
    StageDef d(number);
    // A factory, not an instance: each call builds a new scene with its flags back at their
    // defaults.
    d.scene = [] { return std::static_pointer_cast<Clip>(make<FixScene>()); };
    d.hints = {"Look in the bag.", "The tree likes the food.", "Feed the fruit to the cat."};
    return d;
}

// A whole game (the real root) with recording services and a fresh store.
struct Game {
    // The clock and audio must stay declared before world, which is constructed from them; members
    // are built in this order and destroyed in reverse.
    ManualClock clock;
    NullAudio audio;
    World world{clock, audio};
    std::string dir;
    PlayHooks hooks;
    std::ostringstream out;

    Game() {
        // The process id separates test processes running in parallel and the counter separates
        // games within one process, so process 4242 uses bc-stage-4242-0, then bc-stage-4242-1.
        dir = std::filesystem::temp_directory_path() / ("bc-stage-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(counter()++));
        std::filesystem::create_directories(dir);
        // Stores left open by an earlier game are closed before the directory changes, so this
        // game starts from its own empty one.
        SaveStore::closeAll();
        SaveStore::setDirectory(dir);
        auto st = std::make_shared<Settings>();
        st->adAppId = "1234567890";
        st->rewardedVideoId = "1234567890123";
        Services::install(makeTestServices(st));
        FakeNetwork::reset();
        registerStageFramework();
        registerStage(def(kStage));
        world.setRoot(make<AppRoot>());
        world.root()->setField("go", false);  // tests jump straight to a stage: no start-up wait
        // A missing key gives nullopt. A value that is neither bool nor int32_t is read as double,
        // and std::get throws if it holds anything else.
        hooks.storeGet = [](const std::string& key) -> std::optional<FieldValue> {
            auto v = SaveStore::open(kAppId)->get(key);
            if (!v) return std::nullopt;
            if (auto b = std::get_if<bool>(&*v)) return FieldValue{*b};
            if (auto i = std::get_if<int32_t>(&*v)) return FieldValue{int(*i)};
            return FieldValue{std::get<double>(*v)};
        };
        hooks.storeSet = [](const std::string& key, const FieldValue& v) {
            auto so = SaveStore::open(kAppId);
            if (auto b = std::get_if<bool>(&v)) so->setBool(key, *b);
            else if (auto i = std::get_if<int>(&v)) so->setInt(key, *i);
            so->flush();
        };
        hooks.setNetwork = [](bool up) { FakeNetwork::set(up); };
        // This hook and the inventory one capture this, so a Game must stay at the address where
        // it was constructed.
        hooks.screenshot = [this](const std::string& f) { return savePng(world, f); };
        hooks.inventory = [this] {
            std::vector<std::string> r;
            if (auto g = game())
                for (auto& it : g->itemMcList) r.push_back(it->className());
            return r;
        };
    }
    // Teardown order matters: the root goes first, while services and the store still exist, then
    // queued work, then the services. The store is closed before its directory is deleted, and the
    // error_code overload keeps a failed delete from throwing out of the destructor.
    ~Game() {
        world.setRoot(nullptr);
        services::clearQueue();
        Services::install({});
        SaveStore::closeAll();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
    int play(const std::string& text) {
        // Cleared on each run, so out holds the output of the latest script only.
        out.str("");
        return runPlayText(world, clock, text, "stage.play", hooks, out);
    }
    int playFile(const std::string& name) {
        out.str("");
        return runPlayScript(world, clock, std::string(BOXCATS_SOURCE_DIR "/tests/fixtures/") + name, hooks, out);
    }
    // Enter the stage and wait out the intro.
    void enter(int n = kStage) { enter(StageDef(n).label); }
    void enter(const std::string& label) {
        // The container named "game" is expected only once the intro has played, which the 31
        // ticks allow for.
        world.root()->gotoAndStop(label);
        for (int i = 0; i < 31; ++i) tick();
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) world.tick();
    }
    // Looked up afresh on each call and null while no stage is running, so don't keep the pointer
    // across a stage change.
    StageContainer* game() const { return world.root()->childAs<StageContainer>("game"); }
    FixScene* scene() const { return game() ? game()->childAs<FixScene>("bg") : nullptr; }
    Clip* at(const std::string& path) const { return findPath(world.root(), path); }
    // Dereferences game() unchecked: call it only after enter().
    std::shared_ptr<InventoryItem> give(const ItemMaker& m) { return game()->giveItem(m, scene()); }
};

} // namespace fixture
