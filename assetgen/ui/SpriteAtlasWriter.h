#pragma once
// Writes the UI's common sprite atlas, "UI/Sprites/Common.png" with its
// descriptor "UI/Sprites/Common.json" (the format Engine::UI::Sprite reads):
// plain white, rounded panels and a button with nine-slice borders, a framed
// border, a circle, a gradient and a few icons. All are white or grey so an
// image's colour tints them.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TARN::AssetGen {

// A sprite's picture: RGBA from its own pixel centre (x, y from the top left).
struct SpriteSpec {
    std::string name;
    int width, height;
    int border;  // the same on all four sides; 0 for none
    std::function<std::array<float, 4>(float x, float y)> shade;
};

// Packs the sprites into "UI/Sprites/<name>.png" and its descriptor.
bool WriteAtlas(const std::filesystem::path& contentFolder, const std::string& name, int width, int height,
                const std::vector<SpriteSpec>& specs, std::string& error);
// The widgets' coloured pictures (badges, tier frames, icons, season looks,
// arena pictures): "UI/Sprites/Widgets".
bool WriteWidgetAtlas(const std::filesystem::path& contentFolder, std::string& error);

// False with `error` on failure.
bool WriteSpriteAtlas(const std::filesystem::path& contentFolder, std::string& error);

}  // namespace TARN::AssetGen
