#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/program/CommandLine.h"
#include "ui/app/Application.h"
#include "ui/app/Placement.h"
#include "ui/app/Platform.h"
#include "ui/window/TForm1.h"

namespace {

// Answers the terminal before anything of Qt starts, so that --help and --version, and a refusal,
// need no display. A refused line exits 2, as the shell's own tools do for a usage error.
int Answer(const quorvane::CommandLine& line) {
  using Action = quorvane::CommandLine::Action;
  quorvane::ui::ReachTheCallersConsole();
  const std::string usage = quorvane::UsageText(quorvane::ui::ThisDesktop());
  if (line.action == Action::Refuse) {
    std::fprintf(stderr, "quorvane: %s\n%s", line.error.c_str(), usage.c_str());
    return 2;
  }
  const std::string text = line.action == Action::Help ? usage : quorvane::VersionText();
  // An answer that never arrived (a full disk, a closed pipe) is no success: said on standard
  // error with status 1, the way GNU programs report it.
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "quorvane: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> given = quorvane::ui::ProgramArguments(argc, argv);
  const std::vector<std::string_view> arguments(given.begin(), given.end());
  const quorvane::CommandLine line = quorvane::ReadCommandLine(arguments);
  if (line.action != quorvane::CommandLine::Action::Run) return Answer(line);

  quorvane::ui::Application application(argc, argv);
  quorvane::ui::TForm1 form;
  if (!line.file.empty()) form.OpenAtStart(quorvane::ui::FileNameOfArgument(line.file));
  // A window placed by -geometry stays where it was asked to go.
  if (!line.placedByOption) quorvane::ui::CentreOnDesktop(form);
  form.show();
  return quorvane::ui::Application::exec();
}
