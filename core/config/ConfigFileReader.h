#pragma once
// Reads the text of a settings file from the "Configs" folder of the packaged
// read-only data. Desktop reads are synchronous. An unreadable file throws
// std::runtime_error "Unable to Load Text File from " + path.
// The match's DataUtils::LoadConfig hands this same text to its callback.
//
// A run may name a folder of its own settings files (SetOverrideFolder): a
// file found there by its plain name takes the place of the packaged one;
// the others still come from the packaged data. A name that is not a plain
// file name inside that folder ("../x", a link out of it) is refused with
// std::runtime_error "Refused settings file name " + name.
#include <filesystem>
#include <string>

namespace QEL::AI::Training::Config {

class ConfigFileReader {
public:
    static std::filesystem::path ConfigPath(const std::string& fileName);
    static std::string ReadConfigText(const std::string& fileName);

    // Empty: packaged settings only.
    static void SetOverrideFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& OverrideFolder();
};

}  // namespace QEL::AI::Training::Config
