#pragma once
// A single-instance component service on its own scene object, reached
// through MonoSingleton<T>::Instance(). It comes into being on first use:
//   1. a live cached instance is returned at once;
//   2. else the live instances of T on active objects of the loaded scenes:
//      two or more is an error ("Singleton multiple instances found of
//      type: ...") and null, nothing cached; exactly one is cached where it is;
//   3. else a copy of the template "Singletons/<T's simple name>" is made
//      under the persistent "Singletons" container (shared by every service,
//      found again by its tag) and cached;
//   4. else the error "No instance found for type <T>" and null.
// A destroyed instance counts as absent, so the next read searches again.
// isNull() tests for a live cached instance without searching or creating.
// Main thread only.
#include <string>

#include "core/lifecycle/QELBehaviour.h"
#include "core/singletons/SingletonSupport.h"
#include "core/util/TypeName.h"
#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace QEL::Core {

template <typename T>
class MonoSingleton : public QELBehaviour {
public:
    static T* Instance();
    static bool isNull() { return !s_instance; }

private:
    static inline Engine::Ref<T> s_instance;
    static inline Engine::Ref<Engine::GameObject> s_singletonsContainer;
    static inline bool s_creating = false;  // the template copy is being made
};

template <typename T>
T* MonoSingleton<T>::Instance() {
    if (T* cached = s_instance.Get()) return cached;

    const std::vector<T*> found = Engine::FindObjectsOfType<T>();
    if (found.size() >= 2) {
        Engine::Log::Error("Singleton multiple instances found of type: " +
                           Util::QualifiedTypeName(typeid(T)));
        return nullptr;
    }
    if (found.size() == 1) {
        s_instance = found.front();
        return found.front();
    }
    // A service whose own creation callback reads Instance while its copy is
    // still being made: the copy is not findable yet, and loading the
    // template again would recurse without end.
    if (s_creating) return nullptr;

    const std::string simpleName = Util::SimpleTypeName<T>();
    // The template names its component by the simple type name.
    if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(simpleName);
    if (const Engine::GameObject* stored =
            Engine::Resources::LoadTemplate(SingletonSupport::TemplatePath(simpleName))) {
        if (!s_singletonsContainer) s_singletonsContainer = SingletonSupport::FindOrCreateContainer();
        // Made straight under the container, keeping the template's placement
        // as its world placement: the same as copying and then re-parenting,
        // but the copy wakes inside a loaded scene even when none is loaded.
        Engine::GameObject* copy = nullptr;
        {
            SingletonSupport::CreationGuard guard(s_creating);
            copy = Engine::Instantiate(stored, s_singletonsContainer->GetTransform(), true);
        }
        if (T* made = copy ? copy->template GetComponent<T>() : nullptr) {
            s_instance = made;
            return made;
        }
        if (copy) Engine::Destroy(copy);
    }
    Engine::Log::Error("No instance found for type <" + simpleName + ">");
    return nullptr;
}

}  // namespace QEL::Core
