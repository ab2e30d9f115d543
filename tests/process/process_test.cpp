// The real program as a process: it stays up, ends cleanly, and says so when it has no display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Where the program is built; CMake hands it in.
const char* const kProgram = TOVASK_EXECUTABLE;

struct Child {
  pid_t pid = -1;
  int stderrFd = -1;
};

// Starts the program with exactly `environment`, its standard error going to a pipe.
Child start(const std::vector<std::string>& environment) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::close(pipeFds[0]);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(kProgram), nullptr};
    ::execve(kProgram, argv, envp.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// Waits up to `limit` for the child to end; returns its wait status, or -1 if still running.
int waitFor(const Child& child, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(child.pid, &status, WNOHANG) == child.pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

// Waits up to `limit` until the child has a handler of its own for `signal`, so that a signal sent
// after start-up meets the program and not the default action.
bool waitUntilCatching(const Child& child, int signal, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const std::string statusPath = "/proc/" + std::to_string(child.pid) + "/status";
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream status(statusPath);
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigCgt:", 0) != 0) continue;
      const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
      if (caught & (1ull << (signal - 1))) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return text;
}

std::vector<std::string> baseEnvironment() {
  std::vector<std::string> environment{"HOME=/tmp", "XDG_RUNTIME_DIR=/tmp"};
  for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = ::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

std::vector<std::string> offscreen() {
  auto environment = baseEnvironment();
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  return environment;
}

class ProcessTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    if (child.pid > 0 && ::waitpid(child.pid, nullptr, WNOHANG) == 0) {
      ::kill(child.pid, SIGKILL);
      ::waitpid(child.pid, nullptr, 0);
    }
    if (child.stderrFd >= 0) ::close(child.stderrFd);
  }
  Child child;
};

// The program stays up until it is told to end, then ends as its closed window ends it: status 0.
TEST_P(ProcessTest, StaysUpAndEndsCleanlyOnSignal) {
  child = start(offscreen());
  ASSERT_GT(child.pid, 0);
  ASSERT_TRUE(waitUntilCatching(child, GetParam(), std::chrono::seconds(60)))
      << "never got ready for the signal";
  ASSERT_EQ(waitFor(child, std::chrono::milliseconds(1000)), -1) << "ended by itself";
  ::kill(child.pid, GetParam());
  const int status = waitFor(child, std::chrono::seconds(20));
  ASSERT_NE(status, -1) << "still running after the signal";
  child.pid = -1;
  const std::string errors = readAll(child.stderrFd);
  child.stderrFd = -1;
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

// Without any display to reach, one clear line and a non-zero status; no abort, no core.
TEST(ProcessWithoutDisplay, SaysWhatIsMissingAndExits) {
  const Child child = start(baseEnvironment());
  ASSERT_GT(child.pid, 0);
  const int status = waitFor(child, std::chrono::seconds(20));
  ASSERT_NE(status, -1) << "still running without a display";
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_NE(WEXITSTATUS(status), 0);
  const std::string message = readAll(child.stderrFd);
  EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
}

}  // namespace
