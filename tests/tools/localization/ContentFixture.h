#pragma once
// A copy of the small content fixture (styles asset, three locales, three
// string tables) in a fresh temp folder, so a test may change its tables.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/SourceTree.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

struct ContentFixture {
    TempFolder temp;
    std::filesystem::path content = temp / "content";

    ContentFixture() {
        std::filesystem::copy(SourceTree() / "tests/tools/localization/fixture/content", content,
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Table(const std::string& name) const { return content / "Localization" / (name + ".json"); }
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace TestSupport
