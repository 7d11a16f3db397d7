#pragma once
// Reads a JSON fixture from tests/data/fixtures.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace TARN::Tests {

inline std::string ReadFixture(const std::string& name) {
    // ctest names the source tree; __FILE__ may be relative to the build folder.
    const char* source = std::getenv("TARN_SOURCE_DIR");
    const auto path = (source ? std::filesystem::path(source) / "tests/data" : std::filesystem::path(__FILE__).parent_path()) /
                      "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace TARN::Tests
