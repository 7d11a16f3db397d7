/*
 * Turns the two after-match statistic enums into text, with one overload per enum, so the
 * argument's type picks the switch. A listed enumerator gives its own spelling, and a value
 * without a case falls out of the switch and gives its number in decimal. Neither function keeps
 * state or fails on an unlisted value.
 */
#include "match/statistics/StatisticSelectors.h"

namespace TARN::Scripts::Statistics {

std::string StatisticName(TeamAfterMatch statistic) {
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // enumerator has no case.
    switch (statistic) {
        case TeamAfterMatch::None:
            return "None";
        case TeamAfterMatch::Goals:
            return "Goals";
        case TeamAfterMatch::TacklesAmount:
            return "TacklesAmount";
        case TeamAfterMatch::PossessionPercentage:
            return "PossessionPercentage";
        case TeamAfterMatch::TotalPasses:
            return "TotalPasses";
        case TeamAfterMatch::ShotsOnTarget:
            return "ShotsOnTarget";
        case TeamAfterMatch::Clearances:
            return "Clearances";
        case TeamAfterMatch::PowerUpsUsed:
            return "PowerUpsUsed";
        case TeamAfterMatch::TimeOnTeamField:
            return "TimeOnTeamField";
    }
    // The number is the enum's underlying value, not its place in the switch: a value of 99
    // without a case gives "99".
    return std::to_string(static_cast<std::int32_t>(statistic));
}

// Some names, such as "Goals" and "TotalPasses", come from both overloads, so the text alone does
// not tell which enum it was made from.
std::string StatisticName(IndividualAfterMatch statistic) {
    switch (statistic) {
        case IndividualAfterMatch::None:
            return "None";
        case IndividualAfterMatch::Goals:
            return "Goals";
        case IndividualAfterMatch::Assists:
            return "Assists";
        case IndividualAfterMatch::BallPossession:
            return "BallPossession";
        case IndividualAfterMatch::Dispossessed:
            return "Dispossessed";
        case IndividualAfterMatch::TacklesAmount:
            return "TacklesAmount";
        case IndividualAfterMatch::TotalPasses:
            return "TotalPasses";
        case IndividualAfterMatch::BlendingStrategy:
            return "BlendingStrategy";
        case IndividualAfterMatch::ShotsOnTarget:
            return "ShotsOnTarget";
        case IndividualAfterMatch::SuccessfulPasses:
            return "SuccessfulPasses";
        case IndividualAfterMatch::DistanceCovered:
            return "DistanceCovered";
        case IndividualAfterMatch::TimeOnTeamField:
            return "TimeOnTeamField";
        case IndividualAfterMatch::Teleports:
            return "Teleports";
        case IndividualAfterMatch::ScaleUps:
            return "ScaleUps";
        case IndividualAfterMatch::SuperShoots:
            return "SuperShoots";
        case IndividualAfterMatch::MatchResult:
            return "MatchResult";
    }
    return std::to_string(static_cast<std::int32_t>(statistic));
}

}  // namespace TARN::Scripts::Statistics
