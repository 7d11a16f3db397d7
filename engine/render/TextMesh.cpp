/*
 * Turns a string into a mesh of coloured quads, built only when somebody asks to draw it. The
 * setters store a value and mark the mesh stale; GetDrawMesh calls Rebuild when the mesh is stale
 * or missing and otherwise hands back the one it has. Rebuild works from a filtered copy of the
 * text, lets the font lay it out in its own units, then shifts, scales and flips the result into
 * the object's space.
 */
#include "engine/render/TextMesh.h"

#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wchar-subscripts"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {
constexpr float kFontLineHeight = 12.0f;  // the font's own units per line

// The font indexes a table by character; anything outside printable ASCII
// would read past it.
std::string Printable(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c != '\n' && (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)) c = '?';
    return out;
}
}  // namespace

void TextMesh::Awake() {
    // Fills in a material only when none is set, so one assigned before Awake is kept.
    if (GetSharedMaterials().empty()) SetSharedMaterial(std::make_shared<Material>("Unlit"));
}

void TextMesh::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void TextMesh::SetColor(Color color) {
    _color = color;
    _dirty = true;
}

void TextMesh::SetLineHeight(float height) {
    _lineHeight = height;
    _dirty = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    _anchor = anchor;
    _dirty = true;
}

std::shared_ptr<Mesh> TextMesh::GetDrawMesh() const {
    if (_dirty || !_mesh) Rebuild();
    return _mesh;
}

void TextMesh::Rebuild() const {
    // The mesh object is kept across rebuilds and refilled, so pointers handed out by GetDrawMesh
    // show the new text too.
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    // Cleared ahead of the early return below, so empty text is not rebuilt on each draw.
    _dirty = false;
    // A NUL inside the text becomes '?' here, so the font, which stops at the first NUL, still
    // sees the whole string.
    std::string text = Printable(_text);
    if (text.empty()) {
        _mesh->Clear();
        return;
    }
    // 270 bytes per character is the font's own sizing advice; segments are
    // 16-byte vertices, four per quad.
    std::vector<char> buffer(text.size() * 270 + 64);
    const int quads =
        stb_easy_font_print(0, 0, text.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
    const float width = static_cast<float>(stb_easy_font_width(text.data()));
    const float height = static_cast<float>(stb_easy_font_height(text.data()));
    const float scale = _lineHeight / kFontLineHeight;
    // The shift is in font units, before scaling: at line height 1 the scale is 1/12, and centred
    // text 60 units wide moves by -30 and spans x from -2.5 to 2.5.
    const float offsetX = _anchor == TextAnchor::MiddleCenter ? -width * 0.5f : 0.0f;
    const float offsetY = _anchor == TextAnchor::MiddleCenter ? -height * 0.5f : 0.0f;

    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(static_cast<std::size_t>(quads) * 4);
    for (int q = 0; q < quads; ++q) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            const float* v =
                reinterpret_cast<const float*>(&buffer[(static_cast<std::size_t>(q) * 4 + k) * 16]);
            // The font's y grows downwards; ours up.
            vertices.emplace_back((v[0] + offsetX) * scale, -(v[1] + offsetY) * scale, 0.0f);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const glm::vec4 color(_color.r, _color.g, _color.b, _color.a);
    const std::size_t count = vertices.size();
    _mesh->Clear();
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetColors(std::vector<glm::vec4>(count, color));
    _mesh->SetNormals(std::vector<glm::vec3>(count, glm::vec3(0, 0, -1)));
    _mesh->SetIndices(std::move(indices));
}

}  // namespace Engine
