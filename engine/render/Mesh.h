#pragma once
// Triangle geometry on the CPU, uploaded to the GPU on the first draw after
// it changed. Shared between renderers through shared_ptr.
//
// Attribute channels are optional except positions; a channel whose length
// does not match the positions is not drawn (the shader gets its default:
// normal up, uv 0, colour white, no colour region).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Bounds.h"
#include "engine/base/Object.h"

namespace Engine {

// A range of the index list drawn with one material slot.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh : public Object {
public:
    Mesh();
    ~Mesh() override;

    // A cube centred on the origin with edge `size`, 24 vertices with flat normals.
    static std::shared_ptr<Mesh> CreateCube(float size = 1.0f);
    // A square in the XY plane centred on the origin, facing -z (towards a
    // camera that looks along +z at it).
    static std::shared_ptr<Mesh> CreateQuad(float size = 1.0f);

    const std::vector<glm::vec3>& GetVertices() const { return _vertices; }
    const std::vector<glm::vec3>& GetNormals() const { return _normals; }
    const std::vector<glm::vec2>& GetUVs() const { return _uvs; }
    const std::vector<glm::vec4>& GetColors() const { return _colors; }
    // Per vertex: which of the material's region colours tints it
    // (Material::RegionColorNames; 255 = none, use "_Color").
    const std::vector<std::uint8_t>& GetColorRegions() const { return _colorRegions; }
    const std::vector<std::uint32_t>& GetIndices() const { return _indices; }
    const std::vector<SubMesh>& GetSubMeshes() const { return _subMeshes; }

    void SetVertices(std::vector<glm::vec3> v);
    void SetNormals(std::vector<glm::vec3> n);
    void SetUVs(std::vector<glm::vec2> uv);
    void SetColors(std::vector<glm::vec4> c);
    void SetColorRegions(std::vector<std::uint8_t> regions);
    // Triangles, three indices each. Also resets the sub-meshes to one
    // covering all of them.
    void SetIndices(std::vector<std::uint32_t> indices);
    // Ranges beyond the index list are cut to it.
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    void Clear();

    // Smooth normals from the triangles.
    void RecalculateNormals();
    // Bounds of the vertices in mesh space (zero size when empty).
    Bounds GetBounds() const;
    std::size_t GetVertexCount() const { return _vertices.size(); }

    // Draws one sub-mesh (uploading first); index beyond the last draws the
    // last. Only with a live context.
    void DrawSubMesh(std::size_t subMesh);

protected:
    // Skinned meshes add their bone channels to the bound vertex array.
    virtual void UploadExtraChannels() {}
    // Uploads one float channel at a location (disabled when empty).
    void UploadChannel(unsigned location, const void* data, std::size_t bytes, int components, bool integer,
                       unsigned glType);
    void MarkDirty() { _dirty = true; }

private:
    bool EnsureUploaded();
    void FreeGpu();

    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<glm::vec4> _colors;
    std::vector<std::uint8_t> _colorRegions;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;

    std::uint32_t _vao = 0;
    std::vector<std::uint32_t> _buffers;  // one per channel, plus the indices
    std::uint64_t _glGeneration = 0;
    bool _dirty = true;
};

}  // namespace Engine
