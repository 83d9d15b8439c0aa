// Loose pieces that set or test scene flags, keep a list on the scene or have several targets.
// Flags are fields of the scene root: Booleans false and integers 0 at its start. Within a
// group one piece often acts only after another has set a flag (cmc before bmc, x1mc before
// hed5mc's marked face).
#include "pieces/loose_pieces.h"

#include "stage/scene_root.h"

namespace bc::pieces {
namespace {

using Form = LoosePiece::Form;
using rule::allOf;
using rule::childTo;
using rule::flagIs;
using rule::setFlag;

bool isSet(const std::string& flag, ItemContext& c) { return flagIs(flag, true)(c); }

// The two marks of the mh pair: the first piece marks the clip it lands on, the second, on
// the other clip, finishes the pair.
Effect markOrFinish(const std::string& mine, const std::string& myFlag, const std::string& otherFlag) {
    return [=](ItemContext& c) {
        if (isSet(otherFlag, c)) {
            childTo("mh1", 3)(c);
            childTo("mh2", 3)(c);
            childTo("mew", 2)(c);
        } else {
            childTo(mine, 2)(c);
            setFlag(myFlag, true)(c);
        }
    };
}

} // namespace

// ---- heads ----------------------------------------------------------------------------------
// Scene: n1Mc, n2Mc, n3Mc, each with hMc and hed inside (n1Mc also h2Mc and body); Boolean
// flags hon1..hon3 (read only) and mkflag (set by x1mc).

HeadPiece::HeadPiece(std::string cls, int k) : LoosePiece(std::move(cls), Form::Standard) {
    for (int i = 1; i <= 3; ++i) {
        const std::string face = "n" + std::to_string(i) + "Mc";
        auto r = drop(face + ".hMc");
        r.when(flagIs("hon" + std::to_string(i), false)).leave();
        if (k == 5 && i == 1) {
            // the marked face turns out differently, and its hed stays as it is
            r.then([](ItemContext& c) { childTo("n1Mc", isSet("mkflag", c) ? 7 : 6)(c); });
        } else {
            r.then(childTo(face, k + 1)).then(childTo(face + ".hed", 1));
        }
    }
}

X1mc::X1mc() : LoosePiece("x1mc", Form::Standard) {
    drop("n1Mc.h2Mc").leave().then(setFlag("mkflag", true)).then(childTo("n1Mc.body", 3));
}

// ---- mushrooms ------------------------------------------------------------------------------
// Scene: huta with hMc and nabe inside; aflag (read only); the scene is a KinokoListHolder.

KinokoPiece::KinokoPiece(std::string cls, int value) : LoosePiece(std::move(cls), Form::Standard) {
    drop("huta.hMc").when(flagIs("aflag", true)).leave().then([value](ItemContext& c) {
        auto* pot = dynamic_cast<KinokoListHolder*>(c.bg);
        // a full pot boils over; the piece is used up all the same. A scene without the
        // list counts as an empty pot that remembers nothing.
        if (pot && pot->kinokoList.size() >= 3) {
            childTo("huta.nabe", 3)(c);
            return;
        }
        childTo("huta.nabe", 2)(c);
        if (pot) pot->kinokoList.push_back(value);
    });
}

// ---- syu ------------------------------------------------------------------------------------
// Scene: syu (whole clip); aflag, bflag, cflag: which piece came.

Daunmc::Daunmc() : LoosePiece("daunmc", Form::Standard) {
    drop("syu").then(childTo("syu", 2)).then(setFlag("aflag", true)).leave();
}
Jmc::Jmc() : LoosePiece("jmc", Form::WrittenOut) {
    drop("syu").leave().then(setFlag("cflag", true)).then(childTo("syu", 2));
}
Kmc::Kmc() : LoosePiece("kmc", Form::WrittenOut) {
    drop("syu").leave().then(setFlag("bflag", true)).then(childTo("syu", 2));
}

// ---- kishi ----------------------------------------------------------------------------------
// Scene: kishi with hMc inside; aflag, bflag.

Cmc::Cmc() : LoosePiece("cmc", Form::WrittenOut) {
    drop("kishi.hMc").leave().then(childTo("kishi", 2)).then(setFlag("aflag", true));
}
// Its overlap test only runs once cmc has been used, so before that it never counts as over.
Bmc::Bmc() : LoosePiece("bmc", Form::WrittenOut) {
    tickGuard(flagIs("aflag", true));
    drop("kishi.hMc").leave().then(childTo("kishi", 4)).then(setFlag("bflag", true));
}

// ---- boxes ----------------------------------------------------------------------------------
// Scene: dBox (with a drop area hMc inside), dqn (hMc), men, dBox2 (hMc), deb (hMc), dBox3 (hMc);
// flags aflag, bflag, cflag, jjflag (set only), miflag (read only).

// Once one has landed on dqn (cflag), the box no longer takes them.
A2mc::A2mc() : LoosePiece("a2mc", Form::Standard) {
    drop("dBox.hMc")
        .when(allOf(flagIs("aflag", true), flagIs("cflag", false)))
        .then(childTo("dBox", 2))
        .then(setFlag("bflag", true))
        .leave();
    drop("dqn.hMc").when(flagIs("aflag", true)).then(childTo("dqn", 5)).then(setFlag("cflag", true)).leave();
}
Pmc::Pmc() : LoosePiece("pmc", Form::WrittenOut) {
    drop("dBox.hMc").leave().then(setFlag("aflag", true)).then(childTo("dBox", 4));
}
X3mc::X3mc() : LoosePiece("x3mc", Form::Standard) {
    drop("dBox.hMc").leave().then([](ItemContext& c) {
        if (isSet("miflag", c)) {
            childTo("dBox", 3)(c);
        } else {
            childTo("dBox", 2)(c);
            childTo("men", 2)(c);
        }
    });
}
Bamc::Bamc() : LoosePiece("bamc", Form::Standard) {
    drop("dBox2.hMc").then(childTo("dBox2", 2)).then(setFlag("aflag", true)).leave();
}
// Over dBox2 it moves deb on, not dBox2.
W2mc::W2mc() : LoosePiece("w2mc", Form::SecondLeave) {
    drop("deb.hMc").leave().then(childTo("deb", 2));
    drop("dBox2.hMc").leave().then(childTo("deb", 3));
}
Jjmc::Jjmc() : LoosePiece("jjmc", Form::Standard) {
    drop("dBox3.hMc").then(childTo("dBox3", 2)).then(setFlag("jjflag", true)).leave();
}

// ---- the pair -------------------------------------------------------------------------------
// Scene: mh1, mh2 (whole clips), mew; cflag marks mh1, dflag mh2. The second rule sees the
// mark the first has just made, so one piece over both clips finishes the pair alone.

Smc::Smc() : LoosePiece("smc", Form::Standard) {
    drop("mh1").when(flagIs("cflag", false)).then(markOrFinish("mh1", "cflag", "dflag")).leave();
    drop("mh2").when(flagIs("dflag", false)).then(markOrFinish("mh2", "dflag", "cflag")).leave();
}

// ---- the y boxes ----------------------------------------------------------------------------
// Scene: y1box..y4box (whole clips); integer flags y1flag..y4flag (read only).

Saomc::Saomc() : LoosePiece("saomc", Form::Kept) {
    for (int i = 1; i <= 4; ++i) {
        const std::string box = "y" + std::to_string(i) + "box";
        drop(box).when(flagIs("y" + std::to_string(i) + "flag", 1)).then(childTo(box, 3));
    }
}

// ---- itemA, itemB, itemC --------------------------------------------------------------------
// Scene: kami (whole clip, plays on from frame 2), mega and ybox (each with hMc); the three
// flags, which these pieces only clear.

X4mc::X4mc() : LoosePiece("x4mc", Form::Standard) {
    drop("kami").leave().then(setFlag("itemA", false)).then(rule::playFrom("kami", 2));
}
X5mc::X5mc() : LoosePiece("x5mc", Form::Standard) {
    drop("mega.hMc").leave().then(setFlag("itemB", false)).then(childTo("mega", 2));
}
X6mc::X6mc() : LoosePiece("x6mc", Form::Standard) {
    drop("ybox.hMc").leave().then(setFlag("itemC", false)).then(childTo("ybox", 2));
}

// ---- single pieces --------------------------------------------------------------------------
// Scene: yBox (whole clip) and bflag; sen (hMc) and aflag; g1Mc..g3Mc (hMc) and oujiMc;
// dqnMc (hMc) and bflag.

Kaitmc::Kaitmc() : LoosePiece("kaitmc", Form::Standard) {
    drop("yBox").when(flagIs("bflag", true)).then(childTo("yBox", 3)).leave();
}
W3mc::W3mc() : LoosePiece("w3mc", Form::SecondLeave) {
    drop("sen.hMc").when(flagIs("aflag", true)).leave().then(childTo("sen", 4));
}
W5mc::W5mc() : LoosePiece("w5mc", Form::Standard) {
    for (int i = 1; i <= 3; ++i) {
        const std::string g = "g" + std::to_string(i) + "Mc";
        drop(g + ".hMc").leave().then(childTo("oujiMc", 2)).then(childTo(g, 2));
    }
}
W6mc::W6mc() : LoosePiece("w6mc", Form::Standard) {
    drop("dqnMc.hMc").when(flagIs("bflag", true)).leave().then(childTo("dqnMc", 2));
}

} // namespace bc::pieces
