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
    // File names come from templates and the command line: joined safely,
    // so none reads a file outside its folder.
    if (!g_overrideFolder.empty()) {
        const auto own = QEL::Core::Util::FileUtil::SafeJoin(g_overrideFolder, fileName);
        if (!own) throw std::runtime_error("Refused settings file name " + fileName);
        std::error_code ec;
        // Something that stands in the settings folder under this name is
        // meant to replace the packaged file: a folder, a pipe or a broken
        // link there is an error, never a silent fall-back.
        if (std::filesystem::symlink_status(*own, ec).type() != std::filesystem::file_type::not_found) {
            if (std::filesystem::is_regular_file(*own, ec)) return *own;
            throw std::runtime_error("The settings file " + own->string() + " is not a regular file");
        }
    }
    const auto packaged =
        QEL::Core::Util::FileUtil::SafeJoin(Engine::FileSystem::ContentDir() / Configs::CONFIGS_FOLDER, fileName);
    if (!packaged) throw std::runtime_error("Refused settings file name " + fileName);
    return *packaged;
}

std::string ConfigFileReader::ReadConfigText(const std::string& fileName) {
    const std::filesystem::path path = ConfigPath(fileName);
    Engine::FileReadResult read = Engine::FileSystem::ReadFile(path);
    if (!read) throw std::runtime_error("Unable to Load Text File from " + path.string());
    return std::move(*read.bytes);
}

}  // namespace QEL::AI::Training::Config
