#pragma once
// Makes the objects of an asset bundle draw with the shaders of the running
// build. Our materials name their shader and the renderer looks the name up
// each time it draws, so every material below the component (inactive
// objects too) is already bound to the build's shader of that name; what is
// left is to report a material whose shader the build lacks (it draws with
// Standard).
// Runs on the component's first frame and again on every onFixRequest (the
// developer console's shader reload). Main thread only.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::Bundles {

class BundledRendererFixer : public Engine::Behaviour {
public:
    // Raise with RequestFix; every live fixer runs RunFix.
    static inline std::vector<std::function<void()>> onFixRequest;
    static void RequestFix();

    // Returns how many materials name a shader the build lacks.
    std::size_t RunFix();

    void Start() override;
    void OnDestroy() override;

private:
    std::size_t _listenerIndex = static_cast<std::size_t>(-1);
};

}  // namespace TARN::Bundles
