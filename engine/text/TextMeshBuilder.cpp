/*
 * Turns laid-out characters into meshes, one per atlas page, since a mesh is drawn with a single
 * page texture. Callers get the pages from PagesUsed and pass each to BuildPageMesh; both skip
 * invisible characters.
 */
#include "engine/text/TextMeshBuilder.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace Engine::Typesetting {

std::vector<int> PagesUsed(const std::vector<CharacterInfo>& characters) {
    std::vector<int> pages;
    for (const auto& c : characters)
        if (c.visible && std::find(pages.begin(), pages.end(), c.page) == pages.end())
            pages.push_back(c.page);
    std::sort(pages.begin(), pages.end());
    return pages;
}

std::shared_ptr<Mesh> BuildPageMesh(const std::vector<CharacterInfo>& characters, int page) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    for (const auto& c : characters) {
        if (!c.visible || c.page != page) continue;
        // Taken before the four corners are added, so it is the index of this quad's first vertex.
        // The second quad starts at 4 and gets the indices 4, 5, 6, 6, 7, 4.
        const auto start = static_cast<std::uint32_t>(positions.size());
        for (const auto& v : c.vertices) {
            positions.push_back(v.position);
            uvs.push_back(v.uv);
            colors.emplace_back(v.color.r, v.color.g, v.color.b, v.color.a);
        }
        for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(start + k);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

}  // namespace Engine::Typesetting
