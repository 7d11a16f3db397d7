#pragma once
// Writes the pattern images a character's top can carry ("Patterns/
// Pattern_01.png" ...): RGBA, where alpha says how strongly the pattern
// covers the top's primary colour. The backend serves such images by URL;
// these are the packaged samples for the designers' random looks and tests.
#include <filesystem>
#include <string>

namespace TARN::AssetGen {

inline constexpr int kPatternCount = 4;
inline constexpr int kPatternSize = 128;

// False with `error` on failure.
bool WritePatterns(const std::filesystem::path& contentFolder, std::string& error);

}  // namespace TARN::AssetGen
