#include "match/events/GameEvents.h"

#include "engine/kernel/TypeRegistry.h"

// Defined here so that every user of the component links this file, and with
// it the type's registration for templates.
TARN::Game::GameEvents::~GameEvents() = default;

TARN_REGISTER_TYPE(TARN::Game::GameEvents, "GameEvents")
