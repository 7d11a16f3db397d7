#pragma once
// The command line of tarn. Parsing never exits the process itself: main
// decides what an error means (exit code 2) so the parser stays testable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TARN {

struct CommandLine {
    bool help = false;
    bool batchmode = false;            // no window, virtual clock, as fast as it can
    std::optional<std::int64_t> frames;  // stop after this many frames (tests)
    std::optional<std::uint64_t> seed;   // seeds the general random source

    // Parses argv[1..]; on a bad argument returns nullopt and sets error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace TARN
