#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// What the arguments after the program's name ask for. The program has --help and --version of
// its own; every other option must be one of Qt's, which Qt reads as it builds the application,
// and anything else is refused, so that a mistyped option never passes for accepted. One
// argument that is no option names a file of tickets ("--" ends the options before one that
// starts with a dash).
struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  std::string error;            // why the line is refused: one line, without the program's name
  bool placedByOption = false;  // a window geometry option says where the window goes
  std::string file;             // the one FILE operand, opened into the output area at start-up
};

CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The desktops whose help differs: which of Qt's options work there, and where the manual is.
enum class Desktop { Linux, Windows };

// What --help prints: what the program is, its options, Qt's that matter, where the manual is.
std::string UsageText(Desktop desktop);

// What --version prints: the program's name, a blank and the project's version on the first line,
// then the copyright and the licence, as GNU programs print them.
std::string VersionText();

}  // namespace quorvane
