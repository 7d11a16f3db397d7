#pragma once
// The command line of tarn. Parsing never exits the process itself: main
// decides what an error means (exit code 2) so the parser stays testable.
//
// Each option is one row of the table in CommandLine.cpp (name, whether it
// takes a value, what it sets), so a new option is one row and one field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TARN {

struct CommandLine {
    bool help = false;
    bool batchmode = false;                 // no window, virtual clock, as fast as it can
    std::optional<std::int64_t> frames;     // stop after this many frames (tests)
    std::optional<std::uint64_t> seed;      // seeds the general random source
    bool evaluation = false;                // play one match from the run settings, then end
    bool training = false;                  // a training run driven by an external trainer
    std::optional<std::string> output;      // folder for Logs/ and statistics.json
    std::optional<std::string> configs;     // folder whose settings files replace the packaged ones
    std::optional<std::string> screenshot;  // a windowed run saves its last frame here as PNG
    // Not a flag: a window test asks for frames of one tick each, so what it
    // sees does not depend on how loaded the machine is.
    bool steppedClock = false;

    // Parses argv[1..]; on a bad argument returns nullopt and sets error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace TARN
