/*
 * Finds or makes the UI camera, then applies the same mask, depth and persistence to either.
 */
#include "engine/ui/UICamera.h"

#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/render/Camera.h"

namespace Engine::UI {

Camera* UICamera::FindOrCreate() {
    Camera* camera = nullptr;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(kUICameraTag))
        if (auto* c = go->GetComponent<Camera>()) camera = c;
    if (!camera) {
        GameObject* go = GameObject::Create("UICamera");
        go->SetTag(std::string(kUICameraTag));
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f};
        camera->clearFlags = CameraClearFlags::SolidColor;
    }
    // Set on a found camera too, replacing its scene values; 1u << 5 is 32, one layer bit.
    camera->cullingMask = 1u << kUILayer;
    camera->depth = kUICameraDepth;
    // The root is what gets kept, so everything under it persists too.
    if (Application::isPlaying()) DontDestroyOnLoad(camera->GetGameObject()->GetTransform()->GetRoot()->GetGameObject());
    return camera;
}

}  // namespace Engine::UI
