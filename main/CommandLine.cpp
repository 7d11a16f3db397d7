#include "main/CommandLine.h"

#include <charconv>

namespace TARN {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--batchmode") {
            cl.batchmode = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            std::int64_t n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            std::uint64_t n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n)) {
                error = "--seed needs a non-negative whole number, got '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = n;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "usage: tarn [options]\n"
           "  --help          show this text\n"
           "  --batchmode     run headless: no window, a virtual clock stepped as fast as possible\n"
           "  --frames N      stop after N frames\n"
           "  --seed N        seed the general random source for a repeatable run\n";
}

}  // namespace TARN
