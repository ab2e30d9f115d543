// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace app {
namespace {

const char* const kHelp =
    "Usage: tovask [options]\n"
    "A memory card game: turn the cards two at a time and find the pairs of equal\n"
    "numbers before the 60 seconds run out.\n"
    "\n"
    "Options:\n"
    "  -h, --help              Show this help and exit.\n"
    "  -v, --version           Show the name and version and exit.\n"
    "\n"
    "Qt's own options work too, among them:\n"
    "  -platform NAME          The Qt platform plugin: xcb, wayland or offscreen.\n"
    "  -display DISPLAY        The X display to open the window on.\n"
    "  -style STYLE            The widget style, for example Fusion.\n";

const char* const kHint = "Try 'tovask --help' for more information.\n";

// The options that Qt 6 takes out of argv itself, in QCoreApplication, QGuiApplication,
// QApplication and the xcb platform plugin. The parser must know which of them take a value, or
// it would take the value for a stray argument; and which Qt reads as `-option=value` too: the
// others Qt would pass over in silence, `-platform=offscreen` among them.
enum class Value { None, Next, NextOrJoined };

struct QtOption {
  const char* name;
  Value value;
};

const QtOption kQtOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"session", Value::Next},
    {"style", Value::NextOrJoined},
    {"stylesheet", Value::NextOrJoined},
    {"qmljsdebugger", Value::NextOrJoined},
    {"display", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"reverse", Value::None},
    {"testability", Value::None},
    {"widgetcount", Value::None},
    {"nograb", Value::None},
    {"dograb", Value::None},
};

void addQtOptions(QCommandLineParser& parser) {
  for (const QtOption& option : kQtOptions) {
    const QString valueName = option.value != Value::None ? QStringLiteral("value") : QString();
    parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString(), valueName));
  }
}

// The parser names an unknown option without its dashes; the player should see what they typed.
QString asTyped(const QString& name, const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    const QString bare = argument.section(QLatin1Char('='), 0, 0);
    if (bare == "-" + name || bare == "--" + name) return bare;
  }
  return name;
}

// The first of Qt's options given as `-option=value` where Qt reads only `-option value`.
QString joinedValueQtIgnores(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-')) || !argument.contains(QLatin1Char('='))) continue;
    const QString bare = argument.section(QLatin1Char('='), 0, 0);
    const QString name = bare.mid(bare.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
      if (option.value == Value::Next && name == QLatin1String(option.name)) return bare;
    }
  }
  return {};
}

QString parseError(const QCommandLineParser& parser, const QStringList& arguments) {
  if (parser.unknownOptionNames().isEmpty()) return parser.errorText();
  return QStringLiteral("Unknown option '%1'.")
      .arg(asTyped(parser.unknownOptionNames().constFirst(), arguments));
}

CommandLine refusal(const QString& what) {
  CommandLine refused;
  refused.startsGame = false;
  refused.status = kUsageStatus;
  refused.errors = "tovask: " + what.toStdString() + "\n" + kHint;
  return refused;
}

CommandLine reply(const std::string& output) {
  CommandLine replied;
  replied.startsGame = false;
  replied.output = output;
  return replied;
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are words after a single dash, -platform, never bundled letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  parser.addOptions({help, version});
  addQtOptions(parser);

  if (!parser.parse(arguments)) return refusal(parseError(parser, arguments));
  if (const QString joined = joinedValueQtIgnores(arguments); !joined.isEmpty()) {
    return refusal(
        QStringLiteral("Option '%1' takes its value as the next argument: %1 VALUE.").arg(joined));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return refusal(
        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
  }
  if (parser.isSet(help)) return reply(kHelp);
  if (parser.isSet(version)) return reply(std::string("tovask ") + TOVASK_VERSION + "\n");

  CommandLine game;
  game.choice.platform = parser.value(QStringLiteral("platform")).toStdString();
  game.choice.display = parser.value(QStringLiteral("display")).toStdString();
  return game;
}

int answer(const CommandLine& commandLine) {
  std::fputs(commandLine.output.c_str(), stdout);
  std::fputs(commandLine.errors.c_str(), stderr);
  std::fflush(stdout);
  return commandLine.status;
}

}  // namespace app
