/*
 * Turns a sprite and its display settings into the vertices of a UI graphic. The property setters
 * skip a value already held and otherwise mark the graphic dirty instead of building anything
 * themselves. OnPopulateMesh then picks one builder by type, working from the active sprite, the
 * local rectangle and the colour. Pixel sizes become canvas units through GetPixelsPerUnit, which
 * native sizing, layout and slicing share.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {
namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}

// A point of the square [-1, 1]^2's edge in the direction of `angle`
// (radians, counter-clockwise from +x).
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // For a unit vector the larger component is at least about 0.707, so the division never meets
    // zero. At 45 degrees both are 0.707 and the result is the corner (1, 1).
    const float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _overrideSprite) return;
    _overrideSprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(ImageType type) {
    if (type == _type) return;
    _type = type;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    if (preserve == _preserveAspect) return;
    _preserveAspect = preserve;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool fill) {
    if (fill == _fillCenter) return;
    _fillCenter = fill;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    if (method == _fillMethod) return;
    _fillMethod = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 when the amount is already 1 changes
    // nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    if (origin == _fillOrigin) return;
    // Stored as given: linear fills treat only 1 specially, and the radial fill clamps it to 0..3
    // when reading it.
    _fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == _fillClockwise) return;
    _fillClockwise = clockwise;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The floor keeps PopulateSliced from dividing the borders by zero or a negative number.
    m = std::max(m, 0.01f);
    if (m == _pixelsPerUnitMultiplier) return;
    _pixelsPerUnitMultiplier = m;
    SetAllDirty();
}

std::shared_ptr<Sprite> Image::ReadSprite(const Json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw FieldError("sprite: expected a sprite reference (atlas/name) or null");
    return Sprite::Load(j.get<std::string>());
}

Json Image::WriteSprite(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite || sprite->GetReference().empty()) return nullptr;
    return sprite->GetReference();
}

std::shared_ptr<Texture> Image::GetMainTexture() const {
    auto sprite = GetActiveSprite();
    return sprite ? sprite->texture : nullptr;
}

float Image::GetPixelsPerUnit() const {
    auto sprite = GetActiveSprite();
    float reference = 100.0f;
    if (Canvas* canvas = GetCanvas()) reference = canvas->referencePixelsPerUnit;
    const float spritePPU = sprite ? sprite->pixelsPerUnit : 100.0f;
    // A divisor for pixel sizes: a sprite of 200 pixels per unit on a canvas with reference 100
    // gives 2, so 64 pixels take 32 canvas units.
    return spritePPU / reference;
}

void Image::SetNativeSize() {
    auto sprite = GetActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) return;
    const float ppu = GetPixelsPerUnit();
    // With both anchors on one point the parent adds nothing to the size, so the size delta below
    // is the whole size.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(sprite->rect.size() / ppu);
    SetAllDirty();
}

float Image::minWidth() const {
    auto s = GetActiveSprite();
    return _type == ImageType::Sliced && s ? (s->border.x + s->border.z) / GetPixelsPerUnit() : 0.0f;
}
float Image::minHeight() const {
    auto s = GetActiveSprite();
    return _type == ImageType::Sliced && s ? (s->border.y + s->border.w) / GetPixelsPerUnit() : 0.0f;
}
float Image::preferredWidth() const {
    auto s = GetActiveSprite();
    return s ? s->rect.width / GetPixelsPerUnit() : 0.0f;
}
float Image::preferredHeight() const {
    auto s = GetActiveSprite();
    return s ? s->rect.height / GetPixelsPerUnit() : 0.0f;
}

Rect Image::GetDrawingRect(const Sprite* sprite) const {
    Rect r = GetLocalRect();
    if (!_preserveAspect || !sprite || sprite->rect.height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = sprite->rect.width / sprite->rect.height;
    const float rectRatio = r.width / r.height;
    const glm::vec2 pivot = GetRectTransform() ? GetRectTransform()->GetPivot() : glm::vec2(0.5f);
    // Fitted inside, shrinking about the pivot.
    if (rectRatio > spriteRatio) {
        const float w = r.height * spriteRatio;
        // A 200 by 100 rectangle with a square sprite becomes 100 wide; at pivot 0.5 its x moves
        // from -100 to -50, so the pivot stays at local 0.
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    auto sprite = GetActiveSprite();
    switch (_type) {
        case ImageType::Sliced:
            if (sprite && sprite->HasBorder()) {
                PopulateSliced(mesh, *sprite);
                return;
            }
            // Without borders there is nothing to slice, so the plain quad is used, which does
            // follow preserveAspect.
            PopulateSimple(mesh, sprite.get());
            return;
        case ImageType::Filled:
            PopulateFilled(mesh, sprite.get());
            return;
        case ImageType::Simple:
        default:
            PopulateSimple(mesh, sprite.get());
            return;
    }
}

void Image::PopulateSimple(VertexHelper& mesh, const Sprite* sprite) {
    const Rect r = GetDrawingRect(sprite);
    const glm::vec4 uv = sprite ? sprite->GetOuterUV() : glm::vec4(0, 0, 1, 1);
    mesh.AddRectQuad(r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, GetColor());
}

void Image::PopulateSliced(VertexHelper& mesh, const Sprite& sprite) {
    // The full rectangle, not GetDrawingRect: preserveAspect has no effect on a sliced sprite.
    const Rect r = GetLocalRect();
    const glm::vec4 outer = sprite.GetOuterUV();
    const glm::vec4 inner = sprite.GetInnerUV();
    // Borders in canvas units; shrunk together when they do not fit.
    glm::vec4 border = sprite.border / (GetPixelsPerUnit() * _pixelsPerUnitMultiplier);
    // Components 0 and 2 are the left and right borders, 1 and 3 the bottom and top. Borders of 30
    // and 30 in a width of 40 scale by 2/3 to 20 each, which leaves the middle column no width.
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = border[axis] + border[axis + 2];
        const float size = axis == 0 ? r.width : r.height;
        if (sum > size && sum > 0.0f) {
            const float k = size / sum;
            border[axis] *= k;
            border[axis + 2] *= k;
        }
    }
    const float xs[4] = {r.x, r.x + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.y, r.y + border.y, r.yMax() - border.w, r.yMax()};
    // These stay at the sprite's own border lines even when the borders shrink, so corners are
    // squeezed rather than cropped.
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!_fillCenter && x == 1 && y == 1) continue;
            // Drops cells with no area, such as the side of a zero border or a middle used up by
            // the borders.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddRectQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, GetColor());
        }
    }
}

void Image::PopulateFilled(VertexHelper& mesh, const Sprite* sprite) {
    // An empty fill draws nothing, and leaving here also keeps sweep from being zero where it is
    // divided by.
    if (_fillAmount <= 0.0f) return;
    const Rect r = GetDrawingRect(sprite);
    const glm::vec4 uv = sprite ? sprite->GetOuterUV() : glm::vec4(0, 0, 1, 1);
    const glm::vec2 uvLo(uv.x, uv.y), uvHi(uv.z, uv.w);
    // Maps a point of the unit square (0..1 over the rectangle) to a vertex.
    auto vertex = [&](glm::vec2 t) {
        // Position and texture coordinate use the same t, so a partial fill crops the sprite
        // instead of squeezing it.
        return UIVertex{glm::vec3(Lerp(r.min(), r.max(), t), 0.0f), Lerp(uvLo, uvHi, t), GetColor()};
    };
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 lo(0.0f), hi(1.0f);
        if (_fillOrigin == 1)
            lo[axis] = 1.0f - _fillAmount;
        else
            hi[axis] = _fillAmount;
        const UIVertex quad[4] = {vertex({lo.x, lo.y}), vertex({lo.x, hi.y}), vertex({hi.x, hi.y}),
                                  vertex({hi.x, lo.y})};
        mesh.AddQuad(quad);
        return;
    }
    // Radial360: a fan from the centre over the edge of the square the
    // rectangle is mapped from, so an eighth of the fill reaches a corner.
    constexpr float kPi = std::numbers::pi_v<float>;
    const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
    const float start = starts[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = _fillAmount * 2.0f * kPi * (_fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    // The square's corners lie at odd multiples of 45 degrees.
    for (int k = -8; k <= 8; ++k) {
        const float corner = kPi / 4 + k * kPi / 2;
        // Dividing by the signed sweep makes this run from 0 to 1 in either direction. The margins
        // leave out a corner that falls on an end, which is added separately. Clockwise from the
        // bottom at 0.25, start and sweep are both -90 degrees, so the corner at -135 gives 0.5
        // and is kept.
        const float along = (corner - start) / sweep;  // 0..1 inside the sweep
        if (along > 1e-5f && along < 1.0f - 1e-5f) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    // Corners were found in rising angle, which is backwards for a clockwise sweep. The first and
    // last entries stay put as the ends of the fan.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    const int centre = mesh.CurrentVertCount();
    mesh.AddVert(vertex({0.5f, 0.5f}));
    for (float a : angles) mesh.AddVert(vertex(SquareEdge(a) * 0.5f + glm::vec2(0.5f)));
    // Neighbouring rim points share a triangle with the centre: the three angles -90, -135 and
    // -180 give two triangles.
    for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) mesh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace Engine::UI
