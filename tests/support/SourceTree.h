#pragma once
// The source tree of the build, where fixtures and golden files live:
// TARN_SOURCE_DIR when the environment names one, else the tree the test
// binary was built from.
#include <cstdlib>
#include <filesystem>

namespace TestSupport {

inline std::filesystem::path SourceTree() {
    if (const char* dir = std::getenv("TARN_SOURCE_DIR"); dir && *dir) return dir;
    return TARN_SOURCE_DIR_FALLBACK;
}

}  // namespace TestSupport
