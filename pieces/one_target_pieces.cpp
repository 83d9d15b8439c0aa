// Loose pieces with one target or none; none of them reads or sets a scene flag.
// Their scene holds: youj, hamu, keba, rori, rei, ba, neco, dqn (whole clips); pen, gaku, dBox2,
// af, hage, rei (each with a drop area hMc inside); and the cat (hMc, dBox) for the wrong foods.
#include "pieces/loose_pieces.h"

namespace bc::pieces {

using Form = LoosePiece::Form;
using rule::childTo;

Amemc::Amemc() : LoosePiece("amemc", Form::Standard) { drop("youj").then(childTo("youj", 2)).leave(); }
Dongmc::Dongmc() : LoosePiece("dongmc", Form::Standard) { drop("hamu").then(childTo("hamu", 2)).leave(); }
Fsmc::Fsmc() : LoosePiece("fsmc", Form::Standard) { drop("pen.hMc").then(rule::stepOn("pen")).leave(); }
Haemc::Haemc() : LoosePiece("haemc", Form::Standard) { drop("keba").leave().then(childTo("keba", 2)); }
Nin4mc::Nin4mc() : LoosePiece("nin4mc", Form::Standard) { drop("rori").leave().then(childTo("rori", 2)); }
Teimc::Teimc() : LoosePiece("teimc", Form::Standard) { drop("gaku.hMc").then(childTo("gaku", 2)).leave(); }
W4mc::W4mc() : LoosePiece("w4mc", Form::Standard) { drop("dBox2.hMc").leave().then(childTo("dBox2", 2)); }
// The whole of rei counts here; wmc needs its drop area.
X9mc::X9mc() : LoosePiece("x9mc", Form::Standard) { drop("rei").leave().then(childTo("rei", 2)); }

// The cat will not eat these: cat box to 3 with variant 15, so the try ends on picture 16.
Item2mc::Item2mc() : LoosePiece("item2mc", Form::Standard, 2) { drop("hMc").then(rule::wrongFood(15)).leave(); }
Item3mc::Item3mc() : LoosePiece("item3mc", Form::Standard, 3) { drop("hMc").then(rule::wrongFood(15)).leave(); }
Item6mc::Item6mc() : LoosePiece("item6mc", Form::Standard, 6) { drop("hMc").then(rule::wrongFood(15)).leave(); }

Lmc::Lmc() : LoosePiece("lmc", Form::WrittenOut) { drop("ba").leave().then(childTo("ba", 2)); }
// mmc, nmc and omc share af: it ends on the frame of the last one dropped.
Mmc::Mmc() : LoosePiece("mmc", Form::WrittenOut) { drop("af.hMc").leave().then(childTo("af", 2)); }
Nmc::Nmc() : LoosePiece("nmc", Form::WrittenOut) { drop("af.hMc").leave().then(childTo("af", 3)); }
Omc::Omc() : LoosePiece("omc", Form::WrittenOut) { drop("af.hMc").leave().then(childTo("af", 4)); }
Qmc::Qmc() : LoosePiece("qmc", Form::WrittenOut) { drop("neco").leave().then(childTo("neco", 4)); }
Umc::Umc() : LoosePiece("umc", Form::WrittenOut) { drop("dqn").leave().then(childTo("dqn", 3)); }
V3mc::V3mc() : LoosePiece("v3mc", Form::WrittenOut) { drop("hage.hMc").leave().then(childTo("hage", 2)); }
Wmc::Wmc() : LoosePiece("wmc", Form::WrittenOut) { drop("rei.hMc").leave().then(childTo("rei", 2)); }

// Stays in the row however often it is used.
V2mc::V2mc() : LoosePiece("v2mc", Form::Kept) { drop("hage.hMc").then(childTo("hage", 3)); }

Dmc::Dmc() : LoosePiece("dmc", Form::Inert) {}
Nin1mc::Nin1mc() : LoosePiece("nin1mc", Form::Inert) {}
Nin2mc::Nin2mc() : LoosePiece("nin2mc", Form::Inert) {}
Nin3mc::Nin3mc() : LoosePiece("nin3mc", Form::Inert) {}
Rmc::Rmc() : LoosePiece("rmc", Form::Inert) {}
Tmc::Tmc() : LoosePiece("tmc", Form::Inert) {}
Vmc::Vmc() : LoosePiece("vmc", Form::Inert) {}
X2mc::X2mc() : LoosePiece("x2mc", Form::Inert) {}
X7mc::X7mc() : LoosePiece("x7mc", Form::Inert) {}
X8mc::X8mc() : LoosePiece("x8mc", Form::Inert) {}

} // namespace bc::pieces
