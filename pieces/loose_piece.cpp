#include "pieces/loose_piece.h"

#include "stage/container.h"
#include "stage/scene_root.h"

namespace bc {

LoosePiece::LoosePiece(std::string cls, Form form, int pic) : InventoryItem(std::move(cls), pic), form_(form) {
    if (pic == 0) setPicture("assets/pieces/piece.svg");
    // Runs after the item's own frame-1 set-up, which armed the plain per-tick test.
    script(1, [this] {
        if (!tickGuard_ || targets().empty()) return;
        off(Ev::Tick, "hitMc");
        on(Ev::Tick, "hitMc", [this](Event&) {
            StageContainer* g = game();
            if (!g) return;
            ItemContext c{*this, g, g->bg()};
            if (tickGuard_(c)) hitMc();
        });
    });
}

LoosePiece::Rule LoosePiece::drop(const std::string& dottedPath) { return Rule(*this, target(dottedPath)); }

LoosePiece::Rule& LoosePiece::Rule::when(Guard g) {
    t_.when(std::move(g));
    return *this;
}

LoosePiece::Rule& LoosePiece::Rule::then(Effect e) {
    t_.then(std::move(e));
    return *this;
}

LoosePiece::Rule& LoosePiece::Rule::leave() {
    t_.then(piece_.leaveStep());
    t_.kept();  // the leave is one of the effects, so the framework adds none of its own
    return *this;
}

Effect LoosePiece::leaveStep() {
    switch (form_) {
    case Form::WrittenOut: return [](ItemContext& c) { c.item.Endm2(); };
    case Form::SecondLeave: return [this](ItemContext&) { Endm3(); };
    default: return [](ItemContext& c) { c.useUp(); };  // Endm2, at most once per release
    }
}

// A piece that is no longer in the row is left as it is, so a second leave in one release
// touches neither the list nor the other held items.
void LoosePiece::Endm3() { Endm2(); }

} // namespace bc
