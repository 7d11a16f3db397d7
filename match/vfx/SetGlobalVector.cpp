/*
 * Re-sends the position on every update, moved or not, so shaders can follow a moving object.
 */
#include "match/vfx/SetGlobalVector.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/Shader.h"

namespace TARN::Scripts::Misc {

void SetGlobalVector::Update() {
    if (keyword.empty()) return;
    Engine::Shader::SetGlobalVector(keyword, glm::vec4(GetTransform()->GetPosition(), 0.0f));
}

}  // namespace TARN::Scripts::Misc
