#pragma once
// Destroys its own object once lifeTime seconds of scaled game time have
// passed. Designers put it on effect templates.
#include "engine/kernel/Behaviour.h"

namespace TARN::Scripts::Misc {

class AutoDestroyAfterSeconds : public Engine::Behaviour {
public:
    float lifeTime = 1.0f;  // seconds left; counts down each frame

    static void DescribeFields(auto& t) { t.Field("lifeTime", &AutoDestroyAfterSeconds::lifeTime); }

    void Update() override;
};

}  // namespace TARN::Scripts::Misc
