// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program as a process: it stays up, ends cleanly, and says so in one line when it has
// no display to open its window on.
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

class ProcessTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { child::stop(game); }
  child::Child game;
};

// The program stays up until it is told to end, then ends as its closed window ends it: status 0.
TEST_P(ProcessTest, StaysUpAndEndsCleanlyOnSignal) {
  game = child::spawn({kProgram}, offscreen());
  ASSERT_GT(game.pid, 0);
  ASSERT_TRUE(child::waitUntilCatching(game, GetParam(), std::chrono::seconds(60)))
      << "never got ready for the signal";
  ASSERT_EQ(child::waitFor(game, std::chrono::milliseconds(1000)), -1) << "ended by itself";
  ::kill(game.pid, GetParam());
  const int status = child::waitFor(game, std::chrono::seconds(20));
  ASSERT_NE(status, -1) << "still running after the signal";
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
};

// Names the row in failure messages, which would otherwise show its bytes.
void PrintTo(const BrokenDisplay& display, std::ostream* out) {
  *out << display.name;
}

// Nothing answers on these: no X server on :77 and no socket of that name in /tmp, the runtime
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
  ASSERT_NE(::stat((std::string("/tmp/") + kSilentWayland).c_str(), &unused), 0);

  auto environment = child::baseEnvironment();
  environment.insert(environment.end(), GetParam().settings.begin(), GetParam().settings.end());
  game = child::spawn({kProgram}, environment);
  ASSERT_GT(game.pid, 0);
  const int status = child::waitFor(game, std::chrono::seconds(30));
  ASSERT_NE(status, -1) << "still running";
  const std::string message = child::readAll(game);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << message;
  EXPECT_EQ(WEXITSTATUS(status), 1) << message;
  EXPECT_EQ(message.rfind("tovask: ", 0), 0u) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  for (const std::string& part : GetParam().said) {
    EXPECT_NE(message.find(part), std::string::npos)
        << "does not name '" << part << "': " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, BrokenDisplayTest, ::testing::ValuesIn(kBrokenDisplays),
                         [](const auto& info) { return info.param.name; });

}  // namespace
