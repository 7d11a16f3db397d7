#pragma once
// The team queries of the form actions: which teammate to pass to.
// Main thread only.
#include "match/teams/TeamController.h"

namespace TARN::Teams {

class FormActionHelper {
public:
    static constexpr const char* NO_OFFENSIVE_PLAYER = "No offensive player has found";

    // Among the requester's teammates (the requester left out), the one with
    // the smallest perceived distance to the goal it attacks; on equal
    // distances the first in spawn order. Throws std::runtime_error
    // "No offensive player has found" when the requester has no teammate.
    static PlayerForm& GetMostOffensivePlayer(const PlayerForm& requester);

    // A uniformly random teammate of the requester, from the platform's
    // general random source. Null when the requester has no teammate (a
    // redraw until another pawn comes up would never end).
    static PlayerForm* GetRandomTeammate(const PlayerForm& requester);
};

}  // namespace TARN::Teams
