#pragma once
#include <memory>
#include <string>

#include "engine/clip.h"

namespace bc {

class SaveStore;
class AlbumScreen;

// A control of the album: centred on its origin, with the pressed look while a finger is on it
// (an entry's tap area lends it to the entry), and tells a tap from the press of a swipe that
// happens to start and end on it.
class AlbumButton : public Clip {
public:
    AlbumButton(const std::string& cls, const std::string& picturePath, Rect r);
    // True when the click `e` lifted near where its touch went down (a tap, not a swipe).
    static bool isTap(const Event& e);
    void ClickSound();
};

// Found look's tap area of an entry (`st1Btn`).
class AlbumTapArea : public AlbumButton {
public:
    explicit AlbumTapArea(Rect r);
};

// The new-badge `newMc` of a found entry.
class NewBadge : public Clip {
public:
    NewBadge();
};

// One cat's place on a page. Frame 1: not found (no taps); frame 2: found, with `newMc` and `st1Btn`.
class AlbumEntry : public Clip {
public:
    static constexpr float kW = 200, kH = 194;  // cell, origin at its top centre
    explicit AlbumEntry(int n);
    void setUp();
    void st1BtnClick(Event& e);
    int cat() const { return n_; }
    int i = 0;  // the cat's stored state as last read
    std::weak_ptr<AlbumScreen> parentObject;

private:
    int n_;
    std::shared_ptr<SaveStore> store_;
};

// Page k (`room1`, `room2`): twelve entries, cats 12(k-1)+1 to 12k.
class AlbumPage : public Clip {
public:
    static constexpr int kPerPage = 12;
    explicit AlbumPage(int k);
};

// `ss`: arrows and the way back; its frame number is the page shown.
class AlbumPagePanel : public Clip {
public:
    AlbumPagePanel();
    void backBtnClick(Event& e);
    void off();
    std::weak_ptr<AlbumScreen> parentObject;
};

// `plof1Mc`: frame 1 shows nothing, frame n + 1 the profile of cat n.
class ProfileViewer : public Clip {
public:
    ProfileViewer();
};

// On every profile frame of the viewer; its `closeBtn` sends the viewer back to frame 1.
class ProfileClosePanel : public Clip {
public:
    ProfileClosePanel();
    void closeBtnClick(Event& e);
    void reSet();
    std::weak_ptr<Clip> parentObject;
};

// The root's "album" screen: two pages of entries that slide by arrows or swipes, the page panel
// and the profile viewer. Sets the gesture input mode on arrival and leaves it set.
class AlbumScreen : public Clip {
public:
    AlbumScreen();

    int p = 1;              // page asked for
    int pMax = 2;
    int w = 720;            // page width and distance between pages
    double textCalm = 1.8;  // each tick covers 1/textCalm of the distance left
    int found = 0;          // cats found, counted on arrival

    void fMove();
    void eMove();
    void nextPage();
    void prevPage();
    void rightBtnClick(Event& e);
    void leftBtnClick(Event& e);
    void Reset();
    bool stepAttached() const { return stepOn_; }

private:
    void attachStep();
    void layoutPages(float firstX);
    bool stepOn_ = false;
};

} // namespace bc
