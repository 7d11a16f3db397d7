#pragma once
// Runs the localisation tool's command in-process with a given environment
// and keeps what it printed.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/localization/LocalizationTool.h"

namespace TestSupport {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment) {
    std::ostringstream out, err;
    ToolRun run;
    run.exitCode = TARN::Localization::RunLocalizationTool(
        args,
        [&](const std::string& name) -> std::optional<std::string> {
            const auto it = environment.find(name);
            return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace TestSupport
