/*
 * Loads a test's input file whole into a string, located from the source tree, and throws if it
 * cannot be opened.
 */
#pragma once
// Reads a JSON fixture from tests/data/fixtures.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/SourceTree.h"

namespace TARN::Tests {

inline std::string ReadFixture(const std::string& name) {
    const auto path = TestSupport::SourceTree() / "tests/data/fixtures" / name;
    // Binary mode keeps line endings exactly as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace TARN::Tests
