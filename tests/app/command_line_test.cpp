// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program reads it before Qt starts: its own options, Qt's options with
// their values, and everything it must refuse.
#include "command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using app::CommandLine;

CommandLine read(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"tovask"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  return app::readCommandLine(static_cast<int>(argv.size() - 1), argv.data());
}

// A command line and what the program must make of it.
struct Case {
  std::string name;
  std::vector<std::string> arguments;  // after the program's name
  bool startsGame;
  std::string said;        // a part of standard output; "" for none at all
  std::string complained;  // a part of standard error; "" for none at all
  app::DisplayChoice choice;
};

// Names the row in failure messages, which would otherwise show its bytes.
void PrintTo(const Case& row, std::ostream* out) {
  *out << row.name;
}

const std::string kVersionLine = std::string("tovask ") + TOVASK_VERSION + "\n";

const Case kCases[] = {
    {"NoArguments", {}, true, "", "", {}},
    {"Platform", {"-platform", "offscreen"}, true, "", "", {"offscreen", ""}},
    {"PlatformWithTwoDashes", {"--platform", "offscreen"}, true, "", "", {"offscreen", ""}},
    {"Display", {"-display", ":5"}, true, "", "", {"", ":5"}},
    {"StyleWithEqualsSign", {"-style=Fusion"}, true, "", "", {}},
    {"ValueThatLooksLikeAWord", {"-qwindowtitle", "word"}, true, "", "", {}},
    {"HelpShort", {"-h"}, false, "Usage: tovask [options]", "", {}},
    {"HelpLong", {"--help"}, false, "-platform NAME", "", {}},
    {"VersionShort", {"-v"}, false, kVersionLine, "", {}},
    {"VersionLong", {"--version"}, false, kVersionLine, "", {}},
    {"UnknownWithTwoDashes", {"--bogus"}, false, "", "tovask: Unknown option '--bogus'.", {}},
    {"UnknownWithOneDash", {"-bogus=1"}, false, "", "Unknown option '-bogus'.", {}},
    {"BundledLetters", {"-hv"}, false, "", "Unknown option '-hv'.", {}},
    {"StrayWord", {"word"}, false, "", "tovask: Unexpected argument 'word'.", {}},
    {"WordAfterAFlag", {"-reverse", "word"}, false, "", "Unexpected argument 'word'.", {}},
    {"OptionAfterDoubleDash", {"--", "-reverse"}, false, "", "Unexpected argument '-reverse'.", {}},
    {"ValueMissing", {"-platform"}, false, "", "Missing value after '-platform'.", {}},
    // Qt reads -platform only with its value apart, and would open no window where it says.
    {"PlatformWithEqualsSign",
     {"-platform=offscreen"},
     false,
     "",
     "Option '-platform' takes its value as the next argument",
     {}},
    {"DisplayWithEqualsSign", {"--display=:5"}, false, "", "Option '--display' takes", {}},
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

// Each command line starts the game, answers on standard output with status 0, or is refused on
// standard error with the usage status and a pointer to --help; only the display options choose
// where the window goes.
TEST_P(CommandLineTest, StartsAnswersOrRefuses) {
  const Case& row = GetParam();
  const CommandLine commandLine = read(row.arguments);
  EXPECT_EQ(commandLine.startsGame, row.startsGame);
  EXPECT_EQ(commandLine.status, row.complained.empty() ? 0 : app::kUsageStatus);
  EXPECT_EQ(commandLine.output.empty(), row.said.empty()) << commandLine.output;
  EXPECT_NE(commandLine.output.find(row.said), std::string::npos) << commandLine.output;
  if (row.complained.empty()) {
    EXPECT_EQ(commandLine.errors, "");
  } else {
    const size_t firstEnd = commandLine.errors.find('\n');
    EXPECT_NE(commandLine.errors.substr(0, firstEnd).find(row.complained), std::string::npos)
        << "the first line names the fault: " << commandLine.errors;
    EXPECT_EQ(commandLine.errors.substr(firstEnd + 1),
              "Try 'tovask --help' for more information.\n");
  }
  EXPECT_EQ(commandLine.choice.platform, row.choice.platform);
  EXPECT_EQ(commandLine.choice.display, row.choice.display);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CommandLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// One of Qt's own options, as Qt 6 reads it from argv, and a value for it if it takes one.
struct QtOption {
  std::string name;
  std::string value;  // "" for an option that takes none
};

void PrintTo(const QtOption& option, std::ostream* out) {
  *out << option.name;
}

const QtOption kQtOptions[] = {
    {"platform", "xcb"},
    {"platformpluginpath", "/tmp"},
    {"platformtheme", "gtk3"},
    {"plugin", "evdevmouse"},
    {"qwindowgeometry", "800x600"},
    {"qwindowicon", "tovask"},
    {"qwindowtitle", "Game"},
    {"geometry", "800x600+0+0"},
    {"title", "Game"},
    {"icon", "tovask"},
    {"session", "1234_5678"},
    {"style", "Fusion"},
    {"stylesheet", "a.qss"},
    {"qmljsdebugger", "port:1234"},
    {"display", ":0"},
    {"name", "tovask"},
    {"visual", "33"},
    {"reverse", ""},
    {"testability", ""},
    {"widgetcount", ""},
    {"nograb", ""},
    {"dograb", ""},
};

class QtOptionTest : public ::testing::TestWithParam<QtOption> {};

// Qt takes its own options out of argv when QApplication starts; the parser before it must let
// each through, and take the option's value with it, not for a stray argument.
TEST_P(QtOptionTest, PassesWithItsValue) {
  std::vector<std::string> arguments{"-" + GetParam().name};
  if (!GetParam().value.empty()) arguments.push_back(GetParam().value);
  const CommandLine commandLine = read(arguments);
  EXPECT_TRUE(commandLine.startsGame) << commandLine.errors;
  EXPECT_EQ(commandLine.errors, "");
}

INSTANTIATE_TEST_SUITE_P(QtOptions, QtOptionTest, ::testing::ValuesIn(kQtOptions),
                         [](const auto& info) { return info.param.name; });

}  // namespace
