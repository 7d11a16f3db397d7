/*
 * Parses argument lists and checks both outcomes: a filled command line, or an empty result with
 * the reason in the error string the caller passes in. No process is started, and the program name
 * is not part of the list.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

using TARN::CommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto cl = CommandLine::Parse({"--batchmode", "--frames", "600", "--seed", "7", "--evaluation", "--output",
                                  "out dir", "--configs", "cfg"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->batchmode);
    EXPECT_EQ(cl->frames, 600);
    EXPECT_EQ(cl->seed, 7u);
    // Flags that were not given must stay false, here and for training below.
    EXPECT_FALSE(cl->help);
    EXPECT_TRUE(cl->evaluation);
    EXPECT_FALSE(cl->training);
    EXPECT_EQ(cl->output, "out dir");
    EXPECT_EQ(cl->configs, "cfg");
    // Every option is in the usage text.
    for (const char* flag : {"--help", "--batchmode", "--frames", "--seed", "--evaluation", "--training",
                             "--output", "--configs"})
        EXPECT_NE(CommandLine::Usage().find(flag), std::string::npos) << flag;
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message is compared, so its wording may change around it. "-1" and
        // "ten" share one fragment because both fail as whole numbers.
        const char* fragment;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-1"}, "whole number"},
        {{"--seed", "1.5"}, "--seed needs"},
        {{"--output"}, "--output needs a value"},
        {{"--configs", ""}, "--configs needs a folder"},
        {{"--evaluation", "--training"}, "cannot be combined"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}
