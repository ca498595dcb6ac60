#include "core/program/CommandLine.h"

#include <algorithm>
#include <array>

#include "core/program/Version.h"

namespace quorvane {

namespace {

// Qt's own options, as its application classes and the X11 platform read them, with one dash or
// two. Those that take a value take the next argument; a few also take it after "=".
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "session",         "style",
    "stylesheet"};
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {"style", "stylesheet",
                                                                       "qmljsdebugger"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "testability"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// The option's name without its dashes; empty for an argument that is no option.
std::string_view OptionName(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  return argument;
}

bool JoinedQtOption(std::string_view name) {
  const std::size_t equals = name.find('=');
  return equals != std::string_view::npos &&
         Among(kQtOptionsWithJoinedValue, name.substr(0, equals));
}

CommandLine Refused(std::string error) {
  return {CommandLine::Action::Refuse, std::move(error), false, {}};
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line;
  bool operandsOnly = false;  // after "--"
  // --help and --version answer for the whole line, but only for a line that is right throughout:
  // `-v extra` is a mistake, not a version question, so the rest is read before answering.
  auto answer = CommandLine::Action::Run;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = operandsOnly ? std::string_view() : OptionName(argument);
    if (argument == "--" && !operandsOnly) {
      operandsOnly = true;
      continue;
    }
    if (name.empty()) {
      if (!line.file.empty() || (argument == "-" && !operandsOnly)) {
        return Refused("unexpected argument '" + std::string(argument) + "'");
      }
      line.file = argument;
      continue;
    }
    const bool help = argument == "-h" || argument == "--help";
    if (help || argument == "-v" || argument == "--version") {
      // The first asked is answered, as GNU programs answer `--help --version` with the help.
      if (answer == CommandLine::Action::Run) {
        answer = help ? CommandLine::Action::Help : CommandLine::Action::Version;
      }
      continue;
    }
    if (Among(kQtFlags, name) || JoinedQtOption(name)) continue;
    if (!Among(kQtOptionsWithValue, name)) {
      return Refused("unknown option '" + std::string(argument) + "'");
    }
    if (i + 1 == arguments.size()) {
      return Refused("option '" + std::string(argument) + "' needs a value");
    }
    ++i;
    if (name == "geometry" || name == "qwindowgeometry") line.placedByOption = true;
  }
  if (answer != CommandLine::Action::Run) {
    // A file beside --help or --version is as stray as any other argument there.
    if (!line.file.empty()) return Refused("unexpected argument '" + line.file + "'");
    return {answer, {}, false, {}};
  }
  return line;
}

std::string UsageText(Desktop desktop) {
  // Qt's options that matter here, each with where it works: the X11 ones mean nothing on
  // Windows, where Qt knows the window's place and caption only by their long names.
  struct QtOption {
    std::string_view line;
    bool onLinux;
    bool onWindows;
  };
  static constexpr QtOption kQtOptions[] = {
      {"  -platform NAME          the Qt platform plugin to show the window with\n"
       "                          (xcb, wayland, offscreen)\n",
       true, false},
      {"  -display DISPLAY        the X display to open\n", true, false},
      {"  -geometry +X+Y          where to put the window (also -qwindowgeometry)\n", true, false},
      {"  -qwindowgeometry +X+Y   where to put the window\n", false, true},
      {"  -title TITLE            another caption for the window (also -qwindowtitle)\n", true,
       false},
      {"  -qwindowtitle TITLE     another caption for the window\n", false, true},
      {"  -name NAME              the name the window manager knows the program by\n", true, false},
      {"  -stylesheet FILE        a Qt style sheet to draw the window with\n", true, true},
  };
  std::string text =
      "Usage: quorvane [OPTION]... [QT-OPTION]... [FILE]\n"
      // Every line shorter than 80 characters: a Windows console 80 wide adds an empty line
      // after a line that fills it.
      "Machine-pick lottery tickets and narrow their numbers down with a voting\n"
      "filter, in one window.\n"
      "\n"
      "FILE, a text file of tickets (UTF-8, UTF-16 or GB18030), opens into the\n"
      "output area at start-up; one that cannot be opened is reported and the window\n"
      "opens as usual.\n"
      "\n"
      "  -h, --help              print this help and exit\n"
      "  -v, --version           print the version and exit\n"
      "\n"
      "Qt's options, among them:\n";
  for (const QtOption& option : kQtOptions) {
    if (desktop == Desktop::Windows ? option.onWindows : option.onLinux) text += option.line;
  }
  text += desktop == Desktop::Windows ? "\nThe manual: README.txt, beside quorvane.exe\n"
                                      : "\nThe manual: man quorvane\n";
  return text;
}

std::string VersionText() {
  return std::string("quorvane ") + kVersion +
         "\n"
         "Copyright (C) 2026-2027 The Quorvane developers.\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace quorvane
