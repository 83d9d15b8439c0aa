#pragma once
// The cat a stage shows. Stage N shows album cat N, where there is one (1..24), in its cat box,
// on its clear panel and in its failure pictures, so the cat the player fed is the one the album
// then shows; a stage without one (no number, or past the last cat) keeps cat 0. The pictures come from
// tools/art/make_cat_art.py, which reads the cats' looks from tools/art/cats.py.
#include <string>
#include <vector>

namespace bc {

// N for a stage number N of 1..24, else 0.
int stageCat(int stage);

// A cat box face ("idle", "happy", "sad", "surprised", "empty") of cat 0..24.
std::string catBoxPicture(int cat, const std::string& face);

// Failure board frame 2..25 drawn with cat 0..24: the cat's own picture where its stage can
// show that frame, else the picture with cat 0.
std::string failurePicture(int cat, int frame);

// The frames that have a picture of cat 1..24 (the ones its stage can reach); empty for 0.
const std::vector<int>& failureFrames(int cat);

} // namespace bc
