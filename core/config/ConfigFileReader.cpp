#include "core/config/ConfigFileReader.h"

#include <stdexcept>

#include "core/config/Configs.h"
#include "engine/base/FileSystem.h"

namespace QEL::AI::Training::Config {

std::filesystem::path ConfigFileReader::ConfigPath(const std::string& fileName) {
    return Engine::FileSystem::ContentDir() / Configs::CONFIGS_FOLDER / fileName;
}

std::string ConfigFileReader::ReadConfigText(const std::string& fileName) {
    const std::filesystem::path path = ConfigPath(fileName);
    Engine::FileReadResult read = Engine::FileSystem::ReadFile(path);
    if (!read) throw std::runtime_error("Unable to Load Text File from " + path.string());
    return std::move(*read.bytes);
}

}  // namespace QEL::AI::Training::Config
