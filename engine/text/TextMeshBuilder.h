#pragma once
// Builds drawable geometry from laid-out characters: two triangles per
// visible character of one atlas page, in character order.
#include <memory>
#include <vector>

#include "engine/text/TextLayout.h"

namespace Engine {
class Mesh;
}

namespace Engine::Typesetting {

// Pages used by visible characters, ascending.
std::vector<int> PagesUsed(const std::vector<CharacterInfo>& characters);
std::shared_ptr<Mesh> BuildPageMesh(const std::vector<CharacterInfo>& characters, int page);

}  // namespace Engine::Typesetting
