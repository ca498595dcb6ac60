// The window with the largest output area a file can fill (63 MB of tickets), against a bare
// Qt text area holding the same text, measured in the same run: the window's start with the file
// named on the command line, a key typed into the area, and a change of a filter box (which
// rewrites the kept round), against writing the round's bytes to a file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cstdio>
#include <string>

#include "bench/RecordingReporter.h"
#include "core/program/KeptRound.h"
#include "core/program/TextFile.h"
#include "ui/app/Application.h"
#include "ui/window/RoundKeeper.h"
#include "ui/window/TForm1.h"

namespace quorvane {
namespace {

QTemporaryDir* folder = nullptr;

// About 63 MB: a million tickets of 21 of 99, each a line as a pick writes it.
const std::string& Tickets() {
  static const std::string text = [] {
    std::string out = "99选21随机选号结果\n";
    for (int line = 1; out.size() < (std::size_t{63} << 20); ++line) {
      char label[16];
      std::snprintf(label, sizeof label, "%02d>", line % 100);
      out += label;
      for (int n = 0; n < 21; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, " %02d", (line * 7 + n * 13) % 99 + 1);
        out += number;
      }
      out += '\n';
    }
    return out;
  }();
  return text;
}

QString FilePath() { return folder->filePath(QStringLiteral("tickets.txt")); }

void BM_WindowStartsWithTheFile(benchmark::State& state) {
  for (auto _ : state) {
    ui::TForm1 form;
    form.OpenAtStart(FilePath());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("no window");
    QCoreApplication::processEvents();
  }
}

void BM_BareAreaStartsWithTheText(benchmark::State& state) {
  const QString text = QString::fromStdString(Tickets());
  for (auto _ : state) {
    QPlainTextEdit area;
    area.resize(232, 292);
    area.setPlainText(text);
    area.show();
    if (!QTest::qWaitForWindowExposed(&area)) state.SkipWithError("no window");
    QCoreApplication::processEvents();
  }
}

// A key typed at the end of the area, until it is painted.
void TypeAtTheEnd(benchmark::State& state, QPlainTextEdit& area) {
  area.setFocus();
  area.moveCursor(QTextCursor::End);
  for (auto _ : state) {
    QTest::keyClick(&area, Qt::Key_X);
    QCoreApplication::processEvents();
  }
}

void BM_KeyInTheWindowsArea(benchmark::State& state) {
  ui::TForm1 form;
  form.OpenAtStart(FilePath());
  form.show();
  (void)QTest::qWaitForWindowExposed(&form);
  TypeAtTheEnd(state, *form.findChild<QPlainTextEdit*>("Memo1"));
}

void BM_KeyInABareArea(benchmark::State& state) {
  QPlainTextEdit area;
  area.resize(232, 292);
  area.setPlainText(QString::fromStdString(Tickets()));
  area.show();
  (void)QTest::qWaitForWindowExposed(&area);
  TypeAtTheEnd(state, area);
}

// A number typed into a filter box, and the kept round written for it as the program ends.
void BM_FilterBoxChangeKeepsTheRound(benchmark::State& state) {
  ui::TForm1 form;
  form.OpenAtStart(FilePath());
  form.show();
  (void)QTest::qWaitForWindowExposed(&form);
  QLineEdit& box = *form.findChild<QLineEdit*>("Edit1");
  int n = 0;
  for (auto _ : state) {
    box.setText(QString::number(10 + n++ % 80));
    emit QCoreApplication::instance()->aboutToQuit({});
  }
  if (!QFile::exists(ui::RoundKeeper::FilePath())) state.SkipWithError("no round kept");
}

void BM_WriteTheRoundsBytes(benchmark::State& state) {
  KeptRound round;
  round.output = Tickets();
  const std::string bytes = WriteKeptRound(round);
  const QString path = folder->filePath(QStringLiteral("plain"));
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
      state.SkipWithError("no write");
    }
  }
}

BENCHMARK(BM_WindowStartsWithTheFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareAreaStartsWithTheText)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_KeyInTheWindowsArea)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_KeyInABareArea)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FilterBoxChangeKeepsTheRound)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriteTheRoundsBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  quorvane::ui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QTemporaryDir folder;
  quorvane::folder = &folder;
  quorvane::ui::RoundKeeper::UseFolder(folder.filePath(QStringLiteral("rounds")));
  {
    QFile file(quorvane::FilePath());
    const std::string bytes = quorvane::EncodeTextFile(quorvane::Tickets());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
      return 1;
    }
    std::printf("a file of %.1f MB\n", static_cast<double>(bytes.size()) / (1 << 20));
  }

  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const struct {
    const char* what;
    const char* measured;
    const char* reference;
  } ratios[] = {
      {"the window's start with the file", "BM_WindowStartsWithTheFile/iterations:2",
       "BM_BareAreaStartsWithTheText/iterations:2"},
      {"a key typed into the area", "BM_KeyInTheWindowsArea/iterations:20",
       "BM_KeyInABareArea/iterations:20"},
      {"a filter box's change, the round kept", "BM_FilterBoxChangeKeepsTheRound/iterations:5",
       "BM_WriteTheRoundsBytes/iterations:5"},
  };
  for (const auto& r : ratios) {
    if (const auto times = reporter.Pair(r.measured, r.reference)) {
      const auto [measured, reference] = *times;
      std::printf("%s: %.4g ms, %.2f times the bare reference (%.4g ms)\n", r.what, measured * 1e3,
                  measured / reference, reference * 1e3);
    }
  }
  benchmark::Shutdown();
  return reporter.ExitCode();
}
