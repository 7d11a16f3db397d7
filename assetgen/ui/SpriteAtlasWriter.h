#pragma once
// Writes the UI's common sprite atlas, "UI/Sprites/Common.png" with its
// descriptor "UI/Sprites/Common.json" (the format Engine::UI::Sprite reads):
// plain white, rounded panels and a button with nine-slice borders, a framed
// border, a circle, a gradient and a few icons. All are white or grey so an
// image's colour tints them.
#include <filesystem>
#include <string>

namespace TARN::AssetGen {

// False with `error` on failure.
bool WriteSpriteAtlas(const std::filesystem::path& contentFolder, std::string& error);

}  // namespace TARN::AssetGen
