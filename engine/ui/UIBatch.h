#pragma once
// Turning canvases into draw batches, on the CPU only (no GL here, so it can
// be measured and tested headless).
//
// Each drawing layer (Canvas::SortedLayers) is walked depth first in sibling
// order, which is the draw order. Every visible graphic adds its mesh moved
// to target pixels, with its colour, tint and inherited alpha multiplied in.
// Graphics that share material, texture, stencil state and clip rectangle
// become one command wherever nothing of another kind overlaps them in
// between (a list's icons batch across its rows' texts); overlapping
// graphics always keep the hierarchy's order. Masks add a stencil push
// before their children and a pop after them, and nothing is reordered
// across those; RectMask2D narrows the clip rectangle (and graphics wholly
// outside it are left out).
//
// Stencil levels count up: a mask inside n masks draws where the stencil
// equals n and increments it, its children draw where it equals n + 1, and
// its pop draws the mask shape again decrementing it.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;

enum class StencilOp : std::uint8_t {
    Off,   // no stencil test
    Test,  // draw where the stencil equals ref
    Push,  // draw where it equals ref, incrementing it
    Pop,   // where it equals ref, decrement it
    Invert,  // where it equals ref, invert its bits (cut-outs of a mask)
};

struct UIDrawState {
    Material* material = nullptr;
    Texture* texture = nullptr;  // null: white
    StencilOp stencil = StencilOp::Off;
    int stencilRef = 0;
    bool colorWrite = true;
    bool clip = false;
    Rect clipRect;  // target pixels, when clip

    friend bool operator==(const UIDrawState&, const UIDrawState&) = default;
};

// Lets a component on a graphic's object change how the graphic is drawn
// (a spotlight's inverse cut-out): its draw state, and optionally a second
// draw of the same shape after the graphic's children (a pop). stencilDepth
// is the number of stencil masks around the graphic. The builder never
// merges a modified draw with its neighbours.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual void ModifyDrawState(UIDrawState& state, int stencilDepth) = 0;
    // True (with `pop` filled) to draw the shape again after the children.
    virtual bool GetPopState(UIDrawState& pop, int stencilDepth) { return false; }
};

struct UIDrawCommand {
    UIDrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// One drawing layer: a root canvas or a nested one that overrides sorting.
struct UILayerBatch {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;               // null: overlay
    RenderTexture* target = nullptr;        // null: the window
    glm::ivec2 targetSize{0};
    std::uint32_t firstCommand = 0;
    std::uint32_t commandCount = 0;
};

struct UIDrawList {
    std::vector<UIVertex> vertices;  // target pixels
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;
    std::vector<UILayerBatch> layers;
    // Keeps the materials and textures of the commands alive until drawn.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Texture>> textures;
    int graphics = 0;  // graphics that added a mesh
    int culled = 0;    // left out wholly outside their clip rectangle

    void Clear();
};

class UIBatchBuilder {
public:
    // Refreshes every rectangle under the layers and fills `out` (cleared first).
    static void Build(const std::vector<Canvas*>& layers, UIDrawList& out);
};

}  // namespace Engine::UI
