#pragma once
// The arena's light rig: at its first frame it turns to the designer's
// rotation, so one rig template serves arenas lit from different sides.
#include <glm/gtc/quaternion.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/kernel/FieldTable.h"

namespace TARN::Arenas {

class ArenaLightRig : public QEL::Core::CoreBehaviour {
public:
    static void DescribeFields(auto& t) {
        QEL::Core::CoreBehaviour::DescribeFields(t);
        t.Field("_targetRotation", &ArenaLightRig::_targetRotation);
    }

protected:
    void OnStart() override;

private:
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};  // designer-set local rotation
};

}  // namespace TARN::Arenas
