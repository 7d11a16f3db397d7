/*
 * Swaps the view between the match cameras and an orbiting intro container. Start only asks the
 * screens controller for the intro screen; that screen then calls Show, which sets `_shown`, the
 * flag that gates the orbit in Update. Show, Hide and Update share one helper for the director
 * objects.
 */
#include "screens/intro/CinematicIntro3D.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "app/screens/ScreensController.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"
#include "match/cameras/CamerasSystem.h"
#include "screens/intro/Screen_FootbalIntro.h"

namespace TARN::Screens {

CinematicIntro3D* CinematicIntro3D::Current() {
    // Returns on the first pass, so a loop over nothing falls through to null.
    for (CinematicIntro3D* intro : Engine::FindObjectsOfType<CinematicIntro3D>()) return intro;
    return nullptr;
}

void CinematicIntro3D::Start() {
    if (!_autoExecute) return;
    if (UI::ScreensController* screens = UI::ScreensController::instance())
        screens->Show<Screen_FootbalIntro>();
}

void CinematicIntro3D::Show() {
    _shown = true;
    SetMatchCamerasOn(false);
    if (Engine::GameObject* container = _container.Get()) container->SetActive(true);
}

void CinematicIntro3D::Hide() {
    _shown = false;
    SetMatchCamerasOn(true);
    if (Engine::GameObject* container = _container.Get()) container->SetActive(false);
}

// Update calls this each frame while the intro shows; comparing the state first keeps SetActive to
// real changes.
void CinematicIntro3D::SetMatchCamerasOn(bool on) {
    for (Cameras::CamerasSystem* cameras : Engine::FindObjectsOfType<Cameras::CamerasSystem>(true))
        if (Cameras::CameraDirector* brain = cameras->brain.Get())
            if (brain->GetGameObject()->ActiveSelf() != on) brain->GetGameObject()->SetActive(on);
}

void CinematicIntro3D::Update() {
    if (!_shown) return;
    // Comes before the container check, so the director stays off even when no container is set.
    SetMatchCamerasOn(false);
    Engine::GameObject* container = _container.Get();
    if (!container) return;
    // A slow circle round the pitch, looking at the centre spot.
    _orbitDegrees += ORBIT_DEGREES_PER_SECOND * static_cast<float>(Engine::Time::deltaTime());
    // At 9 degrees a second a full circle takes 40 seconds; the starting 200 degrees lies near x =
    // -41.3, z = -15.0.
    const float a = glm::radians(_orbitDegrees);
    Engine::Transform* t = container->GetTransform();
    t->SetPosition({ORBIT_RADIUS * std::cos(a), ORBIT_HEIGHT, ORBIT_RADIUS * std::sin(a)});
    // Aimed after the move, because the direction depends on the new position.
    t->LookAt({0.0f, 0.0f, 0.0f});
}

}  // namespace TARN::Screens
