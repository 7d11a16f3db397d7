/*
 * Turns argument strings into a CommandLine by looking each one up in a table whose rows hold a
 * name, whether a value follows, the help text and a function that stores the value. Parse walks
 * the arguments in order and stops at the first one refused; combinations are checked after that,
 * when all fields are known. Usage prints the help of the same rows, so a new row shows up in
 * both.
 */
#include "main/CommandLine.h"

#include <charconv>
#include <functional>

namespace TARN {
namespace {

// Succeeds only when from_chars consumes the whole text: "12" passes, while "12x", an empty
// string, a leading space or plus sign and a number too large for T are refused. After a refusal
// such as "12x", out already holds 12, so callers parse into a local and copy it on success.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Sets its field from the value (empty for a switch); false with `error` set
// when the value is refused.
using Apply = std::function<bool(CommandLine& cl, const std::string& value, std::string& error)>;

struct Option {
    const char* name;
    const char* alias;  // nullptr: none
    bool takesValue;
    const char* help;  // the usage line
    Apply apply;
};

Apply Switch(bool CommandLine::*field) {
    return [field](CommandLine& cl, const std::string&, std::string&) {
        cl.*field = true;
        return true;
    };
}

// The returned function keeps flag as a bare pointer and lives in the static table, so flag must
// last as long; the string literals passed in do.
Apply Text(std::optional<std::string> CommandLine::*field, const char* flag) {
    return [field, flag](CommandLine& cl, const std::string& value, std::string& error) {
        if (value.empty()) {
            error = std::string(flag) + " needs a folder, got an empty value";
            return false;
        }
        cl.*field = value;
        return true;
    };
}

// Built on first use and unchanged afterwards, which lets Find return pointers into it.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", "-h", false, "  --help          show this text\n", Switch(&CommandLine::help)},
        {"--batchmode", nullptr, false,
         "  --batchmode     run headless: no window, a virtual clock stepped as fast as possible\n",
         Switch(&CommandLine::batchmode)},
        {"--frames", nullptr, true, "  --frames N      stop after N frames\n",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             // Signed, so "-5" parses and is then caught by the n < 0 test; 0 is accepted.
             std::int64_t n = 0;
             if (!ParseNumber(v, n) || n < 0) {
                 error = "--frames needs a whole number of frames, got '" + v + "'";
                 return false;
             }
             cl.frames = n;
             return true;
         }},
        {"--seed", nullptr, true, "  --seed N        seed the random sources for a repeatable run\n",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             // With an unsigned target from_chars does not accept a minus sign, so no separate
             // range test is needed.
             std::uint64_t n = 0;
             if (!ParseNumber(v, n)) {
                 error = "--seed needs a non-negative whole number, got '" + v + "'";
                 return false;
             }
             cl.seed = n;
             return true;
         }},
        {"--evaluation", nullptr, false,
         "  --evaluation    play one match of the configured length, write its logs and statistics, exit\n",
         Switch(&CommandLine::evaluation)},
        {"--training", nullptr, false, "  --training      start a training run for an external trainer\n",
         Switch(&CommandLine::training)},
        {"--output", nullptr, true,
         "  --output DIR    where a run writes Logs/ and statistics.json (default: the writable data "
         "folder)\n",
         Text(&CommandLine::output, "--output")},
        {"--configs", nullptr, true,
         "  --configs DIR   read settings files found in DIR instead of the packaged ones\n",
         Text(&CommandLine::configs, "--configs")},
        {"--screenshot", nullptr, true,
         "  --screenshot F  save the last frame drawn to the PNG file F (with --frames; not with "
         "--batchmode);\n"
         "                  the run steps 1/60 s a frame, so a seed and frame give one picture\n",
         [](CommandLine& cl, const std::string& v, std::string& error) {
             if (v.empty()) {
                 error = "--screenshot needs a file name, got an empty value";
                 return false;
             }
             cl.screenshot = v;
             return true;
         }},
    };
    return options;
}

// The whole argument has to match a name or alias, so a value must be its own argument: "--frames
// 5" works, "--frames=5" is an unknown option.
const Option* Find(const std::string& arg) {
    for (const Option& option : Options())
        if (arg == option.name || (option.alias && arg == option.alias)) return &option;
    return nullptr;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const Option* option = Find(args[i]);
        if (!option) {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        std::string value;
        if (option->takesValue) {
            if (i + 1 >= args.size()) {
                error = std::string(option->name) + " needs a value";
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like and moves i past it, so "--output
            // --seed" stores "--seed" as the folder. When an option is repeated, the last value
            // stays.
            value = args[++i];
        }
        if (!option->apply(cl, value, error)) return std::nullopt;
    }
    // These checks wait until the loop is done so that the order of the arguments does not matter.
    if (cl.screenshot && cl.batchmode) {
        error = "--screenshot needs a window and cannot be combined with --batchmode";
        return std::nullopt;
    }
    if (cl.screenshot && !cl.frames) {
        error = "--screenshot needs --frames N: the picture is the last of N frames";
        return std::nullopt;
    }
    if (cl.evaluation && cl.training) {
        error = "--evaluation and --training cannot be combined";
        return std::nullopt;
    }
    return cl;
}

std::string CommandLine::Usage() {
    std::string text = "usage: tarn [options]\n";
    for (const Option& option : Options()) text += option.help;
    return text;
}

}  // namespace TARN
