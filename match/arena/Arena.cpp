#include "match/arena/Arena.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "data/bundles/BundlesManager.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/physics/components/BoxCollider.h"
#include "match/arena/ArenaTypes.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"

namespace {
const bool kArenaTypesRegistered = [] {
    TARN::Arenas::RegisterArenaTypes();
    return true;
}();
}  // namespace

namespace TARN::Arenas {

using QEL::AI::Game::GameMode;
using TARN::Game::MatchOrientation;
using TARN::Game::MatchSetupException;

const TARN::ArenaItem* Arena::ChooseArena(const TARN::ArenaData& catalogue, GameMode mode,
                                          const std::optional<TARN::ArenaItem>& selected) {
    if (catalogue.arenas.empty()) return nullptr;
    if (mode != GameMode::Gameplay) return &catalogue.arenas.front();
    if (selected) {
        // The selection is a copy; hand back the catalogue's own entry when it is there.
        for (const auto& arena : catalogue.arenas)
            if (arena.uniqueId == selected->uniqueId && arena.skinId == selected->skinId) return &arena;
        return &*selected;
    }
    const TARN::ArenaItem& first = catalogue.arenas.front();
    Engine::Log::Warning(std::string(NO_ARENA_SELECTED) + first.internalName);
    return &first;
}

TeamID Arena::CorrectForOrientation(TeamID goalOwner, MatchOrientation orientation) {
    if (orientation == MatchOrientation::Standard) return goalOwner;
    switch (goalOwner) {
        case TeamID::TeamA:
            return TeamID::TeamB;
        case TeamID::TeamB:
            return TeamID::TeamA;
        case TeamID::TeamNone:
            break;
    }
    return TeamID::TeamNone;
}

void Arena::Initialize() {
    const TARN::ArenaData* catalogue = arenaData.Get();
    if (!catalogue) {
        // The shared game state's catalogue serves an arena template without its own.
        if (TARN::GlobalData* data = TARN::GlobalData::isNull() ? nullptr : TARN::GlobalData::Instance())
            catalogue = data->arenaData.Get();
    }
    if (!catalogue || catalogue->arenas.empty())
        throw MatchSetupException("The arena catalogue is empty: no arena to play in.");

    const TARN::ArenaItem* chosen =
        ChooseArena(*catalogue, QEL::AI::Game::CurrentGameMode(), TARN::GlobalData::SelectedArena);
    const TARN::ArenaItem arena = *chosen;  // the selection is overwritten next
    TARN::GlobalData::SelectedArena = arena;

    if (!_goalTriggerA || !_goalTriggerB)
        throw MatchSetupException("The arena template lacks a goal trigger (_goalTriggerA, _goalTriggerB).");
    if (!_colliderBounds)
        throw MatchSetupException("The arena template lacks its bounds collider (_colliderBounds).");

    PlaceSkin(arena);
    ListenToGoals();

    _goalTeamAPosition = _goalTriggerA->GetTransform()->GetPosition();
    _goalTeamBPosition = _goalTriggerB->GetTransform()->GetPosition();
    distanceBetweenGoals = glm::distance(_goalTeamAPosition, _goalTeamBPosition);
    if (const auto* box = _goalTriggerB->GetComponent<Engine::BoxCollider>()) {
        const glm::vec3 size = box->GetSize() * _goalTriggerB->GetTransform()->GetLossyScale();
        goalTriggerArea = glm::vec2(size.x, size.z);
    }

    _initialized = true;
    if (initializeEffects) initializeEffects(*this);
}

void Arena::PlaceSkin(const TARN::ArenaItem& arena) {
    const std::string missing = "Can't find bundle object for arena: <" + arena.skinId + ">.";
    Engine::GameObject* skin = nullptr;
    try {
        skin = TARN::Bundles::BundlesManager::GetArenaSkinInstance(arena.skinId);
    } catch (const std::exception& e) {
        // A missing or broken bundle file: the same as a bundle without the skin.
        Engine::Log::Error(e.what());
    }
    if (!skin) throw std::runtime_error(missing);

    Engine::Transform* container = _skinContainer ? _skinContainer.Get() : GetTransform();
    Engine::Transform* skinTransform = skin->GetTransform();
    skinTransform->SetParent(container, false);
    skinTransform->SetLocalPosition(glm::vec3(0.0f));
    skinTransform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _skinInstance = skin;
    // The skin is only looked at: in a headless run, or while the shipped
    // skins are still placeholders without meshes, it is an empty object and
    // the match plays the same. Re-assigning its materials' shaders belongs
    // to the renderer, which a headless build does not have; the skin is
    // placed as it comes.
}

void Arena::ListenToGoals() {
    RemoveGoalListeners();
    // Read the orientation when the goal falls, not now: half time flips it
    // between goals.
    auto relay = [this](TeamID goalOwner) {
        onGoalScored.Invoke(CorrectForOrientation(goalOwner, TARN::Game::TARNGame::Orientation()));
    };
    _goalListenerA = _goalTriggerA->onGoalScored.AddListener(this, relay);
    _goalListenerB = _goalTriggerB->onGoalScored.AddListener(this, relay);
}

void Arena::RemoveGoalListeners() {
    if (_goalListenerA && _goalTriggerA) _goalTriggerA->onGoalScored.RemoveListener(_goalListenerA);
    if (_goalListenerB && _goalTriggerB) _goalTriggerB->onGoalScored.RemoveListener(_goalListenerB);
    _goalListenerA = _goalListenerB = 0;
}

void Arena::OnDestroy() {
    RemoveGoalListeners();
}

glm::vec3 Arena::GetOppositeGoalPosition(const TARN::Player::PlayerForm& form) const {
    return GetOppositeGoalPosition(form.LeftSide());
}

glm::vec3 Arena::GetOwnGoalPosition(const TARN::Player::PlayerForm& form) const {
    return GetOwnGoalPosition(form.LeftSide());
}

void Arena::ReactivateGoalColliders() {
    if (_goalTriggerA) _goalTriggerA->ReactivateCollider();
    if (_goalTriggerB) _goalTriggerB->ReactivateCollider();
}

bool Arena::IsInsideBoundsHorizontally(const glm::vec3& point) const {
    const Engine::MeshCollider* bounds = _colliderBounds.Get();
    return bounds && bounds->GetBounds().Contains(point);
}

}  // namespace TARN::Arenas
