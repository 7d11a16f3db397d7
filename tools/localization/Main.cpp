// tarn-l10n: the designers' localisation import and export tool.
#include <iostream>

#include "tools/localization/LocalizationTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return TARN::Localization::RunLocalizationTool(args, TARN::Localization::ProcessEnvironment, std::cout,
                                                   std::cerr);
}
