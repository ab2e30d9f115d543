// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting programs as child processes with an environment of the test's choosing, and waiting on
// them without fixed sleeps.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace child {

struct Child {
  pid_t pid = -1;
  int stderrFd = -1;  // the child's standard error, when it goes to a file of the test's own
  int stdoutFd = -1;  // the child's standard output, in a file of the test's own
};

// A file without a name, which goes away with its last descriptor.
inline int unnamedFile() {
  char path[] = "/tmp/tovask-output-XXXXXX";
  const int fd = ::mkostemp(path, O_CLOEXEC);
  if (fd >= 0) ::unlink(path);
  return fd;
}

// Starts `argv` (looked up on the test's PATH) with exactly `environment`, in a process group of
// its own, so that stop() also reaches what it starts. Its standard error goes to `stderrTo`, or
// to an unnamed file that readAll() reads, and its standard output to one that readOutput()
// reads: unlike a pipe, a file never fills up and stops the child.
inline Child spawn(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment, int stderrTo = -1) {
  const int captured = stderrTo < 0 ? unnamedFile() : -1;
  const int output = unnamedFile();
  if ((stderrTo < 0 && captured < 0) || output < 0) return {};
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    ::setpgid(0, 0);
    ::dup2(stderrTo < 0 ? captured : stderrTo, STDERR_FILENO);
    ::dup2(output, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    ::execvpe(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  // Both sides set the group, so that it exists whichever runs first.
  ::setpgid(pid, pid);
  return {pid, captured, output};
}

// Polls `ready` every 20 ms until it holds or `limit` has passed.
inline bool pollUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return ready();
}

// Waits up to `limit` for the child to end; returns its wait status, or -1 if still running.
inline int waitFor(Child& child, std::chrono::milliseconds limit) {
  int status = -1;
  const bool ended =
      pollUntil([&] { return ::waitpid(child.pid, &status, WNOHANG) == child.pid; }, limit);
  if (!ended) return -1;
  child.pid = -1;
  return status;
}

// Waits up to `limit` until the child has a handler of its own for `signal`, so that a signal sent
// after start-up meets the program and not the default action. Gives up as soon as the child has
// ended: it will never catch anything.
inline bool waitUntilCatching(const Child& child, int signal, std::chrono::milliseconds limit) {
  const std::string statusPath = "/proc/" + std::to_string(child.pid) + "/status";
  bool catching = false;
  pollUntil(
      [&] {
        std::ifstream status(statusPath);
        for (std::string line; std::getline(status, line);) {
          if (line.rfind("State:", 0) == 0 && line.find('Z') != std::string::npos) return true;
          if (line.rfind("SigCgt:", 0) != 0) continue;
          const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
          catching = (caught & (1ull << (signal - 1))) != 0;
          return catching;
        }
        return !status.is_open();
      },
      limit);
  return catching;
}

// Everything written to the file `fd` from its start; closes it.
inline std::string readAndClose(int& fd) {
  std::string text;
  char buffer[512];
  ssize_t n;
  ::lseek(fd, 0, SEEK_SET);
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  fd = -1;
  return text;
}

// Everything the child has written to its standard error.
inline std::string readAll(Child& child) {
  return readAndClose(child.stderrFd);
}

// Everything the child has written to its standard output.
inline std::string readOutput(Child& child) {
  return readAndClose(child.stdoutFd);
}

// Ends the child and all its process group if it still runs: politely first, then by force.
inline void stop(Child& child) {
  if (child.pid > 0) {
    ::kill(-child.pid, SIGTERM);
    if (waitFor(child, std::chrono::seconds(10)) == -1) {
      ::kill(-child.pid, SIGKILL);
      ::waitpid(child.pid, nullptr, 0);
      child.pid = -1;
    }
  }
  for (int* fd : {&child.stderrFd, &child.stdoutFd}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

// The test program's own runtime directory, made on first use and removed as the program exits:
// Qt refuses /tmp, which anyone may write to, and makes one of its own there in its place, which
// would outlive the test.
inline const std::string& privateRuntimeDir() {
  struct Folder {
    std::string path;
    Folder() {
      const char* base = std::getenv("TMPDIR");
      std::string pattern = std::string(base && *base ? base : "/tmp") + "/tovask-runtime-XXXXXX";
      if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

// What every child gets: a home, a runtime directory, the PATH and the sanitizers' settings.
inline std::vector<std::string> baseEnvironment(
    const std::string& runtimeDir = privateRuntimeDir()) {
  std::vector<std::string> environment{"HOME=/tmp", "XDG_RUNTIME_DIR=" + runtimeDir};
  for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) {
      environment.push_back(std::string(name) + "=" + value);
    }
  }
  return environment;
}

}  // namespace child
