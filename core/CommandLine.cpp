#include "CommandLine.h"

#include <algorithm>
#include <array>

#include "Version.h"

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
    if (argument == "-h" || argument == "--help") return {CommandLine::Action::Help, {}, false, {}};
    if (argument == "-v" || argument == "--version") {
      return {CommandLine::Action::Version, {}, false, {}};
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
  return line;
}

std::string UsageText() {
  return "Usage: quorvane [OPTION]... [QT-OPTION]... [FILE]\n"
         "Machine-pick lottery tickets and narrow their numbers down with a voting filter,\n"
         "in one window.\n"
         "\n"
         "FILE, a text file of tickets (UTF-8, UTF-16 or GB18030), opens into the output\n"
         "area at start-up; one that cannot be opened is reported and the window opens as\n"
         "usual.\n"
         "\n"
         "  -h, --help              print this help and exit\n"
         "  -v, --version           print the version and exit\n"
         "\n"
         "Qt's options, among them:\n"
         "  -platform NAME          the Qt platform plugin to show the window with\n"
         "                          (xcb, wayland, offscreen)\n"
         "  -display DISPLAY        the X display to open\n"
         "  -geometry +X+Y          where to put the window (also -qwindowgeometry)\n"
         "  -title TITLE            another caption for the window (also -qwindowtitle)\n"
         "  -name NAME              the name the window manager knows the program by\n"
         "  -stylesheet FILE        a Qt style sheet to draw the window with\n"
         "\n"
         "The manual: man quorvane\n";
}

std::string VersionText() { return std::string("quorvane ") + kVersion + "\n"; }

}  // namespace quorvane
