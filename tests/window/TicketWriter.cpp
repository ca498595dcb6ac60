// Saves two ticket files by turns over the same file, as 保存号码… does, as fast as it can, until
// it is killed: the file must hold one of them whole whenever the kill comes.
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/app/Platform.h"
#include "ui/window/TicketFiles.h"

// Large, so that a save takes long enough to be killed in the middle.
std::string SavedTickets(char which) {
  std::string text;
  for (int line = 0; line < 400000; ++line)
    text += std::string("01> 0") + which + " 02 03 04 05 06\n";
  return text;
}

int main(int argc, char** argv) {
  // The file's name is Chinese: on Windows argv spells only what the ANSI code page can.
  const std::vector<std::string> arguments = quorvane::ui::ProgramArguments(argc, argv);
  if (arguments.size() != 1) return 2;
  const QString path = quorvane::ui::FileNameOfArgument(arguments[0]);
  const std::string saves[] = {SavedTickets('1'), SavedTickets('2')};
  for (unsigned long n = 0;; ++n) {
    if (!quorvane::ui::TicketFiles::Write(nullptr, path, saves[n % 2])) return 1;
    if (n == 0) {
      std::puts("saving");  // the first file is whole: the parent may kill from now on
      std::fflush(stdout);
    }
  }
}
