#pragma once
// The shaders every build has. Region colours of the Standard shader (in the
// order of Material::RegionColorNames) tint vertices by their colour region,
// so one material colours a whole character; the "_GAN" pattern is laid over
// the "_TopPrimary" region by its alpha.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Shader.h"

namespace Engine::BuiltinShaders {

// Vertex inputs, the renderer's matrices and tarn_ModelMatrix() (which
// applies skinning in the SKINNED variant); put before every vertex source.
const std::string& VertexPrelude();
const std::vector<std::pair<std::string, ShaderDefinition>>& Definitions();

}  // namespace Engine::BuiltinShaders
