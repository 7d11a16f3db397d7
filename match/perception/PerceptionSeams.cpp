/*
 * Fills the callback slots through which a pawn, its team and the pass actions reach the pawn's
 * perception. Pawn initialisation makes the component if needed and binds it; after that the
 * physics step ticks it, and the other callbacks read it or mark a pass receiver. Each callback
 * finds the component from the pawn it is given, so one installation serves all pawns. Readers
 * fall back to 0 or an empty list for a pawn without perception.
 */
#include "match/perception/PerceptionSeams.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/LookupCache.h"
#include "match/perception/FormPerception.h"
#include "match/players/PlayerForm.h"
#include "match/players/PlayerFormSeams.h"
#include "match/players/formactions/FormAction.h"
#include "match/teams/TeamController.h"

namespace TARN::Player {

namespace {

// Asked several times per pawn and step.
FormPerception* PerceptionOf(const PlayerForm& form) {
    static Engine::LookupCache<FormPerception> cache;
    const Engine::GameObject* pawn = form.GetGameObject();
    // Null when the pawn has no game object or no perception component, so callers check the
    // result before using it.
    return pawn ? cache.Get(*pawn, [pawn] { return pawn->GetComponent<FormPerception>(); }) : nullptr;
}

}  // namespace

void InstallPerceptionSeams() {
    PlayerFormSeams& seams = PlayerForm::seams;
    // Kept by value inside the new callback, so the initialisation installed earlier still runs,
    // and runs first. Assigning the slot without it would drop that work.
    auto previous = seams.initializeParts;
    seams.initializeParts = [previous](PlayerForm& form, TARN::Game::TARNGame* game) {
        if (previous) previous(form, game);
        FormPerception* perception = PerceptionOf(form);
        if (!perception) perception = form.GetGameObject()->AddComponent<FormPerception>();
        // The handler below is added on each initialisation. Without this, a pawn initialised
        // twice would report each change of half twice.
        perception->onTeamAreaUpdate.Clear();
        perception->Initialize(form, game);
        perception->onTeamAreaUpdate.Add([pawn = Engine::Ref<PlayerForm>(&form)](bool inOwnHalf) {
            if (PlayerForm* p = pawn.Get()) p->OnSwitchedPlayArea(inOwnHalf);
        });
    };
    seams.perceptionTick = [](PlayerForm& form) {
        if (FormPerception* perception = PerceptionOf(form)) perception->Tick();
    };
    seams.ballDistanceCatchIncentiveTimer = [](const PlayerForm& form) {
        const FormPerception* perception = PerceptionOf(form);
        return perception ? perception->ballDistanceCatchIncentiveTimer : 0.0f;
    };
    seams.spread = [](const PlayerForm& form) {
        const FormPerception* perception = PerceptionOf(form);
        return perception ? perception->spread : 0.0f;
    };
    // The teams rank their pawns by what each pawn perceives.
    TARN::Teams::TeamController::seams.perceivedDistance = [](const PlayerForm& form,
                                                              TARN::Teams::ProximityTarget target) {
        const FormPerception* perception = PerceptionOf(form);
        if (!perception) return 0.0f;
        switch (target) {
            case TARN::Teams::ProximityTarget::Ball:
                return perception->distanceToBall;
            case TARN::Teams::ProximityTarget::OppositeGoal:
                return perception->distanceToOppositeGoal;
            case TARN::Teams::ProximityTarget::OwnGoal:
                return perception->distanceToOwnGoal;
        }
        return 0.0f;
    };
    auto& actions = Actions::FormAction::seams;
    actions.markAsPassTarget = [](PlayerForm& receiver, float seconds) {
        if (FormPerception* perception = PerceptionOf(receiver)) perception->SetAsPassTarget(seconds);
    };
    // The list is returned by value, so a caller's copy stays as it was when the next tick sorts
    // the perception's own list.
    actions.opponentsDistances = [](const PlayerForm& form) {
        const FormPerception* perception = PerceptionOf(form);
        return perception ? perception->opponentsDistances : std::vector<float>{};
    };
    actions.teammatesByProximity = [](const PlayerForm& form) {
        const FormPerception* perception = PerceptionOf(form);
        return perception ? perception->teammatesByProximity : std::vector<PlayerForm*>{};
    };
}

}  // namespace TARN::Player
