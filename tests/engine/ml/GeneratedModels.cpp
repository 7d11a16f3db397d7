/*
 * Runs a Python script that writes ONNX models into a new temporary folder, and removes that
 * folder when the process exits normally. Models() holds the result in a static Holder, whose
 * constructor checks for the Python modules, makes the folder, runs the generator and parses its
 * manifest. When one of the first three steps fails, it leaves the folder path empty and fills in
 * skipReason.
 */
#include "GeneratedModels.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "tests/support/SourceTree.h"

extern char** environ;

namespace Engine::ML::Testing {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

std::filesystem::path SourceDir() {
    return TestSupport::SourceTree();
}

struct Holder {
    GeneratedModels models;
    Holder() {
        if (RunProcess({kPython, "-c", "import onnx, numpy"}) != 0) {
            models.skipReason =
                std::string(kPython) + " lacks the onnx or numpy module (python3-onnx, python3-numpy)";
            return;
        }
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/tarn-onnx-XXXXXX";
        if (!mkdtemp(pattern)) {
            models.skipReason = "cannot create a temporary folder";
            return;
        }
        const std::filesystem::path folder = pattern;
        const auto script = SourceDir() / "tests/support/onnx/make_policy_models.py";
        if (RunProcess({kPython, script.string(), folder.string()}) != 0) {
            models.skipReason = "the model generator failed: " + script.string();
            return;
        }
        std::ifstream in(folder / "manifest.json");
        models.manifest = nlohmann::json::parse(in);
        // Set last, because the tests take a non-empty folder to mean that the manifest has been
        // read too.
        models.folder = folder;
    }
    ~Holder() {
        std::error_code ignored;
        if (!models.folder.empty()) std::filesystem::remove_all(models.folder, ignored);
    }
};

}  // namespace

int RunProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // posix_spawn wants char* but does not change the strings. The pointers borrow from argv,
    // which outlives the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

const GeneratedModels& Models() {
    // Built on the first call, and once even if several threads arrive together.
    static Holder holder;
    return holder.models;
}

}  // namespace Engine::ML::Testing
