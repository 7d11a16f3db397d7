/*
 * Holds mesh data as separate CPU arrays and copies them to GL lazily, at draw time. The data
 * setters replace an array and mark the mesh dirty; DrawSubMesh calls EnsureUploaded, which
 * rebuilds the vertex array object and its buffers if the mesh is dirty or its context has gone.
 * The CPU arrays stay as the source, so a mesh can be uploaded again into a new context. Set
 * indices before submeshes, since SetIndices resets the submesh list.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

#include "engine/render/GraphicsContext.h"
#include "engine/render/VertexLayout.h"

namespace Engine {

Mesh::Mesh() {
    SetName("Mesh");
}
Mesh::~Mesh() {
    FreeGpu();
}

std::shared_ptr<Mesh> Mesh::CreateCube(float size) {
    const float h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // couldn't keep separate flat normals.
    for (const glm::vec3& normal : normals) {
        // Two axes spanning the face.
        glm::vec3 a = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // Taking b as normal x a makes a x b equal the normal, so the triangles below wind the
        // same way on all six faces.
        glm::vec3 b = glm::cross(normal, a);
        const auto base = static_cast<std::uint32_t>(v.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& c : corners) {
            // The normal, a and b are perpendicular unit axes, so scaling their sum by h lands on
            // a cube corner: with size 2, face +x and c = (-1, 1) this is (1, -1, 1).
            v.push_back((normal + a * c.x + b * c.y) * h);
            n.push_back(normal);
            uv.push_back((c + 1.0f) * 0.5f);
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetIndices(std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateQuad(float size) {
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Quad");
    mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
    _vertices = std::move(v);
    _dirty = true;
}
void Mesh::SetNormals(std::vector<glm::vec3> n) {
    _normals = std::move(n);
    _dirty = true;
}
void Mesh::SetUVs(std::vector<glm::vec2> uv) {
    _uvs = std::move(uv);
    _dirty = true;
}
void Mesh::SetColors(std::vector<glm::vec4> c) {
    _colors = std::move(c);
    _dirty = true;
}
void Mesh::SetColorRegions(std::vector<std::uint8_t> regions) {
    _colorRegions = std::move(regions);
    _dirty = true;
}
void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
    _indices = std::move(indices);
    // Drops an incomplete last triangle: 8 indices become 6.
    _indices.resize(_indices.size() / 3 * 3);
    // Old ranges may not fit the new indices, so one submesh covers them all.
    _subMeshes = {SubMesh{0, static_cast<std::uint32_t>(_indices.size())}};
    _dirty = true;
}
void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    const auto total = static_cast<std::uint32_t>(_indices.size());
    for (SubMesh& s : subMeshes) {
        // The start is clamped first so that the subtraction can't wrap below zero. With 36
        // indices, start 30 and count 12 become 30 and 6; start 40 becomes an empty range at 36.
        s.indexStart = std::min(s.indexStart, total);
        s.indexCount = std::min(s.indexCount, total - s.indexStart);
    }
    // Ranges are read at draw time and aren't in any GL buffer, so the mesh needn't be marked
    // dirty.
    _subMeshes = std::move(subMeshes);
}
void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _colorRegions.clear();
    _indices.clear();
    _subMeshes.clear();
    _dirty = true;
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(_vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const std::uint32_t a = _indices[i], b = _indices[i + 1], c = _indices[i + 2];
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
        // Area-weighted: the unnormalised cross product.
        const glm::vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    // Vertices that no valid triangle uses, or whose faces cancel out, have no direction to
    // normalise and point straight up.
    for (glm::vec3& v : n) v = glm::length(v) > 1e-12f ? glm::normalize(v) : glm::vec3(0, 1, 0);
    SetNormals(std::move(n));
}

Bounds Mesh::GetBounds() const {
    if (_vertices.empty()) return {};
    glm::vec3 lo = _vertices[0], hi = _vertices[0];
    for (const glm::vec3& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds::FromMinMax(lo, hi);
}

void Mesh::UploadChannel(unsigned location, const void* data, std::size_t bytes, int components, bool integer,
                         unsigned glType) {
    // Zero bytes means the mesh lacks the channel: with its array off, the attribute reads the
    // constant set in DrawSubMesh.
    if (bytes == 0) {
        glDisableVertexAttribArray(location);
        return;
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    _buffers.push_back(buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    glEnableVertexAttribArray(location);
    if (integer)
        glVertexAttribIPointer(location, components, glType, 0, nullptr);
    else
        glVertexAttribPointer(location, components, glType, GL_FALSE, 0, nullptr);
}

bool Mesh::EnsureUploaded() {
    if (!GraphicsContext::IsLive(GraphicsContext::Current())) return false;
    if (!GraphicsContext::IsLive(_glGeneration)) {
        _vao = 0;  // names of a context that is gone
        _buffers.clear();
        _dirty = true;
    }
    if (!_dirty && _vao != 0) return true;
    FreeGpu();
    glGenVertexArrays(1, &_vao);
    _glGeneration = GraphicsContext::Current();
    glBindVertexArray(_vao);
    const std::size_t count = _vertices.size();
    // An optional channel whose length differs from the vertex count is left out, since a short
    // one would be read past its end.
    auto fits = [count](std::size_t n) { return n == count; };
    UploadChannel(VertexLayout::kPosition, _vertices.data(), _vertices.size() * sizeof(glm::vec3), 3, false,
                  GL_FLOAT);
    UploadChannel(VertexLayout::kNormal, _normals.data(),
                  fits(_normals.size()) ? count * sizeof(glm::vec3) : 0, 3, false, GL_FLOAT);
    UploadChannel(VertexLayout::kUV, _uvs.data(), fits(_uvs.size()) ? count * sizeof(glm::vec2) : 0, 2, false,
                  GL_FLOAT);
    UploadChannel(VertexLayout::kColor, _colors.data(), fits(_colors.size()) ? count * sizeof(glm::vec4) : 0,
                  4, false, GL_FLOAT);
    UploadChannel(VertexLayout::kColorRegion, _colorRegions.data(), fits(_colorRegions.size()) ? count : 0, 1,
                  true, GL_UNSIGNED_BYTE);
    glDisableVertexAttribArray(VertexLayout::kBoneIndices);
    glDisableVertexAttribArray(VertexLayout::kBoneWeights);
    UploadExtraChannels();

    // Indices that point past the vertices would read outside the buffers.
    std::vector<std::uint32_t> safe(_indices);
    for (std::uint32_t& i : safe)
        if (i >= count) i = 0;
    GLuint ebo = 0;
    glGenBuffers(1, &ebo);
    _buffers.push_back(ebo);
    // This binding is stored in the vertex array object, so it must be made while _vao is bound;
    // drawing then needs only _vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(safe.size() * sizeof(std::uint32_t)),
                 safe.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _dirty = false;
    return true;
}

void Mesh::DrawSubMesh(std::size_t subMesh) {
    if (_vertices.empty() || _subMeshes.empty() || !EnsureUploaded()) return;
    // An index past the last submesh draws the last one; the check above keeps size() - 1 from
    // wrapping.
    const SubMesh& s = _subMeshes[std::min(subMesh, _subMeshes.size() - 1)];
    if (s.indexCount == 0) return;
    // Defaults of the channels this mesh lacks (generic attribute values are
    // context state, so set them for every draw).
    glVertexAttrib3f(VertexLayout::kNormal, 0, 1, 0);
    glVertexAttrib2f(VertexLayout::kUV, 0, 0);
    glVertexAttrib4f(VertexLayout::kColor, 1, 1, 1, 1);
    glVertexAttribI1ui(VertexLayout::kColorRegion, VertexLayout::kNoRegion);
    glVertexAttribI4ui(VertexLayout::kBoneIndices, 0, 0, 0, 0);
    glVertexAttrib4f(VertexLayout::kBoneWeights, 0, 0, 0, 0);
    glBindVertexArray(_vao);
    // With an element buffer bound, the last argument is a byte offset: indexStart 6 gives 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(s.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(s.indexStart) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

void Mesh::FreeGpu() {
    // Outside the generation that made them the names are just dropped, so a mesh may be destroyed
    // after its context has ended.
    if (GraphicsContext::IsLive(_glGeneration)) {
        if (!_buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(_buffers.size()), _buffers.data());
        if (_vao) glDeleteVertexArrays(1, &_vao);
    }
    _buffers.clear();
    _vao = 0;
}

}  // namespace Engine
