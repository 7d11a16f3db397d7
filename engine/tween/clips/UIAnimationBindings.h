#pragma once
// How clips reach components. Properties: a clip's (type, property) is set
// through a setter registered here; "Transform" knows localPosition.x/y/z,
// localScale.x/y/z and localEulerAngles.z, "GameObject" knows "active"
// (on above 0.5); any other registered component type falls back to its
// field table (a number field of that name), which sets the value without
// the component noticing, so UI types register a setter for properties that
// must mark something dirty (a canvas group's alpha, a graphic's colour).
//
// Events: a clip event names a handler; every component of the playing
// object whose class registered a handler of that name gets it called.
#include <functional>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"

namespace Engine {

class UIAnimationBindings {
public:
    using Setter = std::function<void(Component& component, float value)>;
    using Handler = std::function<bool(Component& component)>;  // true when it took the event

    // `typeName` is the registered component type name used in clips.
    static void RegisterProperty(std::string typeName, std::string property, Setter setter);
    template <typename T>
    static void RegisterEvent(std::string functionName, void (T::*method)()) {
        AddEvent(std::move(functionName), [method](Component& c) {
            T* target = dynamic_cast<T*>(&c);
            if (target) (target->*method)();
            return target != nullptr;
        });
    }

    // The component the binding names on `object` (the Transform for
    // "Transform"); null when none.
    static Component* Resolve(GameObject& object, std::string_view typeName);
    // Sets one property; false (and nothing set) when no setter or field fits.
    static bool Set(Component& component, std::string_view typeName, std::string_view property, float value);
    // Calls the named handler on every component of `object` that has one.
    // Returns how many took it.
    static int Dispatch(GameObject& object, std::string_view functionName);

private:
    static void AddEvent(std::string functionName, Handler handler);
};

}  // namespace Engine
