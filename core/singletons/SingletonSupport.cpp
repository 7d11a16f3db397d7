/*
 * Gives the single-instance services their template path and a common parent object. The container
 * is looked up by tag before one is created, so services of different types share it.
 */
#include "core/singletons/SingletonSupport.h"

#include "engine/kernel/World.h"

namespace QEL::Core::SingletonSupport {

namespace {
constexpr const char* kContainer = "Singletons";
}

std::string TemplatePath(const std::string& simpleTypeName) {
    return std::string("Singletons/") + simpleTypeName;
}

Engine::GameObject* FindOrCreateContainer() {
    if (Engine::GameObject* found = Engine::GameObject::FindWithTag(kContainer)) return found;
    Engine::GameObject* container = Engine::GameObject::Create(kContainer);
    // Without the tag, the next FindWithTag would miss this object and a second container would be
    // made.
    container->SetTag(kContainer);
    container->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    container->GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::DontDestroyOnLoad(container);
    return container;
}

}  // namespace QEL::Core::SingletonSupport
