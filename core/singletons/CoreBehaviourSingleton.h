#pragma once
// A CoreBehaviour that must be unique in the loaded scenes, reached through
// CoreBehaviourSingleton<T>::Instance():
//   1. a live cached instance is returned at once;
//   2. else the first live instance of T on an active object of the loaded
//      scenes is cached;
//   3. else a copy of the template "Singletons/<T's simple name>" is made,
//      named after the type and kept across scene loads;
//   4. OnInstanceActivated runs on whatever instance is now cached; null
//      (and no error) when there is none.
// Its creation step (OnAwake) keeps the instance's root object across scene
// loads and caches it; a second live instance throws "<T> is a singleton,
// but more than one instance exists in active scene" from its OnAwake (it is
// logged and the second instance stays, uncached).
//
// Subclasses that override OnAwake call CoreBehaviourSingleton<T>::OnAwake()
// first.
#include <stdexcept>
#include <string>

#include "core/lifecycle/CoreBehaviour.h"
#include "core/singletons/SingletonSupport.h"
#include "core/util/TypeName.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace QEL::Core {

template <typename T>
class CoreBehaviourSingleton : public CoreBehaviour {
public:
    static T* Instance() { return GetInstance(); }

protected:
    static T* GetInstance();
    void OnAwake() override;
    // Called on the instance each time a lookup establishes it.
    virtual void OnInstanceActivated() {}

private:
    static inline Engine::Ref<T> _instance;
    static inline bool s_creating = false;  // the template copy is being made
};

template <typename T>
T* CoreBehaviourSingleton<T>::GetInstance() {
    if (T* cached = _instance.Get()) return cached;

    if (T* found = Engine::FindObjectOfType<T>()) {
        _instance = found;
    } else if (!s_creating) {
        const std::string simpleName = Util::SimpleTypeName<T>();
        if (!Engine::TypeRegistry::Of<T>()) Engine::TypeRegistry::Register<T>(simpleName);
        if (const Engine::GameObject* stored =
                Engine::Resources::LoadTemplate(SingletonSupport::TemplatePath(simpleName))) {
            Engine::GameObject* copy = nullptr;
            {
                SingletonSupport::CreationGuard guard(s_creating);
                copy = Engine::Instantiate(stored);
            }
            if (copy) {
                copy->SetName(simpleName);
                Engine::DontDestroyOnLoad(copy);
                if (T* made = copy->template GetComponent<T>()) _instance = made;
            }
        }
    }
    T* instance = _instance.Get();
    if (instance) static_cast<CoreBehaviourSingleton*>(instance)->OnInstanceActivated();
    return instance;
}

template <typename T>
void CoreBehaviourSingleton<T>::OnAwake() {
    CoreBehaviour::OnAwake();
    if (Engine::FindObjectsOfType<T>().size() >= 2)
        throw std::logic_error(Util::SimpleTypeName<T>() +
                               " is a singleton, but more than one instance exists in active scene");
    Engine::GameObject* root = GetTransform()->GetRoot()->GetGameObject();
    Engine::DontDestroyOnLoad(root);
    GetInstance();
}

}  // namespace QEL::Core
