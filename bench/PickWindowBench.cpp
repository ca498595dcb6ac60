// The whole random pick of 100000 tickets as the player sees it, from the button to the output
// area, against the same text added to the area line by line, measured in the same run; and the
// filter run over every one of those tickets from the output area's menu, against the pick.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest/QTest>

#include <cstdio>

#include "Application.h"
#include "RecordingReporter.h"
#include "TForm1.h"

namespace quorvane {
namespace {

constexpr const char* kTickets = "100000";

// The window, shown and set up for a pick of 100000 tickets; main() owns it, so that it goes
// before the application object does.
ui::TForm1* window = nullptr;

ui::TForm1& Window() { return *window; }

QPlainTextEdit& OutputArea() { return *Window().findChild<QPlainTextEdit*>("Memo1"); }

void BM_PickIntoOutputArea(benchmark::State& state) {
  QPushButton& pick = *Window().findChild<QPushButton*>("Button2");
  for (auto _ : state) {
    pick.click();
    QCoreApplication::processEvents();  // the area's layout and paint belong to the cost
  }
  if (OutputArea().blockCount() != 100001) state.SkipWithError("the pick did not run");
}

void BM_AddLinesOneByOne(benchmark::State& state) {
  Window().findChild<QPushButton*>("Button2")->click();
  const QStringList lines = OutputArea().toPlainText().split('\n');
  for (auto _ : state) {
    OutputArea().clear();
    for (const QString& line : lines)
      OutputArea().appendPlainText(line);
    QCoreApplication::processEvents();
  }
}

void BM_FilterEveryTicket(benchmark::State& state) {
  Window().findChild<QPushButton*>("Button2")->click();
  QAction& filterEveryTicket = *Window().findChild<QAction*>("filter-every-ticket");
  QPushButton& clear = *Window().findChild<QPushButton*>("Button4");
  OutputArea().setFocus(Qt::MouseFocusReason);  // as the right-click that opens its menu does
  for (auto _ : state) {
    clear.click();  // each batch starts from the full pool
    filterEveryTicket.trigger();
    QCoreApplication::processEvents();
  }
  if (Window().findChild<QLineEdit*>("Edit18")->text().isEmpty()) {
    state.SkipWithError("the batch excluded nothing");
  }
}

BENCHMARK(BM_PickIntoOutputArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterEveryTicket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddLinesOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  quorvane::ui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::ui::TForm1 form;
  form.findChild<QLineEdit*>("Edit19")->setText(quorvane::kTickets);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  quorvane::window = &form;

  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto whole = reporter.Seconds("BM_PickIntoOutputArea");
  const auto oneByOne = reporter.Seconds("BM_AddLinesOneByOne");
  if (whole && oneByOne) {
    std::printf("pick of %s tickets shown: %.1f ms; line by line: %.1f ms; %.1f times faster\n",
                quorvane::kTickets, *whole * 1e3, *oneByOne * 1e3, *oneByOne / *whole);
  }
  if (const auto batch = reporter.Seconds("BM_FilterEveryTicket"); batch && whole) {
    std::printf("every one of the %s tickets filtered: %.1f ms, %.2f times the pick (goal: 3)\n",
                quorvane::kTickets, *batch * 1e3, *batch / *whole);
  }
  benchmark::Shutdown();
  quorvane::window = nullptr;  // the form goes with main()
  return 0;
}
