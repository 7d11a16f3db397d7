#pragma once
// Base of everything the canvases draw: images, raw images, texts.
//
// What the rest of the toolkit can rely on:
// - A graphic draws its mesh (OnPopulateMesh, then every IMeshModifier on its
//   object in component order) in local rectangle space; the canvas pass
//   moves it to window pixels through the object's Transform, multiplies the
//   vertex colours by GetColor() * tint * the inherited CanvasGroup alpha, and
//   batches it with its neighbours in hierarchy order when they share the
//   material, the texture, the stencil level and the clip rectangle.
// - The mesh is rebuilt only after SetVerticesDirty() (colour, sprite, fill,
//   text changes call it) or a change of the rectangle (size or pivot); moving,
//   rotating, scaling or fading a graphic never rebuilds it.
// - An IMaterialModifier (UIBatch.h) on the object may change the draw state
//   (stencil, colour writes) and add a pop draw after the children.
// - SetLayoutDirty() tells the layout system (through SetLayoutDirtyHandler)
//   that the graphic's preferred size changed.
// - Raycast(screenPoint, camera) answers whether a pointer there hits this
//   graphic: raycastTarget, active and enabled, inside the rectangle, every
//   ICanvasRaycastFilter on the object and its ancestors up to the root
//   canvas agrees (masks, RectMask2D and CanvasGroup blocksRaycasts are such
//   filters), and it is not clipped away. UIRaycaster.h orders all hits.
// - Screen points are window pixels from the bottom left (GL's and the
//   camera's convention); convert SDL's top-left y with height - 1 - y.
// - GetCanvas() is the nearest Canvas at or above the object.
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/kernel/Color.h"
#include "engine/kernel/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
class Camera;
class Material;
class Texture;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

// Lets a component on a graphic's object or on an ancestor veto a pointer.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // screenPoint: window pixels from the bottom left; eventCamera: the
    // canvas's camera, null for an overlay canvas.
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, Camera* eventCamera) = 0;
    // Masks and rectangular clips answer true: graphics that are not
    // maskable ignore them.
    virtual bool IsMaskFilter() const { return false; }
};

// Changes the mesh of the graphic on the same object after it is filled.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

// Who is told that an element's preferred size changed (the layout system
// sets it; null: nobody listens).
using LayoutDirtyHandler = std::function<void(RectTransform*)>;
void SetLayoutDirtyHandler(LayoutDirtyHandler handler);
void MarkLayoutDirty(RectTransform* rect);

class Graphic : public UIBehaviour {
public:
    // The material every graphic without its own draws with ("UI/Default":
    // texture times vertex colour, alpha blended).
    static std::shared_ptr<Material> GetDefaultMaterial();

    Color GetColor() const { return _color; }
    void SetColor(Color c);
    // The material set on this graphic (null: the default one).
    std::shared_ptr<Material> GetMaterialOverride() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    // What it draws with: its own material or the default one.
    std::shared_ptr<Material> GetMaterial() const;
    // The texture bound as "_MainTex" (null: white).
    virtual std::shared_ptr<Texture> GetMainTexture() const { return nullptr; }

    bool raycastTarget = true;
    // False: masks and rectangular clips above it leave it alone.
    bool maskable = true;

    // A colour multiplied in at draw time, without rebuilding the mesh: the
    // controls' state colours and fades use it.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Fades the tint to target over duration seconds (scaled time unless
    // ignoreTimeScale); useAlpha false keeps the current tint alpha.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetVerticesDirty() { _verticesDirty = true; }
    void SetLayoutDirty();
    void SetMaterialDirty() { ++_materialVersion; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
        SetMaterialDirty();
    }
    std::uint64_t GetMaterialVersion() const { return _materialVersion; }

    // The local-space mesh, rebuilt first when dirty.
    const VertexHelper& GetMesh();

    Canvas* GetCanvas() const;
    // The rectangle in local space (a graphic without a RectTransform has
    // an empty one).
    Rect GetLocalRect() const;

    virtual bool Raycast(glm::vec2 screenPoint, Camera* eventCamera);

    // The nearest CanvasGroups' alpha product (1 without any).
    float GetInheritedAlpha() const;

    // Advances every running cross-fade (the canvas pass calls it).
    static void AdvanceFades(float scaledDelta, float unscaledDelta);

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

    static void DescribeFields(auto& t) {
        t.Custom(
             "color", [](Graphic& g, const Json& j, ReadContext& c) { FieldCodec<Color>::Read(j, g._color, c); g.SetVerticesDirty(); },
             [](const Graphic& g, WriteContext& c) { return FieldCodec<Color>::Write(g._color, c); })
            .Field("raycastTarget", &Graphic::raycastTarget)
            .Field("maskable", &Graphic::maskable)
            .Custom(
                "material", [](Graphic& g, const Json& j, ReadContext& c) { g.ReadMaterialField(j); },
                [](const Graphic& g, WriteContext& c) { return g.WriteMaterialField(); });
    }

protected:
    // Fills the mesh; the base draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
private:
    // A material field names a shader ("UI/Default", or any registered one);
    // null keeps the default.
    void ReadMaterialField(const Json& j);
    Json WriteMaterialField() const;
    void AdvanceFade(float scaledDelta, float unscaledDelta);

    Color _color = Color::white();
    std::shared_ptr<Material> _material;
    Color _tint = Color::white();
    VertexHelper _mesh;
    Rect _builtRect;  // the rectangle the mesh was filled for
    bool _verticesDirty = true;
    std::uint64_t _materialVersion = 0;

    struct Fade {
        Color from, to;
        float duration = 0, elapsed = 0;
        bool ignoreTimeScale = false;
        bool active = false;
    } _fade;
};

}  // namespace Engine::UI
