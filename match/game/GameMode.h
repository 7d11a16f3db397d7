#pragma once
// The kind of run this process is. One value for the whole process: a player's
// match, a training run with an external trainer, or a headless evaluation
// run. Every match part reads it; the match's base component sets it when a
// run is initialised and exposes it as BaseGame::mode, which must read and
// write this same value so there is only one.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"

namespace QEL::AI::Game {

enum class GameMode : std::int32_t {
    Gameplay = 0,    // a player's match on the device: two skills per pawn
    Training = 1,    // reinforcement-learning training: one policy per pawn
    Evaluation = 2,  // headless evaluation of trained policies: one policy per pawn
};

// The process's mode; Gameplay until a run sets another.
GameMode CurrentGameMode();
void SetCurrentGameMode(GameMode mode);

// Training and evaluation pawns carry one policy, so tuning values read only
// the first skill; a player's match blends both.
constexpr bool UsesFirstSkillOnly(GameMode mode) { return mode != GameMode::Gameplay; }

}  // namespace QEL::AI::Game

template <>
struct Engine::EnumNames<QEL::AI::Game::GameMode> {
    static const std::vector<std::pair<QEL::AI::Game::GameMode, std::string_view>>& Get() {
        using M = QEL::AI::Game::GameMode;
        static const std::vector<std::pair<M, std::string_view>> names{
            {M::Gameplay, "Gameplay"}, {M::Training, "Training"}, {M::Evaluation, "Evaluation"}};
        return names;
    }
};
