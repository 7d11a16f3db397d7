/*
 * Turns "atlasPath/spriteName" references into shared sprites and computes the texture coordinates
 * they are drawn with. Load splits the reference, looks the atlas up in a process-wide cache and
 * reads its JSON descriptor and texture on the first request; LoadAtlas then builds each sprite
 * through Create, which also serves sprites made in code. Sprites of one atlas share a single
 * texture, and callers share ownership of the sprites with the cache. Failures come back as null
 * rather than as exceptions where a file, texture or name is missing.
 */
#include "engine/ui/Sprite.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/kernel/ContentRoot.h"
#include "engine/render/Texture2D.h"

namespace Engine::UI {
namespace {

using Atlas = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

// Built on the first call, so it does not depend on the initialisation order of other statics. A
// null value is a meaningful entry: that atlas was tried and could not be loaded. std::less<> lets
// find take a string_view without building a string.
std::map<std::string, std::shared_ptr<Atlas>, std::less<>>& Atlases() {
    static std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases;
    return atlases;
}

// A missing key and a value of another type both give the fallback, so "width": "64" (a string)
// reads as 0.
float Number(const nlohmann::json& j, const char* key, float fallback = 0.0f) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Null (logged) when the descriptor or its texture cannot be read.
std::shared_ptr<Atlas> LoadAtlas(std::string_view atlasPath) {
    const std::filesystem::path descriptor = PackagedContentRoot() / (std::string(atlasPath) + ".json");
    std::ifstream in(descriptor);
    if (!in) {
        Log::Error("Sprite atlas not found: " + descriptor.string());
        return nullptr;
    }
    nlohmann::json j;
    try {
        in >> j;
    } catch (const std::exception& e) {
        Log::Error("Sprite atlas " + descriptor.string() + " is not JSON: " + e.what());
        return nullptr;
    }
    const std::string textureName = j.value("texture", std::string());
    // The texture sits next to the descriptor and is named without folders.
    if (textureName.empty() || textureName.find('/') != std::string::npos || textureName.find("..") != std::string::npos) {
        Log::Error("Sprite atlas " + descriptor.string() + " names no usable texture");
        return nullptr;
    }
    auto texture = Texture2D::FromFile((descriptor.parent_path() / textureName).string());
    if (!texture) return nullptr;
    // Keeps filtering at the texture's edge from blending in texels of the opposite edge.
    texture->wrapMode = WrapMode::Clamp;
    const float ppu = Number(j, "pixelsPerUnit", 100.0f);
    auto atlas = std::make_shared<Atlas>();
    // A descriptor without "sprites" still gives a valid, empty atlas, which differs from the null
    // of a failed load. When two entries share a name, the later one replaces the earlier.
    for (const auto& s : j.value("sprites", nlohmann::json::array())) {
        const auto& r = s.value("rect", nlohmann::json::object());
        const auto& b = s.value("border", nlohmann::json::object());
        // In a texture 256 pixels high, a descriptor y of 10 and a height of 64 put the lower edge
        // at 256 - 10 - 64 = 182.
        const float top = Number(r, "y"), height = Number(r, "height");
        // Descriptor rectangles run from the top of the image; ours from the bottom.
        const Rect rect{Number(r, "x"), static_cast<float>(texture->GetHeight()) - top - height, Number(r, "width"),
                        height};
        // The sprite's own density wins over the atlas's. The border is passed in the order left,
        // bottom, right, top, which GetInnerUV relies on.
        auto sprite = Sprite::Create(texture, rect, Number(s, "pixelsPerUnit", ppu),
                                     {Number(b, "left"), Number(b, "bottom"), Number(b, "right"), Number(b, "top")});
        sprite->name = s.value("name", std::string());
        (*atlas)[sprite->name] = sprite;
    }
    return atlas;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit, glm::vec4 border) {
    // The size has to be read before the pointer is moved into the other overload. A null texture
    // gives an empty rectangle.
    const Rect rect{0, 0, texture ? static_cast<float>(texture->GetWidth()) : 0.0f,
                    texture ? static_cast<float>(texture->GetHeight()) : 0.0f};
    return Create(std::move(texture), rect, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, float pixelsPerUnit,
                                       glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    // A zero or negative density falls back to 100, so code dividing by it never meets zero.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    // Negative borders become 0 one by one; a border wider than the rectangle is kept as given.
    sprite->border = glm::max(border, glm::vec4(0.0f));
    return sprite;
}

// Without a texture the full 0..1 range is returned, as there is no size to divide by.
glm::vec4 Sprite::GetOuterUV() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->GetWidth()), h = static_cast<float>(texture->GetHeight());
    return {rect.x / w, rect.y / h, rect.xMax() / w, rect.yMax() / h};
}

// Moves each edge inwards by its border. With a 256-pixel-wide texture, x 0, width 64 and borders
// of 16, u runs from 16/256 = 0.0625 to 48/256 = 0.1875.
glm::vec4 Sprite::GetInnerUV() const {
    if (!texture) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->GetWidth()), h = static_cast<float>(texture->GetHeight());
    return {(rect.x + border.x) / w, (rect.y + border.y) / h, (rect.xMax() - border.z) / w,
            (rect.yMax() - border.w) / h};
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view reference) {
    const auto slash = reference.rfind('/');
    // Both halves must be non-empty: "Panel", "/Panel" and "UI/" are all refused. Refusing ".."
    // keeps the path from climbing out of the content folder.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size() ||
        reference.find("..") != std::string_view::npos) {
        Log::Error("Not a sprite reference (atlas/name): " + std::string(reference));
        return nullptr;
    }
    const std::string_view atlasPath = reference.substr(0, slash);
    const std::string_view spriteName = reference.substr(slash + 1);
    auto& atlases = Atlases();
    auto it = atlases.find(atlasPath);
    // A failed load is stored as null too, so later requests for that atlas return null without
    // reading the disk or logging again until ClearCache.
    if (it == atlases.end()) it = atlases.emplace(std::string(atlasPath), LoadAtlas(atlasPath)).first;
    if (!it->second) return nullptr;
    auto found = it->second->find(spriteName);
    if (found == it->second->end()) {
        Log::Error("Sprite " + std::string(spriteName) + " is not in atlas " + std::string(atlasPath));
        return nullptr;
    }
    // Recorded on the shared sprite, so GetReference can give back what Load was asked for.
    found->second->_reference = std::string(reference);
    return found->second;
}

// Sprites still held elsewhere stay alive through their shared_ptr, but the next Load builds new
// objects, so pointers from before and after differ. Atlases that failed are tried again.
void Sprite::ClearCache() {
    Atlases().clear();
}

}  // namespace Engine::UI
