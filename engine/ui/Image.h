#pragma once
// A graphic that shows a sprite (or a plain coloured rectangle without one).
//
// - Simple: the sprite stretched over the rectangle (or fitted inside it,
//   about the pivot, with preserveAspect).
// - Sliced: nine-slice; the sprite's borders keep their size (scaled by the
//   canvas's reference pixels per unit over the sprite's, and divided by
//   pixelsPerUnitMultiplier) while the middle stretches. Borders that do not
//   fit shrink in proportion. fillCenter false leaves the middle out.
// - Filled: only fillAmount (0..1) of the sprite shows: Horizontal from the
//   left (origin 0) or right (1), Vertical from the bottom (0) or top (1),
//   Radial360 round the centre starting at the bottom (0), right (1), top
//   (2) or left (3), clockwise or not.
//
// overrideSprite, when set, is drawn instead of sprite (controls' pressed
// looks); SetNativeSize sizes the rectangle to the sprite's pixels.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine::UI {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::ImageType> {
    static const std::vector<std::pair<UI::ImageType, std::string_view>>& Get() {
        static const std::vector<std::pair<UI::ImageType, std::string_view>> names = {
            {UI::ImageType::Simple, "Simple"}, {UI::ImageType::Sliced, "Sliced"}, {UI::ImageType::Filled, "Filled"}};
        return names;
    }
};
template <>
struct EnumNames<UI::FillMethod> {
    static const std::vector<std::pair<UI::FillMethod, std::string_view>>& Get() {
        static const std::vector<std::pair<UI::FillMethod, std::string_view>> names = {
            {UI::FillMethod::Horizontal, "Horizontal"},
            {UI::FillMethod::Vertical, "Vertical"},
            {UI::FillMethod::Radial360, "Radial360"}};
        return names;
    }
};
}  // namespace Engine

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The override when set, else the sprite.
    std::shared_ptr<Sprite> GetActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType GetType() const { return _type; }
    void SetType(ImageType type);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float m);

    // Canvas units per sprite pixel.
    float GetPixelsPerUnit() const;
    // Sizes the rectangle to the active sprite's size in canvas units.
    void SetNativeSize();

    std::shared_ptr<Texture> GetMainTexture() const override;

    // The sprite's size as preferred size (sliced: its borders as minimum).
    float minWidth() const override;
    float minHeight() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    static void DescribeFields(auto& t) {
        Graphic::DescribeFields(t);
        t.Custom(
             "sprite", [](Image& i, const Json& j, ReadContext&) { i.SetSprite(ReadSprite(j)); },
             [](const Image& i, WriteContext&) { return WriteSprite(i._sprite); })
            .Custom(
                "type", [](Image& i, const Json& j, ReadContext& c) { FieldCodec<ImageType>::Read(j, i._type, c); i.SetVerticesDirty(); },
                [](const Image& i, WriteContext& c) { return FieldCodec<ImageType>::Write(i._type, c); })
            .Custom(
                "preserveAspect", [](Image& i, const Json& j, ReadContext& c) { FieldCodec<bool>::Read(j, i._preserveAspect, c); i.SetVerticesDirty(); },
                [](const Image& i, WriteContext& c) { return FieldCodec<bool>::Write(i._preserveAspect, c); })
            .Custom(
                "fillCenter", [](Image& i, const Json& j, ReadContext& c) { FieldCodec<bool>::Read(j, i._fillCenter, c); i.SetVerticesDirty(); },
                [](const Image& i, WriteContext& c) { return FieldCodec<bool>::Write(i._fillCenter, c); })
            .Custom(
                "fillMethod", [](Image& i, const Json& j, ReadContext& c) { FieldCodec<FillMethod>::Read(j, i._fillMethod, c); i.SetVerticesDirty(); },
                [](const Image& i, WriteContext& c) { return FieldCodec<FillMethod>::Write(i._fillMethod, c); })
            .Custom(
                "fillAmount", [](Image& i, const Json& j, ReadContext& c) { float v = i._fillAmount; FieldCodec<float>::Read(j, v, c); i.SetFillAmount(v); },
                [](const Image& i, WriteContext& c) { return FieldCodec<float>::Write(i._fillAmount, c); })
            .Custom(
                "fillOrigin", [](Image& i, const Json& j, ReadContext& c) { FieldCodec<int>::Read(j, i._fillOrigin, c); i.SetVerticesDirty(); },
                [](const Image& i, WriteContext& c) { return FieldCodec<int>::Write(i._fillOrigin, c); })
            .Custom(
                "fillClockwise", [](Image& i, const Json& j, ReadContext& c) { FieldCodec<bool>::Read(j, i._fillClockwise, c); i.SetVerticesDirty(); },
                [](const Image& i, WriteContext& c) { return FieldCodec<bool>::Write(i._fillClockwise, c); })
            .Custom(
                "pixelsPerUnitMultiplier",
                [](Image& i, const Json& j, ReadContext& c) { float v = i._pixelsPerUnitMultiplier; FieldCodec<float>::Read(j, v, c); i.SetPixelsPerUnitMultiplier(v); },
                [](const Image& i, WriteContext& c) { return FieldCodec<float>::Write(i._pixelsPerUnitMultiplier, c); });
    }

    // A sprite field: a reference string for Sprite::Load, or null.
    static std::shared_ptr<Sprite> ReadSprite(const Json& j);
    static Json WriteSprite(const std::shared_ptr<Sprite>& sprite);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void PopulateSimple(VertexHelper& mesh, const Sprite* sprite);
    void PopulateSliced(VertexHelper& mesh, const Sprite& sprite);
    void PopulateFilled(VertexHelper& mesh, const Sprite* sprite);
    // The rectangle to draw into (fitted to the sprite with preserveAspect).
    Rect GetDrawingRect(const Sprite* sprite) const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine::UI
