/*
 * Sorts a launch into four outcomes: a link handed to the running game, a usage error with code 2,
 * the help text with code 0, or a full run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "main/CommandLine.h"
#include "main/DeepLinkHandoff.h"
#include "main/Program.h"

int main(int argc, char** argv) {
    // Skips the program name, so args.front() is the first real argument.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Started by the desktop for a qel-tarn:// link: the running game takes it.
    if (TARN::IsDeepLinkArgument(args)) return TARN::HandOverDeepLink(args.front());
    std::string error;
    auto commandLine = TARN::CommandLine::Parse(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "tarn: %s\n%s", error.c_str(), TARN::CommandLine::Usage().c_str());
        return 2;
    }
    if (commandLine->help) {
        std::fputs(TARN::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return TARN::RunProgram(*commandLine);
}
