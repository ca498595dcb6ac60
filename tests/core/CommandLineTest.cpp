/*
 * Turns lists of arguments into an action, an error, a file name and a note about window
 * placement, and checks the usage text printed for each desktop. Rows of arguments pass through
 * Read into ReadCommandLine, and the fields of the result are compared one by one. The tests share
 * no state and can run in any order. Many rows work in pairs: the joined `-stylesheet=a.qss` is
 * accepted, for instance, while `-platform=xcb` is refused.
 */
#include "core/program/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

using Action = CommandLine::Action;

// The list starts after the program's name: `tickets.txt` alone in it is the file to open. The
// views refer to string literals, so a result that points into them stays valid after the vector
// passed here is gone.
CommandLine Read(std::vector<std::string_view> arguments) { return ReadCommandLine(arguments); }

TEST(ReadCommandLine, TellsHelpVersionQtsOptionsAndMistakesApart) {
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    std::string_view error;
  } cases[] = {
      {{}, Action::Run, ""},
      {{"--help"}, Action::Help, ""},
      {{"-h"}, Action::Help, ""},
      {{"--version"}, Action::Version, ""},
      {{"-v"}, Action::Version, ""},
      {{"-platform", "offscreen", "--version"}, Action::Version, ""},
      {{"-platform", "xcb", "-display", ":96", "-name", "lotto"}, Action::Run, ""},
      {{"--platform", "offscreen", "-reverse", "--nograb"}, Action::Run, ""},
      {{"-style=fusion", "-stylesheet", "a.qss", "-title", "x y"}, Action::Run, ""},
      {{"-stylesheet=a.qss"}, Action::Run, ""},  // Qt's joined form
      {{"--stylesheet=a b.qss", "-name", "q"}, Action::Run, ""},
      {{"-qwindowtitle", "--help"}, Action::Run, ""},  // a title that reads like an option
      {{"--frobnicate"}, Action::Refuse, "unknown option '--frobnicate'"},
      {{"-x"}, Action::Refuse, "unknown option '-x'"},
      {{"-platform=xcb"}, Action::Refuse, "unknown option '-platform=xcb'"},
      {{"a.txt", "b.txt"}, Action::Refuse, "unexpected argument 'b.txt'"},
      {{"a.txt", "--", "b.txt"}, Action::Refuse, "unexpected argument 'b.txt'"},
      {{"-"}, Action::Refuse, "unexpected argument '-'"},
      {{"-display"}, Action::Refuse, "option '-display' needs a value"},
      {{"--bogus", "--help"}, Action::Refuse, "unknown option '--bogus'"},
      // A question about the program answers only a line that is right after it too.
      {{"-v", "extra"}, Action::Refuse, "unexpected argument 'extra'"},
      {{"--help", "--bogus"}, Action::Refuse, "unknown option '--bogus'"},
      {{"--version", "-display"}, Action::Refuse, "option '-display' needs a value"},
      {{"-v", "-platform", "offscreen"}, Action::Version, ""},
      {{"--help", "--version"}, Action::Help, ""},
      {{"-v", "-h"}, Action::Version, ""},
  };
  for (const auto& c : cases) {
    std::string shown;
    // The arguments are joined only to name the row in a failure message; the row without
    // arguments prints as nothing.
    for (std::string_view argument : c.arguments)
      shown.append(" ").append(argument);
    const CommandLine line = Read(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    // Accepted rows are compared too: their error must be empty, not merely ignored because the
    // action is right.
    EXPECT_EQ(line.error, c.error) << shown;
  }
}

// `--` ends the options, so `-x.txt` and even `-` count as files after it, although a bare `-` is
// refused without it.
TEST(ReadCommandLine, TakesOneFileToOpen) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view file;
  } cases[] = {
      {{}, ""},
      {{"tickets.txt"}, "tickets.txt"},
      {{"-platform", "xcb", "号码 1.txt", "-name", "q"}, "号码 1.txt"},
      {{"-title", "t.txt"}, ""},  // the title, not a file
      {{"--", "-x.txt"}, "-x.txt"},
      {{"--", "-"}, "-"},
      {{"--"}, ""},
  };
  for (const auto& c : cases) {
    const CommandLine line = Read(c.arguments);
    EXPECT_EQ(line.action, Action::Run) << c.file;
    EXPECT_EQ(line.file, c.file);
  }
  // Beside --help or --version a file is as stray as any other argument (`-v extra`).
  EXPECT_EQ(Read({"t.txt", "--help"}).action, Action::Refuse);
  EXPECT_EQ(Read({"-v", "t.txt"}).error, "unexpected argument 't.txt'");
}

// Both spellings of the option set the flag, and a position of +0+0 counts as placed just as
// +10+20 does.
TEST(ReadCommandLine, NotesAGeometryThatPlacesTheWindow) {
  EXPECT_TRUE(Read({"-geometry", "+10+20"}).placedByOption);
  EXPECT_TRUE(Read({"--qwindowgeometry", "+0+0", "-name", "q"}).placedByOption);
  EXPECT_FALSE(Read({"-name", "-geometry"}).placedByOption);  // a name, not the option
  EXPECT_FALSE(Read({"-title", "t"}).placedByOption);
}

TEST(UsageText, NamesOnlyWhatWorksOnTheDesktopItIsFor) {
  const struct {
    Desktop desktop;
    std::vector<std::string_view> said;
    std::vector<std::string_view> unsaid;
  } cases[] = {
      {Desktop::Linux,
       {"--help", "--version", "-platform", "xcb", "-display", "-geometry", "-title", "-name",
        "-stylesheet FILE", "man quorvane"},
       {"README", ".exe"}},
      {Desktop::Windows,
       {"--help", "--version", "-qwindowgeometry", "-qwindowtitle", "-stylesheet FILE",
        "README.txt, beside quorvane.exe"},
       {"xcb", "wayland", "X display", "-display", "-geometry +", "-title ", "-name",
        "window manager", "man quorvane"}},
  };
  for (const auto& c : cases) {
    const std::string text = UsageText(c.desktop);
    SCOPED_TRACE(text);
    EXPECT_TRUE(text.starts_with("Usage: quorvane [OPTION]... [QT-OPTION]... [FILE]\n"));
    // Walks the text by its newlines. The first one stands at index 49, after the usage line, so
    // that line measures 49 and the next search starts at 50. The loop stops when no newline is
    // left, so text after the last one is not measured.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
      EXPECT_LT(end - start, 80u) << text.substr(start, end - start);
    }
    for (std::string_view said : c.said)
      EXPECT_NE(text.find(said), std::string::npos) << said;
    // These are plain substring searches, so a single mention anywhere, even inside a longer word,
    // fails the row.
    for (std::string_view unsaid : c.unsaid)
      EXPECT_EQ(text.find(unsaid), std::string::npos) << unsaid;
  }
}

}  // namespace
}  // namespace quorvane
