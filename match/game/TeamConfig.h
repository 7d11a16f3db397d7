#pragma once
// A side's designer record: its id, colour, tag and the material its colour
// tints.
#include <memory>
#include <string>
#include <utility>

#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"
#include "match/game/TeamID.h"

namespace QEL::AI::Teams {

// The colour property of a side's material. The renderer's materials take
// this place when they exist; until then the side's renderers share this.
struct TeamMaterial {
    Engine::Color color = Engine::Color::white();
};

class TeamConfig {
public:
    TeamConfig() = default;
    TeamConfig(TeamID teamID, std::string tag) : teamID(teamID), tag(std::move(tag)) {}

    TeamID teamID = TeamID::TeamA;
    Engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
    std::string tag;
    std::shared_ptr<TeamMaterial> material;  // null: nothing to tint

    // The designer changed `color`: tint the material with it.
    void OnColorChanged();

    static void DescribeFields(auto& t) {
        t.Field("teamID", &TeamConfig::teamID)
            .Field("color", &TeamConfig::color)
            .Field("tag", &TeamConfig::tag);
    }
};

}  // namespace QEL::AI::Teams
