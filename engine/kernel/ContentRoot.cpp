#include "engine/kernel/ContentRoot.h"

#include "engine/base/FileSystem.h"

namespace Engine {

// The file-system layer owns the lookup ($TARN_CONTENT_DIR, the build and
// install trees, ./content); the kernel only asks.
std::filesystem::path PackagedContentRoot() {
    return FileSystem::ContentDir();
}

}  // namespace Engine
