/*
 * Lists a scene's live root objects, in order, as a copy that callers may keep iterating.
 */
#include "engine/kernel/Scene.h"

#include "engine/kernel/GameObject.h"

namespace Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (GameObject* go : _roots)
        if (go->IsAlive()) out.push_back(go);
    return out;
}

}  // namespace Engine
