// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_start.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace app {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
bool watchingStart = false;
DisplayChoice commandLineChoice;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What Qt says of each platform it tried, in the order it tried them.
struct Attempt {
  std::string plugin;
  bool installed;
};

std::vector<Attempt> attempts(const std::vector<std::string>& messages) {
  static const std::string notFound = "Could not find the Qt platform plugin \"";
  static const std::string notLoaded = "Could not load the Qt platform plugin \"";
  std::vector<Attempt> tried;
  for (const std::string& message : messages) {
    for (const std::string* prefix : {&notFound, &notLoaded}) {
      const size_t start = message.find(*prefix);
      if (start == std::string::npos) continue;
      const size_t nameStart = start + prefix->size();
      const size_t nameEnd = message.find('"', nameStart);
      if (nameEnd == std::string::npos) continue;
      tried.push_back({message.substr(nameStart, nameEnd - nameStart), prefix == &notLoaded});
    }
  }
  return tried;
}

bool isWayland(const std::string& plugin) {
  return plugin.rfind("wayland", 0) == 0;
}

// The plugin and the X display the player chose, on the command line or else in the environment,
// each with how to choose another where it was chosen.
struct Chosen {
  std::string plugin;
  std::string pluginAdvice;
  std::string xDisplay;
  std::string xDisplayAdvice;
};

Chosen chosen(const DisplayChoice& choice) {
  Chosen chosen{choice.platform, "Give -platform xcb or -platform wayland.", choice.display,
                "Start the X server, or give -display a display that answers."};
  if (chosen.plugin.empty()) {
    chosen.plugin = environment("QT_QPA_PLATFORM");
    chosen.pluginAdvice = "Unset QT_QPA_PLATFORM, or set it to xcb or wayland.";
  }
  if (chosen.xDisplay.empty()) {
    chosen.xDisplay = environment("DISPLAY");
    chosen.xDisplayAdvice = "Start the X server, or set DISPLAY to a display that answers.";
  }
  return chosen;
}

// Without a chosen plugin, Qt tries the Wayland and X11 plugins in turn; the player meant only the
// ones whose display is chosen, and the others need not be named.
bool meant(const Attempt& attempt, const Chosen& chosen) {
  if (!chosen.plugin.empty()) return true;
  if (isWayland(attempt.plugin)) return !environment("WAYLAND_DISPLAY").empty();
  if (attempt.plugin == "xcb") return !chosen.xDisplay.empty();
  return false;
}

struct Diagnosis {
  std::string wrong;
  std::string toDo;
};

Diagnosis diagnose(const Attempt& attempt, const Chosen& chosen) {
  const std::string& plugin = attempt.plugin;
  if (!attempt.installed) {
    const std::string wrong = "the Qt platform plugin \"" + plugin + "\" is not installed";
    if (isWayland(plugin)) return {wrong, "Install the package qt6-wayland."};
    if (plugin == "xcb") return {wrong, "Reinstall the package libqt6gui6, which holds it."};
    return {wrong, chosen.pluginAdvice};
  }
  if (plugin == "xcb") {
    const std::string& display = chosen.xDisplay;
    return {display.empty() ? "cannot open an X display: DISPLAY is not set"
                            : "cannot open the display " + display + ": no X server answers there",
            chosen.xDisplayAdvice};
  }
  if (isWayland(plugin)) {
    std::string display = environment("WAYLAND_DISPLAY");
    if (display.empty()) display = "wayland-0";
    if (display[0] != '/' && environment("XDG_RUNTIME_DIR").empty()) {
      return {"cannot open the Wayland display " + display + ": XDG_RUNTIME_DIR is not set",
              "Set XDG_RUNTIME_DIR to the directory of the compositor's socket."};
    }
    return {"cannot open the Wayland display " + display + ": no compositor answers there",
            "Start the compositor, or set WAYLAND_DISPLAY to one that answers."};
  }
  return {"the Qt platform plugin \"" + plugin + "\" could not start", chosen.pluginAdvice};
}

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The fatal message comes from inside QApplication's constructor, with Qt half built: exit
// handlers and static destructors run from here would tear it down in a state it does not expect,
// so the process ends at once, once its one line is out.
void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::vector<std::string> messages;
    {
      const std::lock_guard<std::mutex> lock(heldMutex);
      for (const HeldMessage& message : held) messages.push_back(message.text.toStdString());
    }
    const std::string line =
        platformFailureLine(messages, text.toStdString(), commandLineChoice) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    ::_exit(1);
  }
  const std::lock_guard<std::mutex> lock(heldMutex);
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

std::string platformFailureLine(const std::vector<std::string>& messages, const std::string& fatal,
                                const DisplayChoice& choice) {
  const Chosen player = chosen(choice);
  std::vector<Attempt> tried = attempts(messages);
  std::vector<Attempt> intended;
  std::copy_if(tried.begin(), tried.end(), std::back_inserter(intended),
               [&](const Attempt& attempt) { return meant(attempt, player); });
  if (!intended.empty()) tried = intended;

  std::string wrong;
  std::vector<std::string> toDo;
  if (tried.empty()) {
    // A plugin that ends the start with a fatal message of its own, as eglfs does without a DRM
    // device, is named by no earlier message.
    wrong = "the window system could not start: " + firstLine(fatal);
    if (!player.plugin.empty()) toDo.push_back(player.pluginAdvice);
  }
  for (const Attempt& attempt : tried) {
    const Diagnosis diagnosis = diagnose(attempt, player);
    wrong += (wrong.empty() ? "" : "; ") + diagnosis.wrong;
    if (std::find(toDo.begin(), toDo.end(), diagnosis.toDo) == toDo.end()) {
      toDo.push_back(diagnosis.toDo);
    }
  }
  std::string line = "tovask: " + wrong;
  if (line.find_last_of(".!?") != line.size() - 1) line += ".";
  for (const std::string& step : toDo) line += " " + step;
  return line;
}

PlatformStart::PlatformStart(DisplayChoice choice) {
  if (watchingStart) throw std::logic_error("a PlatformStart already watches the start");
  watchingStart = true;
  commandLineChoice = std::move(choice);
  previousHandler = qInstallMessageHandler(holdOrFail);
}

PlatformStart::~PlatformStart() {
  started();
}

void PlatformStart::started() {
  if (!watching_) return;
  watching_ = false;
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard<std::mutex> lock(heldMutex);
    messages.swap(held);
  }
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    if (previousHandler) previousHandler(message.type, context, message.text);
  }
  watchingStart = false;
}

}  // namespace app
