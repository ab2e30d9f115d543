// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program under a real Wayland compositor, weston's headless back end, with no X display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "child.h"

namespace {

const char* const kProgram = TOVASK_EXECUTABLE;

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// True once something accepts connections on the Unix socket `path`: weston creates the socket
// file before it listens on it.
bool accepts(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// The toplevel that the protocol log shows with both `title` and `appId`, or "" if none. The log
// writes each request the program sends as `-> xdg_toplevel@ID.set_title("…")`.
std::string toplevelWith(const std::string& log, const std::string& title,
                         const std::string& appId) {
  const std::string object = "-> xdg_toplevel@";
  const std::string titled = ".set_title(\"" + title + "\")";
  for (size_t at = log.find(object); at != std::string::npos; at = log.find(object, at + 1)) {
    const size_t idStart = at + object.size();
    const size_t idEnd = log.find_first_not_of("0123456789", idStart);
    if (idEnd == idStart || log.compare(idEnd, titled.size(), titled) != 0) continue;
    const std::string id = log.substr(idStart, idEnd - idStart);
    if (log.find(object + id + ".set_app_id(\"" + appId + "\")") != std::string::npos) return id;
  }
  return "";
}

// The lines of `log` that the protocol log did not write: the program's and the toolkit's own.
std::string outsideProtocolLog(const std::string& log) {
  std::istringstream lines(log);
  std::string outside;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind('[', 0) != 0) outside += line + "\n";
  }
  return outside;
}

// Qt's Wayland plugin leaves some of libwayland-client's objects for the end of the process to
// free, which LeakSanitizer reports; only the allocations made inside that library are let pass.
void letWaylandClientObjectsOutlive(std::vector<std::string>& environment,
                                    const std::string& runtimeDir) {
  const std::string suppressions = runtimeDir + "/leaks.supp";
  std::ofstream(suppressions) << "leak:libwayland-client.so\n";
  const std::string setting = "suppressions=" + suppressions + ":print_suppressions=0";
  for (std::string& entry : environment) {
    if (entry.rfind("LSAN_OPTIONS=", 0) == 0) {
      entry += ":" + setting;
      return;
    }
  }
  environment.push_back("LSAN_OPTIONS=" + setting);
}

// The compositor's screen. One smaller than the game: maximized, the window must take the size
// the compositor gives it, or be disconnected for a protocol error.
struct Screen {
  const char* name;
  int width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class WaylandTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tovask-wayland-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    runtimeDir = pattern;
    socketName = "tovask-test-" + std::to_string(::getpid());
    const int westonLog =
        ::open((runtimeDir + "/weston.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(westonLog, 0);
    weston = child::spawn(
        {"weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + socketName,
         "--no-config", "--idle-time=0", "--width=" + std::to_string(GetParam().width),
         "--height=" + std::to_string(GetParam().height)},
        child::baseEnvironment(runtimeDir), westonLog);
    ::close(westonLog);
    ASSERT_GT(weston.pid, 0);
    const bool up = child::pollUntil(
        [&] {
          return accepts(runtimeDir + "/" + socketName) ||
                 child::waitFor(weston, std::chrono::milliseconds(0)) != -1;
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(up && accepts(runtimeDir + "/" + socketName))
        << "weston does not answer:\n"
        << fileText(runtimeDir + "/weston.log");
  }

  void TearDown() override {
    child::stop(game);
    child::stop(weston);
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
  }

  std::string runtimeDir;
  std::string socketName;
  child::Child weston;
  child::Child game;
};

// Under Wayland with no X display the game opens its own toplevel, titled and named for the
// desktop, with no warning of a fallback, stays up, and ends with status 0 on SIGTERM.
TEST_P(WaylandTest, RunsNativelyAndEndsCleanly) {
  auto environment = child::baseEnvironment(runtimeDir);
  environment.push_back("WAYLAND_DISPLAY=" + socketName);
  environment.push_back("WAYLAND_DEBUG=1");
  letWaylandClientObjectsOutlive(environment, runtimeDir);
  const std::string logPath = runtimeDir + "/game.log";
  const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(log, 0);
  game = child::spawn({kProgram}, environment, log);
  ::close(log);
  ASSERT_GT(game.pid, 0);

  child::pollUntil(
      [&] {
        return !toplevelWith(fileText(logPath), "Form1", TOVASK_APP_ID).empty() ||
               child::waitFor(game, std::chrono::milliseconds(0)) != -1;
      },
      std::chrono::seconds(60));
  ASSERT_GT(game.pid, 0) << "ended before its window:\n" << fileText(logPath);
  ASSERT_NE(toplevelWith(fileText(logPath), "Form1", TOVASK_APP_ID), "")
      << "no toplevel titled Form1 with the app id " << TOVASK_APP_ID << " in 60 s:\n"
      << outsideProtocolLog(fileText(logPath));

  ASSERT_TRUE(child::waitUntilCatching(game, SIGTERM, std::chrono::seconds(30)));
  ASSERT_EQ(child::waitFor(game, std::chrono::seconds(3)), -1) << "ended by itself";
  ::kill(game.pid, SIGTERM);
  const int status = child::waitFor(game, std::chrono::seconds(20));
  ASSERT_NE(status, -1) << "still running after SIGTERM";
  const std::string messages = outsideProtocolLog(fileText(logPath));
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << messages;
  EXPECT_EQ(WEXITSTATUS(status), 0) << messages;
  // A fallback to X11, or any other warning, would show here.
  EXPECT_EQ(messages, "") << "messages beside the protocol log";
}

INSTANTIATE_TEST_SUITE_P(Screens, WaylandTest,
                         ::testing::Values(Screen{"Desktop1024x768", 1024, 768},
                                           Screen{"Netbook1024x600", 1024, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
