#include "core/config/ConfigFileReader.h"

#include <stdexcept>

#include "core/config/Configs.h"
#include "core/util/FileUtil.h"
#include "engine/base/FileSystem.h"

namespace QEL::AI::Training::Config {

namespace {
std::filesystem::path g_overrideFolder;
}

void ConfigFileReader::SetOverrideFolder(const std::filesystem::path& folder) { g_overrideFolder = folder; }

const std::filesystem::path& ConfigFileReader::OverrideFolder() { return g_overrideFolder; }

std::filesystem::path ConfigFileReader::ConfigPath(const std::string& fileName) {
    if (!g_overrideFolder.empty()) {
        const auto own = QEL::Core::Util::FileUtil::SafeJoin(g_overrideFolder, fileName);
        if (!own) throw std::runtime_error("Refused settings file name " + fileName);
        std::error_code ec;
        if (std::filesystem::is_regular_file(*own, ec)) return *own;
    }
    return Engine::FileSystem::ContentDir() / Configs::CONFIGS_FOLDER / fileName;
}

std::string ConfigFileReader::ReadConfigText(const std::string& fileName) {
    const std::filesystem::path path = ConfigPath(fileName);
    Engine::FileReadResult read = Engine::FileSystem::ReadFile(path);
    if (!read) throw std::runtime_error("Unable to Load Text File from " + path.string());
    return std::move(*read.bytes);
}

}  // namespace QEL::AI::Training::Config
