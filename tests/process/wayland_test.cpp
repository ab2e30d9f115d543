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

#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "child.h"

// Sizes as gtest prints them when a check fails, which would otherwise be their bytes.
static void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << "x" << size.height();
}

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

// The program's protocol log (WAYLAND_DEBUG) as libwayland-client 1.21 (Debian 12) writes it,
// `[  1234.567]  -> xdg_toplevel@23.set_title("Form1")`, whichever version wrote it. 1.23 (Debian
// 13) names each object `interface#ID`, and writes the name of the event queue in braces after
// the timestamp: `[  1234.567] {Default Queue}  -> xdg_toplevel#23.set_title("Form1")`. 1.26
// (Debian unstable) stamps each line with the time of day, `[20:50:11.608436]`: a stamp is read
// as whatever stands between the brackets.
std::string protocolLog(const std::string& path) {
  const std::string written = fileText(path);
  std::string log;
  log.reserve(written.size());
  const auto inName = [](char n) {
    return std::isalnum(static_cast<unsigned char>(n)) || n == '_';
  };
  bool lineStart = true;
  for (size_t at = 0; at < written.size(); ++at) {
    const char c = written[at];
    if (lineStart && c == '[') {
      const size_t stampEnd = written.find("] ", at);
      const size_t lineEnd = written.find('\n', at);
      if (stampEnd != std::string::npos && stampEnd < lineEnd &&
          written.compare(stampEnd + 2, 1, "{") == 0) {
        const size_t queueEnd = written.find("} ", stampEnd);
        if (queueEnd != std::string::npos && queueEnd < lineEnd) {
          log.append(written, at, stampEnd + 2 - at);
          at = queueEnd + 1;  // past the queue's name and the space after it
          lineStart = false;
          continue;
        }
      }
    }
    lineStart = c == '\n';
    // An object: an interface's name, `#`, its number.
    const bool objectMark = c == '#' && at > 0 && inName(written[at - 1]) &&
                            at + 1 < written.size() &&
                            std::isdigit(static_cast<unsigned char>(written[at + 1]));
    log += objectMark ? '@' : c;
  }
  return log;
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

// What the protocol log shows of one toplevel's surface: every buffer the program attached to it,
// beside the sizes the compositor had configured by then; the size of the last configure it
// acknowledged, the last window geometry it set, and the output's size.
struct ToplevelFrames {
  struct Frame {
    QSize buffer;
    std::vector<QSize> configured;
  };
  std::vector<Frame> frames;
  QSize acknowledged;
  QSize windowGeometry;
  QSize output;

  // The last buffer, and the window geometry, have the size last acknowledged.
  bool settled() const {
    return !frames.empty() && !acknowledged.isEmpty() && frames.back().buffer == acknowledged &&
           windowGeometry == acknowledged;
  }
};

QSize sizeOf(const std::smatch& match, size_t first) {
  return {std::stoi(match[first]), std::stoi(match[first + 1])};
}

// Reads the log line by line: the program's requests are written `-> object@ID.request(…)`, the
// compositor's events `object@ID.event(…)`, each after a timestamp in brackets.
ToplevelFrames framesOf(const std::string& log, const std::string& toplevel) {
  std::smatch match;
  const std::regex toplevelOf(R"(-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@)" +
                              toplevel + R"(\))");
  if (!std::regex_search(log, match, toplevelOf)) return {};
  const std::string xdgSurface = match[1];
  const std::regex surfaceOf(R"(\.get_xdg_surface\(new id xdg_surface@)" + xdgSurface +
                             R"(, wl_surface@(\d+)\))");
  if (!std::regex_search(log, match, surfaceOf)) return {};
  const std::string surface = match[1];

  // An event is a line whose stamp is followed by the object, not by the arrow of a request.
  const std::string event = R"(^\[[^\]]*\] )";
  const std::regex configure(event + "xdg_toplevel@" + toplevel + R"(\.configure\((\d+), (\d+),)");
  const std::regex acknowledge("-> xdg_surface@" + xdgSurface + R"(\.ack_configure\()");
  const std::regex geometry("-> xdg_surface@" + xdgSurface +
                            R"(\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
  const std::regex created(
      R"(-> wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+),)");
  const std::regex attached("-> wl_surface@" + surface + R"(\.attach\(wl_buffer@(\d+),)");
  const std::regex mode(event + R"(wl_output@\d+\.mode\(\d+, (\d+), (\d+),)");

  ToplevelFrames result;
  std::vector<QSize> configured;
  std::map<std::string, QSize> buffers;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, match, configure)) {
      configured.push_back(sizeOf(match, 1));
    } else if (std::regex_search(line, match, acknowledge)) {
      result.acknowledged = configured.empty() ? QSize() : configured.back();
    } else if (std::regex_search(line, match, geometry)) {
      result.windowGeometry = sizeOf(match, 1);
    } else if (std::regex_search(line, match, created)) {
      buffers[match[1]] = sizeOf(match, 2);
    } else if (std::regex_search(line, match, attached)) {
      result.frames.push_back({buffers[match[1]], configured});
    } else if (std::regex_search(line, match, mode)) {
      result.output = sizeOf(match, 1);
    }
  }
  return result;
}

// Where the game lies in its window's client area, worked out apart from the program's own code:
// the game, 842 x 618 pixels at zoom 1, scaled by the largest factor that fits (never below a
// half) and centred; each edge of a rectangle of the design, in twips (15 a pixel), rounded on its
// own.
class GameInClient {
 public:
  explicit GameInClient(const QRect& client)
      : zoom_(std::max(0.5, std::min(client.width() / 842.0, client.height() / 618.0))),
        origin_(client.topLeft() +
                QPoint(margin(client.width(), 842), margin(client.height(), 618))) {}
  double zoom() const { return zoom_; }
  QRect place(int left, int top, int width, int height) const {
    return {origin_ + QPoint(pixels(left), pixels(top)),
            origin_ + QPoint(pixels(left + width) - 1, pixels(top + height) - 1)};
  }
  // A border of one design pixel, zoomed, never thinner than a pixel.
  int border() const { return std::max(1, int(std::lround(zoom_))); }

 private:
  int margin(int room, int game) const {
    return std::max(0, int(std::lround((room - game * zoom_) / 2)));
  }
  int pixels(int twips) const { return int(std::lround(twips * zoom_ / 15)); }

  double zoom_;
  QPoint origin_;
};

// The inclusive bounding box of the pixels of exactly `colour` in `area` of `image`, or a null
// rectangle.
QRect extentOf(const QImage& image, QRgb colour, const QRect& area) {
  const QRect searched = area.intersected(image.rect());
  int left = searched.right() + 1, top = -1, right = -1, bottom = -1;
  for (int y = searched.top(); y <= searched.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = searched.left(); x <= searched.right(); ++x) {
      if ((row[x] & 0xFFFFFF) != (colour & 0xFFFFFF)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      if (top < 0) top = y;
      bottom = y;
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

std::string text(const QRect& rect) {
  std::ostringstream out;
  out << "(" << rect.left() << ", " << rect.top() << ")-(" << rect.right() << ", " << rect.bottom()
      << ")";
  return out.str();
}

bool within(const QRect& found, const QRect& expected, int tolerance) {
  return !found.isNull() && std::abs(found.left() - expected.left()) <= tolerance &&
         std::abs(found.top() - expected.top()) <= tolerance &&
         std::abs(found.right() - expected.right()) <= tolerance &&
         std::abs(found.bottom() - expected.bottom()) <= tolerance;
}

// Adds a setting to a sanitizer's options, after any the caller gave.
void addOption(std::vector<std::string>& environment, const std::string& name,
               const std::string& setting) {
  for (std::string& entry : environment) {
    if (entry.rfind(name + "=", 0) == 0) {
      entry += ":" + setting;
      return;
    }
  }
  environment.push_back(name + "=" + setting);
}

// Leaks of Qt's own, in a sanitizer build, are not the game's: tests/leaks.supp names them, found
// by their whole call stacks, which the fast unwinder cuts short in libraries built without frame
// pointers.
void letQtsLeaksPass(std::vector<std::string>& environment) {
  addOption(environment, "LSAN_OPTIONS",
            std::string("suppressions=") + TOVASK_LEAK_SUPPRESSIONS + ":print_suppressions=0");
  addOption(environment, "ASAN_OPTIONS", "fast_unwind_on_malloc=0");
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
    // Without weston's panel, a maximized window is the whole screen from the first configure: a
    // panel that came up after the game's first configure would leave its window too tall, or have
    // it configured again, depending on which of the two was quicker.
    const std::string config = runtimeDir + "/weston.ini";
    std::ofstream(config) << "[shell]\npanel-position=none\n";
    const int westonLog =
        ::open((runtimeDir + "/weston.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(westonLog, 0);
    weston = child::spawn({"weston", "--backend=headless-backend.so", "--use-pixman",
                           "--socket=" + socketName, "--config=" + config, "--idle-time=0",
                           "--debug", "--width=" + std::to_string(GetParam().width),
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

  // Starts the game with the protocol log on, and waits until it has opened its toplevel.
  void startGame() {
    auto environment = child::baseEnvironment(runtimeDir);
    environment.push_back("WAYLAND_DISPLAY=" + socketName);
    environment.push_back("WAYLAND_DEBUG=1");
    // A locale, as every desktop session has one: without it Qt 6.8 (Debian 13) warns in four
    // lines that it switches to C.UTF-8, which Qt 6.4 (Debian 12) does without a word.
    environment.push_back("LANG=C.UTF-8");
    letQtsLeaksPass(environment);
    logPath = runtimeDir + "/game.log";
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(log, 0);
    game = child::spawn({kProgram}, environment, log);
    ::close(log);
    ASSERT_GT(game.pid, 0);

    child::pollUntil(
        [&] {
          toplevel = toplevelWith(protocolLog(logPath), "Form1", TOVASK_APP_ID);
          return !toplevel.empty() || child::waitFor(game, std::chrono::milliseconds(0)) != -1;
        },
        std::chrono::seconds(60));
    ASSERT_GT(game.pid, 0) << "ended before its window:\n" << fileText(logPath);
    ASSERT_NE(toplevel, "") << "no toplevel titled Form1 with the app id " << TOVASK_APP_ID
                            << " in 60 s:\n"
                            << outsideProtocolLog(protocolLog(logPath));
  }

  // The compositor's whole screen as it shows it, from weston's screenshooter (which --debug
  // offers), or a null image.
  QImage screenshot() {
    const std::string directory = runtimeDir + "/screenshot-" + std::to_string(++screenshots);
    std::filesystem::create_directory(directory);
    auto environment = child::baseEnvironment(runtimeDir);
    environment.push_back("WAYLAND_DISPLAY=" + socketName);
    // The screenshooter writes its picture where it runs, under a name of the time of day.
    child::Child shooter = child::spawn(
        {"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", directory}, environment);
    const int status = child::waitFor(shooter, std::chrono::seconds(10));
    child::stop(shooter);
    if (status != 0) return {};
    for (const auto& picture : std::filesystem::directory_iterator(directory)) {
      return QImage(QString::fromStdString(picture.path().string()))
          .convertToFormat(QImage::Format_RGB32);
    }
    return {};
  }

  std::string runtimeDir;
  std::string socketName;
  child::Child weston;
  child::Child game;
  std::string logPath;
  std::string toplevel;
  int screenshots = 0;
};

// Under Wayland with no X display the game opens its own toplevel, titled and named for the
// desktop, with no warning of a fallback, stays up, and ends with status 0 on SIGTERM.
TEST_P(WaylandTest, RunsNativelyAndEndsCleanly) {
  ASSERT_NO_FATAL_FAILURE(startGame());

  ASSERT_TRUE(child::waitUntilCatching(game, SIGTERM, std::chrono::seconds(30)));
  ASSERT_EQ(child::waitFor(game, std::chrono::seconds(3)), -1) << "ended by itself";
  ::kill(game.pid, SIGTERM);
  const int status = child::waitFor(game, std::chrono::seconds(20));
  ASSERT_NE(status, -1) << "still running after SIGTERM";
  const std::string messages = outsideProtocolLog(protocolLog(logPath));
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << messages;
  EXPECT_EQ(WEXITSTATUS(status), 0) << messages;
  // A fallback to X11, or any other warning, would show here.
  EXPECT_EQ(messages, "") << "messages beside the protocol log";
}

// The pieces of the game that show it whole, by their colours: filled inside a border of one
// zoomed line, or, for a line of text, its ink inside its box. Places in twips.
struct Piece {
  const char* name;
  QRgb colour;
  int left, top, width, height;
  bool filled;
};
constexpr QRgb kWindowColour = qRgb(192, 255, 255);
const Piece kPieces[] = {
    {"the grid of backs, from the back of 1 to the back of 50", qRgb(128, 128, 255), 975, 1000,
     9750, 4875, true},
    {"the 残り時間 box", qRgb(255, 192, 255), 6960, 7560, 1095, 495, true},
    {"the © line, the game's lowest and rightmost", qRgb(0, 128, 128), 10080, 7800, 1575, 495,
     false},
};

// Maximized, the window keeps to the size the compositor configures and shows the whole game.
TEST_P(WaylandTest, WholeGameFitsTheScreen) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  // A compositor may configure another size soon after the first, and the game follows it: the
  // window has settled when its last buffer has the size it last acknowledged.
  const auto ended = [&] { return child::waitFor(game, std::chrono::milliseconds(0)) != -1; };
  child::pollUntil([&] { return ended() || framesOf(protocolLog(logPath), toplevel).settled(); },
                   std::chrono::seconds(60));
  ASSERT_GT(game.pid, 0) << "ended before its window settled:\n"
                         << outsideProtocolLog(protocolLog(logPath));
  // Then the screen, as the compositor shows it: two screenshots in a row alike.
  QImage shot;
  QImage before;
  const bool shown = child::pollUntil(
      [&] {
        before = shot;
        shot = screenshot();
        return !shot.isNull() && shot == before &&
               !extentOf(shot, kWindowColour, shot.rect()).isNull();
      },
      std::chrono::seconds(60));
  ASSERT_TRUE(shown) << "no steady screenshot with the window in 60 s";
  const QSize screen(GetParam().width, GetParam().height);
  ASSERT_EQ(shot.size(), screen);

  // Every buffer the game attached, its first among them, has a size the compositor configured
  // before it, never one of the game's own; the last, and the window geometry, decorations and
  // all, have the size last acknowledged, which fits the screen.
  const ToplevelFrames log = framesOf(protocolLog(logPath), toplevel);
  EXPECT_EQ(log.output, screen);
  ASSERT_FALSE(log.frames.empty()) << "no buffer attached to the toplevel's surface";
  for (const ToplevelFrames::Frame& frame : log.frames) {
    const bool configured = std::find(frame.configured.begin(), frame.configured.end(),
                                      frame.buffer) != frame.configured.end();
    EXPECT_TRUE(configured) << "a buffer of " << ::testing::PrintToString(frame.buffer)
                            << " after the sizes " << ::testing::PrintToString(frame.configured);
  }
  EXPECT_TRUE(log.settled()) << "last buffer " << ::testing::PrintToString(log.frames.back().buffer)
                             << ", window geometry " << ::testing::PrintToString(log.windowGeometry)
                             << ", acknowledged " << ::testing::PrintToString(log.acknowledged);
  const QSize window = log.acknowledged;
  EXPECT_TRUE(window.width() <= screen.width() && window.height() <= screen.height())
      << ::testing::PrintToString(window);

  // The client area, all of the window's own colour that shows, inside the window; and in it
  // every piece at the place the zoom of that area gives it. (The pieces are looked for in the
  // client area alone: the title bar shows the window's icon, drawn in colours of its own.)
  const QRect client = extentOf(shot, kWindowColour, shot.rect());
  EXPECT_TRUE(client.width() <= window.width() && client.height() <= window.height())
      << text(client);
  const GameInClient zoomed(client);
  for (const Piece& piece : kPieces) {
    const QRect box = zoomed.place(piece.left, piece.top, piece.width, piece.height);
    const int border = zoomed.border();
    const QRect inside = box.adjusted(border, border, -border, -border);
    const QRect found = extentOf(shot, piece.colour, client);
    const std::string where = std::string(piece.name) + " at zoom " +
                              std::to_string(zoomed.zoom()) + " in the client area " +
                              text(client) + ": expected " +
                              (piece.filled ? "filling " + text(inside) : "inside " + text(box)) +
                              ", found " + text(found);
    EXPECT_TRUE(client.contains(box)) << where;
    if (piece.filled) {
      EXPECT_TRUE(within(found, inside, 1)) << where;
    } else {
      EXPECT_TRUE(!found.isNull() && box.contains(found)) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WaylandTest,
                         ::testing::Values(Screen{"Desktop1024x768", 1024, 768},
                                           Screen{"Netbook1024x600", 1024, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
