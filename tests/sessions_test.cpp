// Two games in one process share nothing: each session has its own world, store, services, work
// queue and network, and a clip finds its own session through its root.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app_hooks.h"
#include "engine/world.h"
#include "platform/null_host.h"
#include "services/settings.h"
#include "services/test_services.h"
#include "services/work_queue.h"
#include "shell/app_root.h"
#include "shell/save_store.h"
#include "shell/session.h"

using namespace bc;

namespace {

struct Game {
    NullHost host;
    Session session{host, settings(), makeTestServices};
    static std::shared_ptr<const Settings> settings() {
        auto s = std::make_shared<Settings>();
        s->adAppId = "1234567890";
        return s;
    }
    // Through start-up: both waits and the opening, on this game's own clock.
    void toHome() {
        for (int i = 0; i < 200 && session.world().root()->currentLabel() != "home"; ++i) {
            host.manualClock().now += 100;
            session.world().tick();
        }
    }
};

} // namespace

TEST(Sessions, TwoGamesSideBySideShareNothing) {
    registerAll();
    Game a, b;
    a.session.start();
    b.session.start();
    a.toHome();
    ASSERT_EQ(a.session.world().root()->currentLabel(), "home");
    EXPECT_EQ(b.session.world().root()->currentFrame(), 1);  // b waits at its first start-up wait

    // A clip finds its own session, and its store.
    Clip* inA = a.session.world().root()->child("bgmc");
    ASSERT_NE(inA, nullptr);
    EXPECT_EQ(Session::of(*inA), &a.session);
    EXPECT_EQ(Session::of(*b.session.world().root()), &b.session);
    EXPECT_EQ(storeOf(*inA), a.session.storePtr());

    // One store write stays in its own game and its own saves.
    a.session.store().setBool("stc7", true);
    ASSERT_TRUE(a.session.store().flush());
    EXPECT_FALSE(b.session.store().get("stc7"));
    EXPECT_TRUE(SaveStore(a.host.saves(), kAppId).getBool("stc7"));
    EXPECT_FALSE(SaveStore(b.host.saves(), kAppId).get("stc7"));

    // The outside services a started, b never did; their calls are each game's own.
    EXPECT_EQ(a.session.world().calls("AdService.initialise"), 1);
    EXPECT_EQ(b.session.world().calls("AdService.initialise"), 0);
    auto adsB = std::static_pointer_cast<RecordingAdService>(b.session.services().ads);
    EXPECT_TRUE(adsB->calls.empty());

    // The network of one game is not the other's, and reports arrive through each game's own queue.
    a.host.setNetwork(false);
    std::vector<bool> seenA, seenB;
    auto probeA = a.session.services().makeProbe();
    auto probeB = b.session.services().makeProbe();
    probeA->start([&](bool up) { seenA.push_back(up); });
    probeB->start([&](bool up) { seenB.push_back(up); });
    b.session.queue().pump();
    EXPECT_TRUE(seenA.empty());
    EXPECT_EQ(seenB, std::vector<bool>{true});
    a.session.queue().pump();
    EXPECT_EQ(seenA, std::vector<bool>{false});
    b.host.setNetwork(false);
    a.session.queue().pump();
    b.session.queue().pump();
    EXPECT_EQ(seenA, std::vector<bool>{false});
    EXPECT_EQ(seenB, (std::vector<bool>{true, false}));

    // Sound and volume are each world's own.
    a.session.world().playSound("ClickSE");
    EXPECT_EQ(b.session.world().plays("ClickSE"), 0);

    // One game ending leaves the other running.
    probeA.reset();
    auto gone = std::make_unique<Game>();
    gone->session.start();
    gone.reset();
    b.toHome();
    EXPECT_EQ(b.session.world().root()->currentLabel(), "home");
    EXPECT_FALSE(b.session.store().get("stc7"));
}
