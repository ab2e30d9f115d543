// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program as a process: it stays up, ends cleanly, says so in one line when it has no
// display to open its window on, and answers its command line without one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "child.h"

namespace {

// Where the program is built; CMake hands it in.
const char* const kProgram = TOVASK_EXECUTABLE;

std::vector<std::string> offscreen() {
  auto environment = child::baseEnvironment();
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  return environment;
}

// Lets the game start and checks that it keeps running, then sends it `signal`: returns its wait
// status, or -1 when it never got ready, ended by itself or outlived the signal.
int runUntil(child::Child& game, int signal) {
  if (!child::waitUntilCatching(game, signal, std::chrono::seconds(60))) {
    ADD_FAILURE() << "never got ready for the signal";
    return -1;
  }
  if (child::waitFor(game, std::chrono::milliseconds(1000)) != -1) {
    ADD_FAILURE() << "ended by itself";
    return -1;
  }
  ::kill(game.pid, signal);
  const int status = child::waitFor(game, std::chrono::seconds(20));
  if (status == -1) ADD_FAILURE() << "still running after the signal";
  return status;
}

class ProcessTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { child::stop(game); }
  child::Child game;
};

// The program stays up until it is told to end, then ends as its closed window ends it: status 0.
TEST_P(ProcessTest, StaysUpAndEndsCleanlyOnSignal) {
  game = child::spawn({kProgram}, offscreen());
  ASSERT_GT(game.pid, 0);
  const int status = runUntil(game, GetParam());
  ASSERT_NE(status, -1);
  const std::string errors = child::readAll(game);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << errors;
  EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
}

INSTANTIATE_TEST_SUITE_P(Signals, ProcessTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGTERM:
                               return std::string("SIGTERM");
                             case SIGINT:
                               return std::string("SIGINT");
                             default:
                               return std::string("SIGHUP");
                           }
                         });

// A display that cannot be had, and what the program's one line must name.
struct BrokenDisplay {
  std::string name;
  std::vector<std::string> settings;  // added to the base environment
  std::vector<std::string> said;
  std::vector<std::string> arguments = {};
};

// Names the row in failure messages, which would otherwise show its bytes.
void PrintTo(const BrokenDisplay& display, std::ostream* out) {
  *out << display.name;
}

// Nothing answers on these: no X server on :77 and no socket of that name in the runtime
// directory every child gets.
const char* const kSilentX = ":77";
const char* const kSilentWayland = "tovask-no-compositor";

const BrokenDisplay kBrokenDisplays[] = {
    {"NoDisplayVariable", {}, {"DISPLAY", "WAYLAND_DISPLAY"}},
    {"XServerSilent",
     {std::string("DISPLAY=") + kSilentX},
     {std::string("cannot open the display ") + kSilentX, "no X server answers there"}},
    {"CompositorSilent",
     {std::string("WAYLAND_DISPLAY=") + kSilentWayland},
     {std::string("cannot open the Wayland display ") + kSilentWayland, "no compositor answers"}},
    {"BothSilent",
     {std::string("DISPLAY=") + kSilentX, std::string("WAYLAND_DISPLAY=") + kSilentWayland},
     {std::string("display ") + kSilentX, std::string("display ") + kSilentWayland}},
    {"PluginNotInstalled",
     {"QT_QPA_PLATFORM=tovask-no-plugin"},
     {"\"tovask-no-plugin\" is not installed", "Unset QT_QPA_PLATFORM"}},
    // With Qt's own lines silenced, only its fatal message, which ends in a full stop, is left to
    // tell what is wrong.
    {"PluginNotInstalledQuietly",
     {"QT_QPA_PLATFORM=tovask-no-plugin", "QT_LOGGING_RULES=qt.*=false"},
     {"the window system could not start", "may fix this problem. Unset QT_QPA_PLATFORM"}},
    {"PluginOptionNotInstalled",
     {"QT_QPA_PLATFORM=xcb"},
     {"\"tovask-no-plugin\" is not installed", "Give -platform xcb"},
     {"-platform", "tovask-no-plugin"}},
    {"XServerOptionSilent",
     {},
     {std::string("cannot open the display ") + kSilentX, "give -display"},
     {"-display", kSilentX}},
};

class BrokenDisplayTest : public ::testing::TestWithParam<BrokenDisplay> {
 protected:
  void TearDown() override { child::stop(game); }
  child::Child game;
};

// Every display that cannot be had ends the program with one line saying what is wrong and what
// to do, and status 1: no abort, no core dump, none of the toolkit's own lines.
TEST_P(BrokenDisplayTest, SaysWhatIsWrongInOneLineAndExitsWithOne) {
  struct stat unused {};
  ASSERT_NE(::stat((std::string("/tmp/.X11-unix/X") + (kSilentX + 1)).c_str(), &unused), 0)
      << "an X server runs on " << kSilentX;
  ASSERT_NE(::stat((child::privateRuntimeDir() + "/" + kSilentWayland).c_str(), &unused), 0);

  auto environment = child::baseEnvironment();
  environment.insert(environment.end(), GetParam().settings.begin(), GetParam().settings.end());
  std::vector<std::string> argv{kProgram};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  game = child::spawn(argv, environment);
  ASSERT_GT(game.pid, 0);
  const int status = child::waitFor(game, std::chrono::seconds(30));
  ASSERT_NE(status, -1) << "still running";
  const std::string message = child::readAll(game);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << message;
  EXPECT_EQ(WEXITSTATUS(status), 1) << message;
  EXPECT_EQ(message.rfind("tovask: ", 0), 0u) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  EXPECT_EQ(message.find(".."), std::string::npos) << "one full stop: " << message;
  for (const std::string& part : GetParam().said) {
    EXPECT_NE(message.find(part), std::string::npos)
        << "does not name '" << part << "': " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, BrokenDisplayTest, ::testing::ValuesIn(kBrokenDisplays),
                         [](const auto& info) { return info.param.name; });

// A command line for the real program, started with no display at all, and what it must do.
struct Invocation {
  std::string name;
  std::vector<std::string> arguments;
  bool keepsRunning;  // until SIGTERM, which must end it with status 0
  int status;
  std::string said;           // the start of standard output; "" for none at all
  bool saidAll;               // `said` is all of standard output
  std::string complained;     // a part of the first of two lines on standard error; "" for none
  std::string passedOn = "";  // what Qt logs during a start that succeeds: on standard error once
};

void PrintTo(const Invocation& invocation, std::ostream* out) {
  *out << invocation.name;
}

const Invocation kInvocations[] = {
    {"Version", {"--version"}, false, 0, std::string("tovask ") + TOVASK_VERSION + "\n", true, ""},
    {"Help", {"--help"}, false, 0, "Usage: tovask [options]\n", false, ""},
    {"UnknownOption", {"--bogus"}, false, 2, "", true, "tovask: Unknown option '--bogus'."},
    {"StrayArgument", {"word"}, false, 2, "", true, "tovask: Unexpected argument 'word'."},
    {"PlatformOffscreen", {"-platform", "offscreen"}, true, 0, "", true, ""},
    // Qt falls back on the second plugin, and says so while it starts.
    {"PlatformFallingBack",
     {"-platform", "tovask-no-plugin;offscreen"},
     true,
     0,
     "",
     true,
     "",
     "Could not find the Qt platform plugin \"tovask-no-plugin\""},
};

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class CommandLineTest : public ::testing::TestWithParam<Invocation> {
 protected:
  void TearDown() override { child::stop(game); }
  child::Child game;
};

// Without any display the program answers --help and --version on standard output, refuses a
// bad command line in one line and a hint on standard error, and with -platform starts the game
// all the same, passing on once what Qt said while it started.
TEST_P(CommandLineTest, AnswersWithoutADisplay) {
  const Invocation& row = GetParam();
  const std::vector<std::string> environment = child::baseEnvironment();
  for (const std::string& entry : environment) {
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}) {
      ASSERT_NE(entry.rfind(name, 0), 0u) << "the test's environment names a display: " << entry;
    }
  }
  std::vector<std::string> argv{kProgram};
  argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
  game = child::spawn(argv, environment);
  ASSERT_GT(game.pid, 0);

  const int status =
      row.keepsRunning ? runUntil(game, SIGTERM) : child::waitFor(game, std::chrono::seconds(30));
  ASSERT_NE(status, -1) << "did not end as it should: " << child::readAll(game);
  const std::string output = child::readOutput(game);
  const std::string errors = child::readAll(game);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << errors;
  EXPECT_EQ(WEXITSTATUS(status), row.status) << errors;

  EXPECT_EQ(output.rfind(row.said, 0), 0u) << output;
  if (row.saidAll) {
    EXPECT_EQ(output, row.said);
  }
  if (!row.passedOn.empty()) {
    EXPECT_EQ(occurrences(errors, row.passedOn), 1u) << errors;
  }
  if (row.keepsRunning) return;  // the toolkit may warn of what the offscreen platform lacks
  if (row.complained.empty()) {
    EXPECT_EQ(errors, "");
    return;
  }
  const size_t firstEnd = errors.find('\n');
  EXPECT_NE(errors.substr(0, firstEnd).find(row.complained), std::string::npos) << errors;
  EXPECT_EQ(errors.substr(firstEnd + 1), "Try 'tovask --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CommandLineTest, ::testing::ValuesIn(kInvocations),
                         [](const auto& info) { return info.param.name; });

}  // namespace
