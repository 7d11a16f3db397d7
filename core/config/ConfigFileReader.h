#pragma once
// Reads the text of a settings file from the "Configs" folder of the packaged
// read-only data. Desktop reads are synchronous. An unreadable file throws
// std::runtime_error "Unable to Load Text File from " + path.
// The match's DataUtils::LoadConfig hands this same text to its callback.
#include <filesystem>
#include <string>

namespace QEL::AI::Training::Config {

class ConfigFileReader {
public:
    static std::filesystem::path ConfigPath(const std::string& fileName);
    static std::string ReadConfigText(const std::string& fileName);
};

}  // namespace QEL::AI::Training::Config
