// Writes two kept rounds by turns, as fast as it can, until it is killed: the kept round's file
// must hold one of them whole whenever the kill comes.
#include <QString>

#include <cstdio>

#include "core/program/KeptRound.h"
#include "ui/window/RoundKeeper.h"

// The rounds it writes: large, so that a write takes long enough to be killed in the middle.
quorvane::KeptRound WrittenRound(char which) {
  quorvane::KeptRound round;
  round.basicCount = "33";
  round.selected = std::string(1, which);
  round.row[0] = "0" + std::string(1, which);
  round.output.assign(std::size_t{8} << 20, which);
  return round;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  const std::string rounds[] = {quorvane::WriteKeptRound(WrittenRound('A')),
                                quorvane::WriteKeptRound(WrittenRound('B'))};
  for (unsigned long n = 0;; ++n) {
    if (!quorvane::ui::RoundKeeper::WriteWhole(path, rounds[n % 2])) return 1;
    if (n == 0) {
      std::puts("writing");  // the first round is whole: the parent may kill from now on
      std::fflush(stdout);
    }
  }
}
