#pragma once
// Small steps every league screen takes: a sound of the sound service,
// screens and popups named by class before their Parts are built, and the
// canvas group that blocks input while a screen waits for the backend.
#include <any>
#include <string>

#include "app/sound/SoundManager.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace TARN::Screens::League {

// Plays one of the sound service's menu clips at full volume; nothing without the service.
void PlayClip(std::string Audio::SoundManager::*clip);

// Shows the screen registered under `className`. A screen that comes with
// a later part of the game is not registered yet: the button stays inert
// (logged).
void ShowScreenNamed(const std::string& className, const std::any& payload = {});

// The canvas group on the screen's own object, added when the template has none.
Engine::UI::CanvasGroup* ScreenCanvasGroup(Engine::Behaviour& screen);

}  // namespace TARN::Screens::League
