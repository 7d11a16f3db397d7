/*
 * Fills the slots through which the match and its pawns reach the influence map. Match set-up
 * finds or creates the map and initialises it; pawn set-up gives the pawn's influencers their
 * channel and registers them. The move-intent influencers are kept in one table keyed by pawn,
 * which set-up fills and the placing and release slots read. A pawn joins only if InfluenceMap::Of
 * already finds a map, so the match's map has to be initialised before its pawns are set up.
 */
#include "match/influence/InfluenceMapSeams.h"

#include <unordered_map>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/World.h"
#include "match/game/MatchSeams.h"
#include "match/game/TARNGame.h"
#include "match/influence/InfluenceMap.h"
#include "match/influence/InfluenceTypes.h"
#include "match/influence/Influencer_Player.h"
#include "match/players/PlayerForm.h"
#include "match/players/PlayerFormSeams.h"

namespace TARN::CommonAI {

namespace {

using TARN::Player::PlayerForm;

// Each pawn's move-intent influencer, found once when the pawn is set up:
// the pawn places it every physics step.
std::unordered_map<const PlayerForm*, Engine::Ref<Influencer_Player>>& MoveIntents() {
    static std::unordered_map<const PlayerForm*, Engine::Ref<Influencer_Player>> intents;
    return intents;
}

// A side other than TeamB, TeamNone included, paints the team A channel.
EInfluenceType ChannelOf(const PlayerForm& form) {
    return form.Side() == QEL::AI::Teams::TeamID::TeamB ? EInfluenceType::TeamB : EInfluenceType::TeamA;
}

void RegisterPawnInfluencers(PlayerForm& form, TARN::Game::TARNGame* game) {
    Engine::GameObject* pawn = form.GetGameObject();
    Influencer_Player* own = pawn->GetComponent<Influencer_Player>();
    auto& intents = MoveIntents();
    // Entries whose influencer is gone are dropped here, so the table does not fill up with dead
    // pawns.
    std::erase_if(intents, [](const auto& entry) { return !entry.second.Get(); });

    Influencer_Player* intent = nullptr;
    for (Influencer_Player* influencer : pawn->GetComponentsInChildren<Influencer_Player>(true)) {
        // The search also returns the pawn's own influencer, which must not be taken for the move
        // intent.
        if (influencer->GetGameObject() != pawn) {
            intent = influencer;
            break;
        }
    }
    if (intent) {
        // The target is a point on the pitch: as the pawn's child it would
        // swing round with every turn and trail along once the pawn stops
        // placing it. It leaves the pawn's hierarchy and goes with the pawn.
        intent->GetTransform()->SetParent(pawn->GetTransform()->GetParent(), true);
        // Remembered because a second set-up can no longer find it among the children: the line
        // above has just moved it out.
        intents[&form] = intent;
    } else if (auto it = intents.find(&form); it != intents.end()) {
        intent = it->second.Get();  // set up before
    }

    InfluenceMap* map = InfluenceMap::Of(game);
    for (Influencer_Player* influencer : {own, intent}) {
        if (!influencer) continue;
        influencer->influenceType = ChannelOf(form);
        if (map) influencer->Register(*map);
    }
}

}  // namespace

void InstallInfluenceMapSeams(TARN::Game::MatchSeams& match, TARN::Player::PlayerFormSeams& pawn) {
    RegisterInfluenceTypes();
    match.initializeInfluenceMap = [](TARN::Game::TARNGame& game) {
        Engine::GameObject* root = game.GetGameObject();
        InfluenceMap* map = root->GetComponentInChildren<InfluenceMap>(true);
        if (!map)
            map = Engine::GameObject::Create("InfluenceMap", root->GetTransform())
                      ->AddComponent<InfluenceMap>();
        map->Initialize(game);
    };

    // The slot's earlier owner is captured and runs first. Installing twice would chain the
    // registration twice; AddInfluencer ignores the repeat.
    auto previous = pawn.initializeParts;
    pawn.initializeParts = [previous](PlayerForm& form, TARN::Game::TARNGame* game) {
        if (previous) previous(form, game);
        RegisterPawnInfluencers(form, game);
    };

    auto previousRelease = pawn.releaseParts;
    pawn.releaseParts = [previousRelease](PlayerForm& form) {
        if (previousRelease) previousRelease(form);
        auto& intents = MoveIntents();
        if (auto it = intents.find(&form); it != intents.end()) {
            // No longer a child of the pawn, the object would outlive it unless destroyed here.
            if (Influencer_Player* intent = it->second.Get()) Engine::Destroy(intent->GetGameObject());
            intents.erase(it);
        }
    };

    pawn.moveIntentInfluence = [](PlayerForm& form, const glm::vec3& position) {
        auto& intents = MoveIntents();
        auto it = intents.find(&form);
        if (it == intents.end()) return;
        if (Influencer_Player* intent = it->second.Get()) intent->GetTransform()->SetPosition(position);
    };
}

}  // namespace TARN::CommonAI
