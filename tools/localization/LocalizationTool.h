#pragma once
// The command-line front of the localisation tools: moves translations
// between the string tables under a content folder and the translation
// service or a spreadsheet. Ids and addresses come from options or the
// environment; keys, tokens and passwords preferably from the environment,
// so they stay out of shell histories and process lists. Nothing secret
// is written to a file or printed.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace TARN::Localization {

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment.
std::optional<std::string> ProcessEnvironment(const std::string& name);

// Runs one command (`args` without the program name); 0 on success, 1 when
// the work failed, 2 for a usage error.
int RunLocalizationTool(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                        std::ostream& out, std::ostream& err);

}  // namespace TARN::Localization
