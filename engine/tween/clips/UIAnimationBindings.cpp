/*
 * Connects the names in a clip to components through two process-wide tables, one of property
 * setters and one of event handlers. A curve is first resolved to a component, then Set writes its
 * value by the first route that fits: registered setter, built-in GameObject or Transform
 * property, field table. Events go through Dispatch, which offers them to the object's components.
 */
#include "engine/tween/clips/UIAnimationBindings.h"

#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"

namespace Engine {

namespace {

// Keyed by "type.property".
std::map<std::string, UIAnimationBindings::Setter, std::less<>>& Setters() {
    // Built on first use, so registering works even from another source file's static
    // initialisers.
    static std::map<std::string, UIAnimationBindings::Setter, std::less<>> setters;
    return setters;
}

std::string SetterKey(std::string_view typeName, std::string_view property) {
    std::string key(typeName);
    key += '.';
    key += property;
    return key;
}

std::map<std::string, std::vector<UIAnimationBindings::Handler>, std::less<>>& Handlers() {
    // The transparent std::less<> lets Dispatch look up a string_view without making a string.
    static std::map<std::string, std::vector<UIAnimationBindings::Handler>, std::less<>> handlers;
    return handlers;
}

// Changes one component of a vector and writes the whole vector back, keeping the other axes. An
// unknown property returns false before anything is written.
bool SetTransform(Transform& t, std::string_view property, float value) {
    glm::vec3 position = t.GetLocalPosition();
    glm::vec3 scale = t.GetLocalScale();
    if (property == "localPosition.x")
        position.x = value;
    else if (property == "localPosition.y")
        position.y = value;
    else if (property == "localPosition.z")
        position.z = value;
    else if (property == "localScale.x")
        scale.x = value;
    else if (property == "localScale.y")
        scale.y = value;
    else if (property == "localScale.z")
        scale.z = value;
    else if (property == "localEulerAngles.z") {
        glm::vec3 euler = t.GetLocalEulerAngles();
        euler.z = value;
        t.SetLocalEulerAngles(euler);
        return true;
    } else {
        return false;
    }
    if (property.starts_with("localPosition"))
        t.SetLocalPosition(position);
    else
        t.SetLocalScale(scale);
    return true;
}

}  // namespace

void UIAnimationBindings::RegisterProperty(std::string typeName, std::string property, Setter setter) {
    // Registering the same pair again replaces the setter.
    Setters()[SetterKey(typeName, property)] = std::move(setter);
}

void UIAnimationBindings::AddEvent(std::string functionName, Handler handler) {
    // Adds to the list, so several classes can answer to one event name.
    Handlers()[std::move(functionName)].push_back(std::move(handler));
}

Component* UIAnimationBindings::Resolve(GameObject& object, std::string_view typeName) {
    // A game object is not a component, so its Transform stands in; Set gets back to the object
    // through it.
    if (typeName == "Transform" || typeName == "GameObject") return object.GetTransform();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->fromObject) return nullptr;
    // With several components of the type, the first one found is used.
    for (Component* c : object.GetComponents<Component>())
        if (info->fromObject(c)) return c;
    return nullptr;
}

bool UIAnimationBindings::Set(Component& component, std::string_view typeName, std::string_view property,
                              float value) {
    auto& setters = Setters();
    // Looked up first, so a registered setter overrides the built-in properties and the field
    // table.
    if (auto it = setters.find(SetterKey(typeName, property)); it != setters.end()) {
        it->second(component, value);
        return true;
    }
    if (typeName == "GameObject" && property == "active") {
        // Strictly above: 0.5 itself switches the object off.
        component.GetGameObject()->SetActive(value > 0.5f);
        return true;
    }
    if (typeName == "Transform") {
        auto* t = dynamic_cast<Transform*>(&component);
        // Transform ends here and does not fall back to the field table.
        return t && SetTransform(*t, property, value);
    }
    const TypeInfo* info = TypeRegistry::Find(typeName);
    void* self = info && info->fromObject ? info->fromObject(&component) : nullptr;
    if (!self) return false;
    for (const FieldTableBase::FieldEntry& field : info->fields->Fields()) {
        if (field.name != property) continue;
        try {
            ReadContext ctx;
            // The field's own reader converts the number, and throws if the field cannot take one.
            field.read(self, Json(value), ctx);
            return true;
        } catch (const std::exception&) {
            return false;  // not a number field
        }
    }
    return false;
}

int UIAnimationBindings::Dispatch(GameObject& object, std::string_view functionName) {
    auto& handlers = Handlers();
    auto it = handlers.find(functionName);
    if (it == handlers.end()) return 0;
    // Copied, because a handler may register further handlers for this name and so reallocate the
    // list.
    const std::vector<Handler> forName = it->second;
    int taken = 0;
    for (Component* c : object.GetComponents<Component>()) {
        // Checked just before each component's turn, so one that an earlier handler disabled is
        // skipped.
        if (!c->IsActiveAndEnabled()) continue;
        for (const Handler& handler : forName) taken += handler(*c) ? 1 : 0;
    }
    return taken;
}

}  // namespace Engine
