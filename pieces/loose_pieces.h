#pragma once
// The 59 loose pieces, one class each. What each group needs of its scene is noted beside its
// rules (one_target_pieces.cpp, flag_pieces.cpp).
#include "pieces/loose_piece.h"

namespace bc::pieces {

// One target, standard form.
struct Amemc : LoosePiece { Amemc(); };
struct Dongmc : LoosePiece { Dongmc(); };
struct Fsmc : LoosePiece { Fsmc(); };
struct Haemc : LoosePiece { Haemc(); };
struct Nin4mc : LoosePiece { Nin4mc(); };
struct Teimc : LoosePiece { Teimc(); };
struct W4mc : LoosePiece { W4mc(); };
struct X9mc : LoosePiece { X9mc(); };

// Wrong cat foods (failure picture 16).
struct Item2mc : LoosePiece { Item2mc(); };
struct Item3mc : LoosePiece { Item3mc(); };
struct Item6mc : LoosePiece { Item6mc(); };

// One target, written-out leave steps.
struct Lmc : LoosePiece { Lmc(); };
struct Mmc : LoosePiece { Mmc(); };
struct Nmc : LoosePiece { Nmc(); };
struct Omc : LoosePiece { Omc(); };
struct Qmc : LoosePiece { Qmc(); };
struct Umc : LoosePiece { Umc(); };
struct V3mc : LoosePiece { V3mc(); };
struct Wmc : LoosePiece { Wmc(); };

// Kept.
struct V2mc : LoosePiece { V2mc(); };

// Inert: go back to their slot whatever they are dropped on.
struct Dmc : LoosePiece { Dmc(); };
struct Nin1mc : LoosePiece { Nin1mc(); };
struct Nin2mc : LoosePiece { Nin2mc(); };
struct Nin3mc : LoosePiece { Nin3mc(); };
struct Rmc : LoosePiece { Rmc(); };
struct Tmc : LoosePiece { Tmc(); };
struct Vmc : LoosePiece { Vmc(); };
struct X2mc : LoosePiece { X2mc(); };
struct X7mc : LoosePiece { X7mc(); };
struct X8mc : LoosePiece { X8mc(); };

// The heads and the mark on n1Mc. A head piece k sends the face it lands on to frame k + 1.
struct HeadPiece : LoosePiece { HeadPiece(std::string className, int k); };
struct Hed1mc : HeadPiece { Hed1mc() : HeadPiece("hed1mc", 1) {} };
struct Hed2mc : HeadPiece { Hed2mc() : HeadPiece("hed2mc", 2) {} };
struct Hed3mc : HeadPiece { Hed3mc() : HeadPiece("hed3mc", 3) {} };
struct Hed4mc : HeadPiece { Hed4mc() : HeadPiece("hed4mc", 4) {} };
struct Hed5mc : HeadPiece { Hed5mc() : HeadPiece("hed5mc", 5) {} };
struct X1mc : LoosePiece { X1mc(); };

// Mushrooms for the pot: each appends its value to kinokoList while it holds fewer than three.
struct KinokoPiece : LoosePiece { KinokoPiece(std::string className, int value); };
struct Kino1mc : KinokoPiece { Kino1mc() : KinokoPiece("kino1mc", 1) {} };
struct Kino4mc : KinokoPiece { Kino4mc() : KinokoPiece("kino4mc", 5) {} };
struct Kino6mc : KinokoPiece { Kino6mc() : KinokoPiece("kino6mc", 3) {} };

// syu: the flag set tells which piece came.
struct Daunmc : LoosePiece { Daunmc(); };
struct Jmc : LoosePiece { Jmc(); };
struct Kmc : LoosePiece { Kmc(); };

// kishi: cmc opens the way for bmc.
struct Cmc : LoosePiece { Cmc(); };
struct Bmc : LoosePiece { Bmc(); };

// The boxes dBox, dBox2, dBox3 and their neighbours.
struct A2mc : LoosePiece { A2mc(); };
struct Pmc : LoosePiece { Pmc(); };
struct X3mc : LoosePiece { X3mc(); };
struct Bamc : LoosePiece { Bamc(); };
struct W2mc : LoosePiece { W2mc(); };
struct Jjmc : LoosePiece { Jjmc(); };

// The pair mh1 / mh2.
struct Smc : LoosePiece { Smc(); };

// The four y boxes.
struct Saomc : LoosePiece { Saomc(); };

// Clearing itemA, itemB, itemC.
struct X4mc : LoosePiece { X4mc(); };
struct X5mc : LoosePiece { X5mc(); };
struct X6mc : LoosePiece { X6mc(); };

// Single pieces.
struct Kaitmc : LoosePiece { Kaitmc(); };
struct W3mc : LoosePiece { W3mc(); };
struct W5mc : LoosePiece { W5mc(); };
struct W6mc : LoosePiece { W6mc(); };

} // namespace bc::pieces
