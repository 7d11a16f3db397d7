#pragma once
// A mission's progress as the device reports it; also the answer of the
// progress upload and the body of a mission claim.
#include <cstdint>
#include <string>

namespace TARN::BattlePass {

struct MissionObject {
    std::string missionId;    // the mission's id
    std::string missionType;  // "dailyMissions", "weeklyMissions" or "oneOffMissions"
    std::int32_t currentScore = 0;

    static void DescribeJson(auto& t) {
        t.Field("missionId", &MissionObject::missionId)
            .Field("missionType", &MissionObject::missionType)
            .Field("currentScore", &MissionObject::currentScore);
    }
};

}  // namespace TARN::BattlePass
