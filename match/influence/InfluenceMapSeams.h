#pragma once
// Connects the influence map to the match and its pawns:
//   initializeInfluenceMap  the InfluenceMap under the match object is
//                           initialised with the match (a template without
//                           one gets one with the designer defaults);
//   initializeParts         (chained after the slot's earlier owner) the
//                           pawn's own influencer, on its object, and its
//                           move-intent influencer, the first one on a
//                           child, paint the pawn's side and join the map;
//                           the move-intent object leaves the pawn's
//                           hierarchy, so it stays where it was put;
//   releaseParts            (chained) the move-intent object goes with the
//                           pawn;
//   moveIntentInfluence     the move-intent influencer goes to the pawn's
//                           move target.
namespace TARN::Game {
struct MatchSeams;
}
namespace TARN::Player {
struct PlayerFormSeams;
}

namespace TARN::CommonAI {

void InstallInfluenceMapSeams(TARN::Game::MatchSeams& match, TARN::Player::PlayerFormSeams& pawn);

}  // namespace TARN::CommonAI
