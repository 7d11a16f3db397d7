#pragma once
// Where the kernel reads packaged templates and data assets from: the
// packaged read-only data folder of the file-system layer ($TARN_CONTENT_DIR,
// else next to the executable's tree, else ./content).
#include <filesystem>

namespace Engine {

std::filesystem::path PackagedContentRoot();

}  // namespace Engine
