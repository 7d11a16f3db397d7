#pragma once
// ctest points TARN_CONTENT_DIR at the build tree's packaged data; a test
// binary started by hand falls back to the source tree's content/.
#include <cstdlib>
#include <filesystem>

namespace TestSupport {

inline void UsePackagedContent() {
    if (std::getenv("TARN_CONTENT_DIR")) return;
    const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    setenv("TARN_CONTENT_DIR", (root / "content").c_str(), 0);
}

}  // namespace TestSupport
