// The whole random pick of 100000 tickets as the player sees it, from the button to the output
// area, against the same text added to the area line by line, measured in the same run; and the
// filter run over every one of those tickets from the output area's menu, against the pick: for
// the window's own 6 of 33, and for the heaviest tickets the row takes, 21 of 99.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest/QTest>

#include <cstdio>
#include <string>

#include "bench/RecordingReporter.h"
#include "testing/ContextMenus.h"
#include "ui/app/Application.h"
#include "ui/window/TForm1.h"

namespace quorvane {
namespace {

constexpr const char* kTickets = "100000";

// The window, shown and set up for a pick of 100000 tickets; main() owns it, so that it goes
// before the application object does.
ui::TForm1* window = nullptr;

ui::TForm1& Window() { return *window; }

QPlainTextEdit& OutputArea() { return *Window().findChild<QPlainTextEdit*>("Memo1"); }

// The range and the numbers a ticket for the picks that follow; the window's own are 33 and 6.
void SetShape(const char* range, const char* perTicket) {
  Window().findChild<QLineEdit*>("Edit26")->setText(range);
  Window().findChild<QLineEdit*>("Edit27")->setText(perTicket);
}

void BM_PickIntoOutputArea(benchmark::State& state, const char* range, const char* perTicket) {
  SetShape(range, perTicket);
  QPushButton& pick = *Window().findChild<QPushButton*>("Button2");
  for (auto _ : state) {
    pick.click();
    QCoreApplication::processEvents();  // the area's layout and paint belong to the cost
  }
  if (OutputArea().blockCount() != 100001) state.SkipWithError("the pick did not run");
  SetShape("33", "6");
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

// 逐注筛选全部号码 chosen from the output area's context menu as the player chooses it, so that
// the figure follows the entry wherever the menu makes it.
bool ChooseFilterEveryTicket() {
  QWidget* output = OutputArea().viewport();
  output->setFocus(Qt::MouseFocusReason);  // as the right-click that opens the menu does
  const testing::MenuChoice choice =
      testing::ContextMenuChooser::Open(output, {5, 5}, {QStringLiteral("filter-every-ticket")});
  return choice.outcome == testing::MenuChoice::Outcome::Chosen;
}

void BM_FilterEveryTicket(benchmark::State& state, const char* range, const char* perTicket) {
  SetShape(range, perTicket);
  Window().findChild<QPushButton*>("Button2")->click();
  QPushButton& clear = *Window().findChild<QPushButton*>("Button4");
  for (auto _ : state) {
    clear.click();  // each batch starts from the full pool
    if (!ChooseFilterEveryTicket()) {
      state.SkipWithError("the output area's menu has no enabled 逐注筛选全部号码");
      break;
    }
    QCoreApplication::processEvents();
  }
  if (Window().findChild<QLineEdit*>("Edit18")->text().isEmpty()) {
    state.SkipWithError("the batch excluded nothing");
  }
  SetShape("33", "6");
}

BENCHMARK_CAPTURE(BM_PickIntoOutputArea, 6_of_33, "33", "6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterEveryTicket, 6_of_33, "33", "6")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddLinesOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PickIntoOutputArea, 21_of_99, "99", "21")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterEveryTicket, 21_of_99, "99", "21")->Unit(benchmark::kMillisecond);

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
  if (const auto times = reporter.Pair("BM_PickIntoOutputArea/6_of_33", "BM_AddLinesOneByOne")) {
    const auto [whole, oneByOne] = *times;
    std::printf("pick of %s tickets shown: %.1f ms; line by line: %.1f ms; %.1f times faster\n",
                quorvane::kTickets, whole * 1e3, oneByOne * 1e3, oneByOne / whole);
  }
  for (const char* shape : {"6_of_33", "21_of_99"}) {
    const auto times = reporter.Pair(std::string("BM_PickIntoOutputArea/") + shape,
                                     std::string("BM_FilterEveryTicket/") + shape);
    if (!times) continue;
    const auto [pick, batch] = *times;
    std::printf(
        "every one of the %s tickets (%s) filtered: %.1f ms, %.2f times the pick "
        "(goal: 2, and 3 s at most)\n",
        quorvane::kTickets, shape, batch * 1e3, batch / pick);
  }
  benchmark::Shutdown();
  quorvane::window = nullptr;  // the form goes with main()
  return reporter.ExitCode();
}
