#pragma once
// The latest policy score of one controlled action of a pawn, and whether
// the selection may pick it.
namespace TARN::Player {

struct FormScoredAction {
    float score = 0.0f;
    bool isEnabled = false;
};

}  // namespace TARN::Player
