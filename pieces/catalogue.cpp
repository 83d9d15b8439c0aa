/*
 * Holds the table that ties each loose piece's class name to its form and its maker, and looks
 * makers up in it by name. loosePieces() hands out the whole table for callers that go through all
 * pieces, and loosePiece() searches that same table, so a piece has to be entered only once to be
 * known to both.
 */
#include <algorithm>

#include "pieces/loose_pieces.h"

namespace bc {

// The reference stays good for the rest of the program and can be kept. Entries keep the order
// written here.
const std::vector<LoosePieceEntry>& loosePieces() {
    using F = LoosePiece::Form;
    // Built once, on the first call, and constant from then on; C++ makes that first call safe
    // even from several threads. Each itemOf() runs during this building, not at lookup. Names
    // should stay unique: the search stops at the first match, so a second entry of the same name
    // would be listed but never found by name.
    static const std::vector<LoosePieceEntry> all = {
        {"amemc", F::Standard, itemOf<pieces::Amemc>()},
        {"dongmc", F::Standard, itemOf<pieces::Dongmc>()},
        {"fsmc", F::Standard, itemOf<pieces::Fsmc>()},
        {"haemc", F::Standard, itemOf<pieces::Haemc>()},
        {"nin4mc", F::Standard, itemOf<pieces::Nin4mc>()},
        {"teimc", F::Standard, itemOf<pieces::Teimc>()},
        {"w4mc", F::Standard, itemOf<pieces::W4mc>()},
        {"x9mc", F::Standard, itemOf<pieces::X9mc>()},
        {"item2mc", F::Standard, itemOf<pieces::Item2mc>()},
        {"item3mc", F::Standard, itemOf<pieces::Item3mc>()},
        {"item6mc", F::Standard, itemOf<pieces::Item6mc>()},
        {"lmc", F::WrittenOut, itemOf<pieces::Lmc>()},
        {"mmc", F::WrittenOut, itemOf<pieces::Mmc>()},
        {"nmc", F::WrittenOut, itemOf<pieces::Nmc>()},
        {"omc", F::WrittenOut, itemOf<pieces::Omc>()},
        {"qmc", F::WrittenOut, itemOf<pieces::Qmc>()},
        {"umc", F::WrittenOut, itemOf<pieces::Umc>()},
        {"v3mc", F::WrittenOut, itemOf<pieces::V3mc>()},
        {"wmc", F::WrittenOut, itemOf<pieces::Wmc>()},
        {"v2mc", F::Kept, itemOf<pieces::V2mc>()},
        {"dmc", F::Inert, itemOf<pieces::Dmc>()},
        {"nin1mc", F::Inert, itemOf<pieces::Nin1mc>()},
        {"nin2mc", F::Inert, itemOf<pieces::Nin2mc>()},
        {"nin3mc", F::Inert, itemOf<pieces::Nin3mc>()},
        {"rmc", F::Inert, itemOf<pieces::Rmc>()},
        {"tmc", F::Inert, itemOf<pieces::Tmc>()},
        {"vmc", F::Inert, itemOf<pieces::Vmc>()},
        {"x2mc", F::Inert, itemOf<pieces::X2mc>()},
        {"x7mc", F::Inert, itemOf<pieces::X7mc>()},
        {"x8mc", F::Inert, itemOf<pieces::X8mc>()},
        {"hed1mc", F::Standard, itemOf<pieces::Hed1mc>()},
        {"hed2mc", F::Standard, itemOf<pieces::Hed2mc>()},
        {"hed3mc", F::Standard, itemOf<pieces::Hed3mc>()},
        {"hed4mc", F::Standard, itemOf<pieces::Hed4mc>()},
        {"hed5mc", F::Standard, itemOf<pieces::Hed5mc>()},
        {"x1mc", F::Standard, itemOf<pieces::X1mc>()},
        {"kino1mc", F::Standard, itemOf<pieces::Kino1mc>()},
        {"kino4mc", F::Standard, itemOf<pieces::Kino4mc>()},
        {"kino6mc", F::Standard, itemOf<pieces::Kino6mc>()},
        {"daunmc", F::Standard, itemOf<pieces::Daunmc>()},
        {"jmc", F::WrittenOut, itemOf<pieces::Jmc>()},
        {"kmc", F::WrittenOut, itemOf<pieces::Kmc>()},
        {"cmc", F::WrittenOut, itemOf<pieces::Cmc>()},
        {"bmc", F::WrittenOut, itemOf<pieces::Bmc>()},
        {"a2mc", F::Standard, itemOf<pieces::A2mc>()},
        {"pmc", F::WrittenOut, itemOf<pieces::Pmc>()},
        {"x3mc", F::Standard, itemOf<pieces::X3mc>()},
        {"bamc", F::Standard, itemOf<pieces::Bamc>()},
        {"w2mc", F::SecondLeave, itemOf<pieces::W2mc>()},
        {"jjmc", F::Standard, itemOf<pieces::Jjmc>()},
        {"smc", F::Standard, itemOf<pieces::Smc>()},
        {"saomc", F::Kept, itemOf<pieces::Saomc>()},
        {"x4mc", F::Standard, itemOf<pieces::X4mc>()},
        {"x5mc", F::Standard, itemOf<pieces::X5mc>()},
        {"x6mc", F::Standard, itemOf<pieces::X6mc>()},
        {"kaitmc", F::Standard, itemOf<pieces::Kaitmc>()},
        {"w3mc", F::SecondLeave, itemOf<pieces::W3mc>()},
        {"w5mc", F::Standard, itemOf<pieces::W5mc>()},
        {"w6mc", F::Standard, itemOf<pieces::W6mc>()},
    };
    return all;
}

// Returns a copy of the maker, or a default-constructed ItemMaker when the name is not in the
// table, so a caller with a name from outside has to allow for that.
ItemMaker loosePiece(const std::string& className) {
    auto& all = loosePieces();
    // Exact, case-sensitive comparison from the top: "lmc" is found at the twelfth entry, "Lmc"
    // not at all. The form plays no part, so pieces marked Inert or Kept are found like the
    // others.
    auto it = std::find_if(all.begin(), all.end(), [&](const LoosePieceEntry& e) { return e.className == className; });
    return it == all.end() ? ItemMaker{} : it->make;
}

} // namespace bc
