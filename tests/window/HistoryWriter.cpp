// Keeps two draw histories by turns, as fast as it can, until it is killed: the kept history's
// file must hold one of them whole whenever the kill comes.
#include <QString>

#include <cstdio>

#include "core/history/DrawHistory.h"
#include "ui/window/HistoryKeeper.h"
#include "ui/window/RoundKeeper.h"

// Large histories, so that a write takes long enough to be killed in the middle.
std::vector<quorvane::Draw> WrittenHistory(std::int32_t blue) {
  std::vector<quorvane::Draw> history;
  for (int d = 0; d < 200000; ++d)
    history.push_back({std::to_string(1000000 + d), "", {{1, 2, 3, 4, 5, 6}, {blue}}});
  return history;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  quorvane::ui::RoundKeeper::UseFolder(QString::fromLocal8Bit(argv[1]));
  const quorvane::DrawShape shape = quorvane::TwoColourShape();
  const std::vector<quorvane::Draw> histories[] = {WrittenHistory(1), WrittenHistory(2)};
  for (unsigned long n = 0;; ++n) {
    if (!quorvane::ui::HistoryKeeper::Keep(shape, histories[n % 2])) return 1;
    if (n == 0) {
      std::puts("writing");  // the first history is whole: the parent may kill from now on
      std::fflush(stdout);
    }
  }
}
