#pragma once
// Writes the game's sounds as WAV files into the packaged data folder:
// "Sounds/<name>.wav" for the effects and crowd beds, "Music/<theme>/..." for
// the menu and reveal themes, and for each arena "Music/<internalName>/
// <internalName> Intro.wav" and "... Main Loop.wav", where the sound service
// looks for them. Loops are seamless: what rings past the loop point is
// folded back onto its start.
#include <filesystem>
#include <string>
#include <vector>

namespace TARN::AssetGen {

// Every effect file name (without folder and extension) that WriteSounds makes.
const std::vector<std::string>& SoundEffectNames();

// False with `error` on failure.
bool WriteSounds(const std::filesystem::path& contentFolder, const std::vector<std::string>& arenaNames,
                 std::string& error);

}  // namespace TARN::AssetGen
