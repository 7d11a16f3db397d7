#pragma once
// Font assets by name, as texts and styles refer to them. The packaged
// fonts are listed in "Fonts/Fonts.json" of the content folder:
//   {"fonts": [{"name": "NotoSans-Regular", "file": "NotoSans-Regular.ttf",
//               "bold": "NotoSans-Bold.ttf", "italic": "...", "boldItalic": "...",
//               "fallbacks": ["NotoSansDevanagari-Regular.ttf", "DejaVuSans.ttf"]}]}
// with files in the same folder. An asset is loaded on first use and kept
// for the process. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontAsset.h"

namespace Engine::Typesetting {

class FontLibrary {
public:
    // The asset of that name; null (with one error per name) when it is not
    // listed or its primary face does not load.
    static std::shared_ptr<FontAsset> Get(std::string_view name);
    // Adds or replaces an asset made by code (tests, tools).
    static void Register(std::shared_ptr<FontAsset> asset);
    // Names listed in the manifest, in its order.
    static std::vector<std::string> ListedNames();
    // The folder the manifest and font files are read from; defaults to
    // "Fonts" in the packaged content folder. Setting it forgets loaded assets.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path GetFolder();
    static void Clear();
};

}  // namespace Engine::Typesetting
