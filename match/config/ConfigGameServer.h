#pragma once
// The settings of a match run, "LaunchGameServer.json": loaded at start-up
// and again by the match-server launcher of the football scene. The match
// clock reads the match length from here in Gameplay and Evaluation.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/ConfigBase.h"
#include "match/config/ConfigGameRecorder.h"

namespace TARN::Config {

class ConfigGameServer : public QEL::AI::Training::Config::ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Config.ConfigGameServer";
    static constexpr const char* DEFAULT_CONFIG_FILE_NAME = "LaunchGameServer.json";
    using ConfigParent = ConfigBase;

    std::string selectedArena;  // carried for the tools; the arena comes from the game state
    // Length of a match in whole seconds. A file without it still gets a
    // playable match rather than one that ends at kick-off.
    std::int32_t matchDurationSeconds = 180;
    ConfigGameRecorder replayRecorder;

    std::string VERSION_NUMBER() const override { return "0002"; }

    static void DescribeFields(auto& t) {
        ConfigParent::DescribeFields(t);
        t.Field("selectedArena", &ConfigGameServer::selectedArena)
            .Field("matchDurationSeconds", &ConfigGameServer::matchDurationSeconds)
            .Field("replayRecorder", &ConfigGameServer::replayRecorder);
    }
};

}  // namespace TARN::Config
