#pragma once
// A sprite: a rectangle of a texture with nine-slice borders and a pixel
// density, what images draw.
//
// Sprites come in atlases packaged under content/: an atlas is a JSON
// descriptor next to its PNG,
//   {"texture": "Common.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "Panel", "rect": {"x": 0, "y": 0, "width": 64, "height": 64},
//                 "border": {"left": 16, "bottom": 16, "right": 16, "top": 16}}]}
// with rectangles in pixels from the top left of the PNG (as image tools
// show them). A sprite is named by its atlas's resource path and its own
// name: "UI/Sprites/Common/Panel" is sprite "Panel" of content/UI/Sprites/
// Common.json. Atlases are loaded once and kept for the run.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RectTransform.h"

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;               // texture pixels, from the bottom left (GL's v)
    glm::vec4 border{0.0f};  // pixels: left, bottom, right, top
    float pixelsPerUnit = 100.0f;

    // A sprite of a whole texture (or `rect` of it, from the bottom left).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f,
                                          glm::vec4 border = glm::vec4(0.0f));
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, float pixelsPerUnit,
                                          glm::vec4 border);

    // The rectangle's texture coordinates: uMin, vMin, uMax, vMax.
    glm::vec4 GetOuterUV() const;
    // The same inside the borders.
    glm::vec4 GetInnerUV() const;
    bool HasBorder() const { return border != glm::vec4(0.0f); }

    // The sprite at "atlasPath/spriteName"; null (with an error naming the
    // reference) when the atlas or the sprite does not exist.
    static std::shared_ptr<Sprite> Load(std::string_view reference);
    // The reference Load would take for this sprite ("" for code-made ones).
    const std::string& GetReference() const { return _reference; }

    // Drops the loaded atlases (tests that write their own).
    static void ClearCache();

private:
    std::string _reference;
};

}  // namespace Engine::UI
