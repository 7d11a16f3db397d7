#pragma once
// The one designer data asset of its type among the resources, reached
// through SerializedScriptableSingleton<T>::Instance(). The first read loads
// every asset of type T: none is the error "No instance found for type <T>",
// two or more "Singleton multiple instances found of type: ..."; both give
// null and are tried again on the next read. Exactly one is cached.
#include <string>
#include <vector>

#include "core/util/TypeName.h"
#include "engine/base/Log.h"
#include "engine/kernel/DataAsset.h"
#include "engine/kernel/Resources.h"

namespace QEL::Core {

template <typename T>
class SerializedScriptableSingleton : public Engine::DataAsset {
public:
    static T* Instance();

private:
    static inline Engine::Ref<T> s_instance;
};

template <typename T>
T* SerializedScriptableSingleton<T>::Instance() {
    if (T* cached = s_instance.Get()) return cached;
    const std::vector<T*> assets = Engine::Resources::LoadAll<T>("");
    if (assets.empty()) {
        Engine::Log::Error("No instance found for type <" + Util::SimpleTypeName<T>() + ">");
        return nullptr;
    }
    if (assets.size() >= 2) {
        Engine::Log::Error("Singleton multiple instances found of type: " +
                           Util::QualifiedTypeName(typeid(T)));
        return nullptr;
    }
    s_instance = assets.front();
    return assets.front();
}

}  // namespace QEL::Core
