/*
 * Answers tag and activity queries through the owning object and reports enabled changes to World.
 */
#include "engine/kernel/Component.h"

#include "engine/kernel/World.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::GetTag() const {
    // Static because the function returns a reference, which must outlive the call when no object
    // is attached.
    static const std::string none = kUntagged;
    return _gameObject ? _gameObject->GetTag() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    return _gameObject && _gameObject->CompareTag(tag);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && _gameObject && IsEnabled() && _gameObject->ActiveInHierarchy() &&
           !World::IsDormant(_gameObject);
}

void Component::EnabledChanged() {
    World::EnabledChanged(this);
}

}  // namespace Engine
