#pragma once
// What the avatar views need: the character and look types, the app
// settings that name the rig bundles, the VurAvur builder and two teams of
// four in the shared game state (the local one from "BRA", the opponent
// from "ARG").
#include <memory>
#include <string>

#include "characters/CharacterTypes.h"
#include "characters/look/LookTypes.h"
#include "characters/look/VidAdurConfigurator.h"
#include "core/config/Configs.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/render/RenderComponents.h"

namespace WidgetTests {

inline void PrepareAvatarBuilding() {
    if (!Engine::TypeRegistry::Find("CharacterSettings")) Corvane::Character::RegisterCharacterTypes();
    TARN::DudAzezi::RegisterLookTypes();
    Engine::RegisterRenderComponentTypes();
    QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>("AppSettings.json");
    TARN::DudAzezi::VidAdurConfigurator::Instance();  // from its template, with the controller settings
}

// A VurAvur with a genome, both skills and its rarity.
inline std::shared_ptr<TARN::CharacterData> MakeVidAdur(const std::string& id, TARN::RarityEnum tier = TARN::RarityEnum::common) {
    auto c = TARN::CharacterData::CreateDefault(id);
    c->tier = tier;
    c->genome = std::make_shared<TARN::GenomeAttributes>();
    *c->genome = {0.6f, 0.85f, 0.45f, 0.7f, 0.95f, 0.3f};  // accuracy, power, skill, stamina, speed, temperamental
    c->skills->skill1->id = "offense_01";
    c->skills->skill1->level = 3;
    c->skills->skill2->id = "teamwork_03";
    c->skills->skill2->level = 1;
    c->unlockedSkills = {c->skills->skill1, c->skills->skill2};
    return c;
}

inline void SetTwoTeams(const std::string& prefixA = "a", const std::string& prefixB = "b") {
    auto local = std::make_shared<TARN::UserProfileResult>();
    local->username = "Home";
    local->country = "BRA";
    auto opponent = std::make_shared<TARN::UserProfileBaseResult>();
    opponent->username = "Away";
    opponent->country = "ARG";
    for (int i = 0; i < 4; ++i) {
        local->team.push_back(MakeVidAdur(prefixA + std::to_string(i), TARN::RarityEnum::rare));
        opponent->team.push_back(MakeVidAdur(prefixB + std::to_string(i)));
    }
    local->characters = local->team;
    TARN::GlobalData::LocalUserProfile = local;
    TARN::GlobalData::CurrentOpponentProfile = opponent;
}

inline void ClearTeams() {
    TARN::GlobalData::LocalUserProfile.reset();
    TARN::GlobalData::CurrentOpponentProfile.reset();
}

}  // namespace WidgetTests
