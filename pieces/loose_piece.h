#pragma once
// Loose pieces: draggable items that belong to no stage yet. Each works once it is held in the
// inventory row of a container whose scene holds the children its rules name.
//
//   struct Amemc : LoosePiece {
//       Amemc() : LoosePiece("amemc", Form::Standard) {
//           drop("youj").then(rule::childTo("youj", 2)).leave();
//       }
//   };
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/inventory_item.h"

namespace bc {

// A scene that holds the mushroom pot keeps the list the mushroom pieces append to.
struct KinokoListHolder {
    virtual ~KinokoListHolder() = default;
    std::vector<int> kinokoList;
};

class LoosePiece : public InventoryItem {
public:
    // How a piece tests and how it leaves the row.
    enum class Form {
        Standard,    // a rule that uses it up calls Endm2
        WrittenOut,  // a rule that uses it up does the three leave steps itself
        SecondLeave, // a rule that uses it up calls Endm3
        Kept,        // no rule uses it up
        Inert,       // no target, no per-tick test, no rule
    };

    // `picture` is the item-window number; 0 for a piece without one (row picture
    // assets/pieces/piece.svg).
    LoosePiece(std::string className, Form form, int picture = 0);

    Form form() const { return form_; }

    // The second leave operation: the item's own leave, Endm2.
    void Endm3();

    // Declares one drop rule; use it within the statement that made it. The chain runs in its
    // written order: `drop("keba").leave().then(fx)` leaves first, `.then(fx).leave()` last.
    class Rule {
    public:
        Rule& when(Guard g);  // drop guard, tested at the release with the overlap flag
        Rule& then(Effect e);
        Rule& leave();        // the form's leave step (once per release, whatever the form)
    private:
        friend class LoosePiece;
        Rule(LoosePiece& piece, ItemTarget& t) : piece_(piece), t_(t) {}
        LoosePiece& piece_;
        ItemTarget& t_;
    };

protected:
    // Adds the next target (hit, hit2, ...) under the scene root.
    Rule drop(const std::string& dottedPath);
    // A condition on scene flags that gates the per-tick test itself: while it fails, the
    // overlap flags keep the value of the last tick on which the test ran.
    void tickGuard(Guard g) { tickGuard_ = std::move(g); }

private:
    Effect leaveStep();

    Form form_;
    Guard tickGuard_;
};

// Every loose piece by class name.
struct LoosePieceEntry {
    std::string className;
    LoosePiece::Form form;
    ItemMaker make;
};
const std::vector<LoosePieceEntry>& loosePieces();
ItemMaker loosePiece(const std::string& className);  // empty when unknown

} // namespace bc
