#pragma once
// The models written by tests/support/onnx/make_policy_models.py, generated
// once per test run into a temporary folder by Debian's /usr/bin/python3.
// Tests skip when that python has no onnx or numpy.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::ML::Testing {

struct GeneratedModels {
    std::filesystem::path folder;  // empty when generation failed or was skipped
    nlohmann::json manifest;       // see the generator's docstring
    std::string skipReason;        // why there are no models
};

// Generates on first use; later calls return the same folder.
const GeneratedModels& Models();

// Runs `argv` (argv[0] an absolute path, no shell) and returns its exit code,
// or -1 when it could not be started or was killed.
int RunProcess(const std::vector<std::string>& argv);

}  // namespace Engine::ML::Testing
