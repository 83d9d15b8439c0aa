/*
 * Builds the cat album: two pages of entries, a panel with arrows and a back button, and a profile
 * viewer laid over both. An entry reads its cat's stored state, where 1 is found with the badge
 * still showing and 2 is found and already opened, and picks its frame from that. Arrows and
 * swipes only change the wanted page p; a tick handler then slides the pages toward it. Click
 * handlers are attached in frame scripts, and the children reach the screen or viewer above them
 * through weak pointers set there, so those scripts have to run before taps have an effect.
 */
#include "album/album.h"

#include <cmath>

#include "album/cats.h"
#include "engine/world.h"
#include "shell/save_store.h"
#include "shell/session.h"

namespace bc {

namespace {
// A press that travels this far is a swipe (the same distance at which swipes are reported).
constexpr float kSwipeDistance = 60.f;

const TextStyle kNameStyle{30, 0x4a3428, 0};
const TextStyle kUnknownStyle{30, 0x8a5a34, 0};  // 4.6:1 on the page; small text keeps 4.5:1

void sendRootTo(const Clip& from, const std::string& label) {
    if (auto* w = from.world(); w && w->root()) w->root()->gotoAndStop(label);
}

// The arguments are captured by value, so the factory stays usable after the constructor that
// built it has returned.
template <class T>
ClipFactory factory(auto... args) {
    return [=] { return std::static_pointer_cast<Clip>(make<T>(args...)); };
}
} // namespace

// ---- buttons ----

AlbumButton::AlbumButton(const std::string& cls, const std::string& picturePath, Rect r) : Clip(cls, 1) {
    // An empty path leaves a bare hit area with no picture and no sinking look. With a picture the
    // sink follows the height: 4 units for the 120-high arrows, about 3.5 for the 104-high close
    // button.
    if (!picturePath.empty()) picture(picturePath, r);
    hitArea(r);
    // the pressed picture sinks onto its lip (4 of 120 units); a drawn label goes down with it
    if (!picturePath.empty()) pressLookPicture(picturePath, 4 * r.h / 120);
    makeControl();
    stopOn(1);
}

// Measures the straight line from press to lift, so a finger that wanders and comes back still
// taps. The comparison is strict: a move of 36 by 48 is exactly 60 and already counts as a swipe.
bool AlbumButton::isTap(const Event& e) {
    return std::hypot(e.stagePos.x - e.startPos.x, e.stagePos.y - e.startPos.y) < kSwipeDistance;
}

void AlbumButton::ClickSound() {
    if (auto* w = world()) w->playSound("ClickSE");
}

AlbumTapArea::AlbumTapArea(Rect r) : AlbumButton("AlbumTapArea", "", r) {}

namespace {
class BackButton : public AlbumButton {
public:
    BackButton() : AlbumButton("AlbumBackButton", "assets/album/back.svg", {-130, -60, 260, 120}) {
        text("label", "Back", {-60, -26, 150, 52}, TextStyle{40, 0x4a3428, 0});
    }
};

class CloseButton : public AlbumButton {
public:
    CloseButton() : AlbumButton("ProfileCloseButton", "assets/album/close.svg", {-52, -52, 104, 104}) {}
};

class PageArrow : public AlbumButton {
public:
    // dir only picks the picture. Which way the pages go depends on the handler that AlbumScreen
    // attaches to rightBtn and leftBtn.
    explicit PageArrow(int dir)
        : AlbumButton("AlbumArrow", dir > 0 ? "assets/album/arrow_right.svg" : "assets/album/arrow_left.svg",
                      {-75, -60, 150, 120}) {}
};
} // namespace

NewBadge::NewBadge() : Clip("NewBadge", 1) {
    picture("assets/album/new_badge.svg", {-44, -30, 88, 60}).hit = false;
    text("label", "NEW", {-40, -17, 80, 34}, TextStyle{26, 0xfff4e0, 0});
    stopOn(1);
}

// ---- entries ----

AlbumEntry::AlbumEntry(int n) : Clip("AlbumEntry", 2), n_(n) {
    field("i", &i);
    field("n", &n_);
    // The card covers 0 to 160 and the name strip 160 to 194, so together they fill the cell
    // height kH.
    const Rect card{-kW / 2, 0, kW, 160};
    const Rect nameBox{-kW / 2, 160, kW, 34};
    // Not found: a shadow in the box, and no taps.
    picture("assets/album/unknown.svg", card, 1, 1).hit = false;
    text("unknown", "? ? ?", nameBox, kUnknownStyle, 1, 1);
    picture(catEntryPicture(n), card, 2, 2).hit = false;
    text("name", catInfo(n).name, nameBox, kNameStyle, 2, 2);
    place(2, 2, factory<AlbumTapArea>(Rect{-kW / 2, 0, kW, kH}), "st1Btn");
    // inside the card, so the right column's badge and its sparkle stay clear of the page's frame
    place<NewBadge>(2, 2, "newMc").at(kW / 2 - 52, 16);
    pressLook(0.95f, 4);  // a found entry's card sinks under the finger

    // A stored 1 or 2 goes straight on to the found frame; anything lower rests on the shadow.
    script(1, [this] {
        stop();
        store_ = storeOf(*this);
        i = store_->getInt(catKey(n_));
        if (i >= 1) gotoAndStop(2);
    });
    script(2, [this] {
        stop();
        // Two levels up: the page holds the entry, and the screen holds the page.
        parentObject = holder<AlbumScreen>(2);
        setUp();
        if (auto* btn = child("st1Btn")) btn->on(Ev::Click, "st1BtnClick", [this](Event& e) { st1BtnClick(e); }, this);
    });
}

// Runs on entering frame 2 and again after a tap has stored 2, which is what hides the badge at
// once.
void AlbumEntry::setUp() {
    // Frame 1's script normally fills store_; this covers an entry that reaches frame 2 without
    // it.
    if (!store_) store_ = storeOf(*this);
    i = store_->getInt(catKey(n_));
    if (auto* badge = child("newMc")) badge->visible = i == 1;
}

void AlbumEntry::st1BtnClick(Event& e) {
    auto* btn = childAs<AlbumButton>("st1Btn");
    if (btn && !btn->isTap(e)) return;  // the press of a swipe: the album pages instead
    if (btn) btn->ClickSound();
    // Only the first tap writes. It flushes before the profile opens, and later taps find 2 and
    // leave the store alone.
    if (i == 1) {
        store_->setInt(catKey(n_), 2);
        store_->flush();
        setUp();
    }
    // The viewer's frame 1 is blank, so cat 5 opens frame 6. If the screen is gone, lock() gives
    // null and nothing opens.
    if (auto album = parentObject.lock())
        if (auto* viewer = album->child("plof1Mc")) viewer->gotoAndStop(n_ + 1);
}

// ---- pages ----

AlbumPage::AlbumPage(int k) : Clip("AlbumPage", 1) {
    picture("assets/album/page.svg", {16, 176, 688, 888}).hit = false;
    // Three across, row by row. On page 2, j = 4 is cat 17, at x = 128 + 232 = 360 and top = 192 +
    // 212 = 404.
    for (int j = 0; j < kPerPage; ++j) {
        int n = (k - 1) * kPerPage + j + 1;
        // Twenty-four cats fill both pages exactly; with a smaller count the last page would
        // simply end early.
        if (n > kCatCount) break;
        float cx = 128 + 232 * (j % 3);
        float top = 192 + 212 * (j / 3);
        place(1, 1, factory<AlbumEntry>(n), "cat" + std::to_string(n)).at(cx, top);
    }
    stopOn(1);
}

// ---- page panel ----

AlbumPagePanel::AlbumPagePanel() : Clip("AlbumPagePanel", 2) {
    picture("assets/album/dots1.svg", {310, 1074, 100, 28}, 1, 1).hit = false;
    picture("assets/album/dots2.svg", {310, 1074, 100, 28}, 2, 2).hit = false;
    place<BackButton>(1, 2, "backBtn").at(360, 1180);
    place<PageArrow>(1, 2, "rightBtn", 1).at(618, 1180);
    place<PageArrow>(1, 2, "leftBtn", -1).at(102, 1180);
    // The screen keeps this panel's frame equal to p. Page 1 has nothing before it, so only the
    // right arrow shows.
    script(1, [this] {
        parentObject = holder<AlbumScreen>();
        if (auto* b = child("backBtn")) b->on(Ev::Click, "backBtnClick", [this](Event& e) { backBtnClick(e); }, this);
        stop();
        if (auto* r = child("rightBtn")) r->visible = true;
        if (auto* l = child("leftBtn")) l->visible = false;
    });
    // The last page offers only the way back. This frame stands for page 2, so a larger pMax would
    // need more frames here.
    script(2, [this] {
        stop();
        if (auto* r = child("rightBtn")) r->visible = false;
        if (auto* l = child("leftBtn")) l->visible = true;
    });
}

void AlbumPagePanel::backBtnClick(Event& e) {
    auto* btn = childAs<AlbumButton>("backBtn");
    if (btn && !btn->isTap(e)) return;
    if (btn) btn->ClickSound();
    // The handlers come off before the root changes screen: the panel's own here, and the arrows'
    // through the screen's Reset.
    off();
    sendRootTo(*this, "select");
}

void AlbumPagePanel::off() {
    if (auto* b = child("backBtn")) b->off(Ev::Click, "backBtnClick", this);
    if (auto album = parentObject.lock()) album->Reset();
}

// ---- profile viewer ----

ProfileViewer::ProfileViewer() : Clip("ProfileViewer", kCatCount + 1) {
    for (int f = 1; f <= kCatCount + 1; ++f) stopOn(f);
    const int first = 2, last = kCatCount + 1;
    // The dimmed screen takes every tap, so only the close button answers while a profile is open.
    fill(0x2a1c15, 0.62f, {0, 0, kSceneW, kSceneH}, first, last);
    picture("assets/album/profile_card.svg", {16, 120, 688, 1020}, first, last);
    // Each cat has one frame to itself, n + 1, so the 24 profiles take frames 2 to 25.
    for (int n = 1; n <= kCatCount; ++n) {
        const CatInfo& c = catInfo(n);
        picture(catProfilePicture(n), {110, 196, 500, 500}, n + 1, n + 1).hit = false;
        text("no", "No. " + std::to_string(n), {80, 160, 560, 40}, TextStyle{30, 0x8a5a34, 0}, n + 1, n + 1);
        text("name", c.name, {60, 706, 600, 84}, TextStyle{66, 0x4a3428, 0}, n + 1, n + 1);
        text("line", c.line, {110, 820, 500, 220}, TextStyle{38, 0x4a3428, 0}, n + 1, n + 1);
    }
    // Placed last so that it lies above the dimmed screen and the card.
    place<ProfileClosePanel>(first, last, "closeMc");
}

ProfileClosePanel::ProfileClosePanel() : Clip("ProfileClosePanel", 1) {
    place<CloseButton>(1, 1, "closeBtn").at(660, 166);
    script(1, [this] {
        stop();
        parentObject = holder<Clip>();
        if (auto* b = child("closeBtn")) b->on(Ev::Click, "closeBtnClick", [this](Event& e) { closeBtnClick(e); }, this);
    });
}

void ProfileClosePanel::closeBtnClick(Event& e) {
    auto* btn = childAs<AlbumButton>("closeBtn");
    if (btn && !btn->isTap(e)) return;
    if (btn) btn->ClickSound();
    reSet();
}

// Detaches the click first, then returns the viewer to its blank frame, which also ends the
// dimming that blocks the album.
void ProfileClosePanel::reSet() {
    if (auto* b = child("closeBtn")) b->off(Ev::Click, "closeBtnClick", this);
    if (auto viewer = parentObject.lock()) viewer->gotoAndStop(1);
}

// ---- album screen ----

AlbumScreen::AlbumScreen() : Clip("AlbumScreen", 1) {
    field("p", &p);
    field("pMax", &pMax);
    field("w", &w);
    field("textCalm", &textCalm);
    field("found", &found);
    field("stepOn", &stepOn_);
    picture("assets/album/bg.svg", {0, 0, kSceneW, kSceneH}).hit = false;
    text("title", "Cat Album", {0, 34, kSceneW, 84}, TextStyle{64, 0x4a3428, 0});
    text("count", "", {0, 124, kSceneW, 42}, TextStyle{30, 0x8a5a34, 0});
    // Pages under the panel, the profile viewer over both.
    place<AlbumPage>(1, 1, "room1", 1);
    place<AlbumPage>(1, 1, "room2", 2);
    place<AlbumPagePanel>(1, 1, "ss");
    place<ProfileViewer>(1, 1, "plof1Mc");

    script(1, [this] {
        stop();
        // The arrows live in the panel, but the screen attaches their clicks under its own
        // pointer, the same one Reset uses to remove them.
        if (auto* ss = child("ss")) {
            if (auto* r = ss->child("rightBtn")) r->on(Ev::Click, "rightBtnClick", [this](Event& e) { rightBtnClick(e); }, this);
            if (auto* l = ss->child("leftBtn")) l->on(Ev::Click, "leftBtnClick", [this](Event& e) { leftBtnClick(e); }, this);
        }
        // p, pMax and w must be set before fMove, which places the pages from them without a
        // slide: room1 at 0, room2 at 720.
        pMax = 2;
        p = 1;
        textCalm = 1.8;
        w = 720;
        fMove();
        auto store = storeOf(*this);
        found = 0;
        // The comparison adds 0 or 1, so states 1 and 2 both count as one cat.
        for (int n = 1; n <= kCatCount; ++n) found += store->getInt(catKey(n)) >= 1;
        setText("count", std::to_string(found) + " of " + std::to_string(kCatCount) + " cats found");
        if (auto* wd = world()) {
            wd->inputMode = InputMode::Gesture;
            wd->on(Ev::Swipe, "albumSwipe", this, [this](Event& e) {
                if (e.direction < 0) nextPage();
                else if (e.direction > 0) prevPage();
            });
        }
    });
}

// Sets the first page and hangs each later one w to the right of its neighbour, so they move as
// one strip: firstX = -720 brings room2 to 0. The panel takes frame p right away, while the pages
// may still be sliding.
void AlbumScreen::layoutPages(float firstX) {
    if (auto* r1 = child("room1")) r1->x = firstX;
    for (int k = 2; k <= pMax; ++k) {
        auto* prev = child("room" + std::to_string(k - 1));
        auto* cur = child("room" + std::to_string(k));
        if (prev && cur) cur->x = prev->x + w;
    }
    if (auto* ss = child("ss")) ss->gotoAndStop(p);
}

void AlbumScreen::fMove() { layoutPages(-float(w * (p - 1))); }

// Each tick covers 1/1.8 of the way left. From 0 toward -720 the first page goes to -400, then
// about -578, slowing as it nears. A textCalm below 1 would overshoot the target.
void AlbumScreen::eMove() {
    auto* r1 = child("room1");
    if (!r1) return;
    double target = -double(w) * (p - 1);
    layoutPages(float(r1->x + (target - r1->x) / textCalm));
}

void AlbumScreen::attachStep() {
    on(Ev::Tick, "eMove", [this](Event&) { eMove(); });
    stepOn_ = true;
}

// At the first or last page a request changes nothing: a slide under way runs on to its page.
void AlbumScreen::nextPage() {
    if (p >= pMax) return;
    attachStep();
    ++p;
}

void AlbumScreen::prevPage() {
    if (p <= 1) return;
    attachStep();
    --p;
}

void AlbumScreen::rightBtnClick(Event& e) {
    auto* btn = dynamic_cast<AlbumButton*>(e.currentTarget);
    // Without this test a swipe that starts and ends on the arrow would ask for a page twice, once
    // as a swipe and once as a click.
    if (btn && !btn->isTap(e)) return;
    if (btn) btn->ClickSound();
    nextPage();
}

void AlbumScreen::leftBtnClick(Event& e) {
    auto* btn = dynamic_cast<AlbumButton*>(e.currentTarget);
    if (btn && !btn->isTap(e)) return;
    if (btn) btn->ClickSound();
    prevPage();
}

void AlbumScreen::Reset() {
    if (auto* ss = child("ss")) {
        if (auto* r = ss->child("rightBtn")) r->off(Ev::Click, "rightBtnClick", this);
        if (auto* l = ss->child("leftBtn")) l->off(Ev::Click, "leftBtnClick", this);
    }
}

} // namespace bc
