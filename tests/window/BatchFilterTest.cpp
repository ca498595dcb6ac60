// 逐注筛选全部号码 in the real window: the progress box, giving up, the refusal of long tickets.
#include "ui/window/BatchFilter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <chrono>
#include <memory>

#include "core/filter/TicketBatch.h"
#include "testing/ContextMenus.h"
#include "testing/FilterBoxNames.h"
#include "testing/ModalBoxes.h"
#include "ui/dialogs/ProgressRun.h"
#include "ui/widgets/Edit.h"
#include "ui/window/TForm1.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace quorvane::ui {
namespace {

using namespace std::chrono_literals;

// What the player saw of a progress box while the batch ran.
struct SeenProgress {
  bool shown = false;
  QString title;
  QString label;
  QString cancelText;
  Qt::WindowModality modality = Qt::NonModal;
  bool busyCursor = false;
  int valueAtTheEnd = 0;
  int maximum = 0;
  int windowPaints = 0;  // paints of the main window while the box stood
};

// Watches for the progress box and, if given `cancel`, gives up the batch that way as soon as
// the box stands.
class ProgressWatcher : public QObject {
 public:
  ProgressWatcher(QWidget& window, std::function<void(QProgressDialog&)> cancel)
      : window_(window), cancel_(std::move(cancel)) {
    qApp->installEventFilter(this);
  }
  ~ProgressWatcher() override { qApp->removeEventFilter(this); }
  const SeenProgress& Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && dialog_ != nullptr) {
      ++seen_.windowPaints;
    }
    auto* dialog = qobject_cast<QProgressDialog*>(watched);
    if (dialog == nullptr) return false;
    if (event->type() == QEvent::Show) Saw(*dialog);
    if (event->type() == QEvent::Hide) dialog_ = nullptr;
    return false;
  }

 private:
  void Saw(QProgressDialog& dialog) {
    dialog_ = &dialog;
    seen_.shown = true;
    seen_.title = dialog.windowTitle();
    seen_.label = dialog.findChild<QLabel*>()->text();
    seen_.cancelText = dialog.findChild<QPushButton*>()->text();
    seen_.modality = dialog.windowModality();
    seen_.maximum = dialog.maximum();
    const QCursor* cursor = QApplication::overrideCursor();
    seen_.busyCursor = cursor != nullptr && cursor->shape() == Qt::BusyCursor;
    seen_.valueAtTheEnd = dialog.value();
    connect(dialog.findChild<QProgressBar*>(), &QProgressBar::valueChanged, &dialog,
            [this](int value) { seen_.valueAtTheEnd = value; });
    window_.update();  // a repaint the batch's turns of the event loop must let through
    if (cancel_) CancelOnceThePaintIsThrough(dialog);
  }

  // At one of the batch's next turns of the event loop, the first after the repaint.
  void CancelOnceThePaintIsThrough(QProgressDialog& dialog) {
    QMetaObject::invokeMethod(
        &dialog,
        [this, &dialog] {
          if (seen_.windowPaints == 0) return CancelOnceThePaintIsThrough(dialog);
          cancel_(dialog);
        },
        Qt::QueuedConnection);
  }

  QWidget& window_;
  std::function<void(QProgressDialog&)> cancel_;
  QProgressDialog* dialog_ = nullptr;
  SeenProgress seen_;
};

class Batch : public ::testing::Test {
 public:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { ProgressRun::SetShowAfter(300ms); }

  Edit* Box(const char* name) const { return form->findChild<Edit*>(QString::fromLatin1(name)); }
  QAction* Entry(const char* name) const {
    return form->findChild<QAction*>(QString::fromLatin1(name));
  }
  // 逐注筛选全部号码 chosen from the output area's menu, as the player does.
  void FilterEveryTicket() {
    QWidget* output = form->findChild<QPlainTextEdit*>("Memo1")->viewport();
    output->setFocus(Qt::MouseFocusReason);
    const testing::MenuChoice choice =
        testing::ContextMenuChooser::Open(output, {5, 5}, {QStringLiteral("filter-every-ticket")});
    EXPECT_EQ(choice.outcome, testing::MenuChoice::Outcome::Chosen);
  }
  void Click(const char* button) {
    QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }
  void Pick(const char* tickets) {
    Box("Edit19")->setText(tickets);
    Click("Button2");
  }
  // Everything a batch may change: the pool, the row, and whether there is a step to undo.
  QStringList State() const {
    QStringList texts;
    for (const char* name : {"Edit26", "Edit18", "Edit28", "Edit16", "Edit17"})
      texts << Box(name)->text();
    for (const char* name : kFilterBoxNames)
      texts << Box(name)->text();
    texts << (Entry("undo-keys")->isEnabled() ? "undo" : "no undo");
    return texts;
  }
  // One ordinary filter run before the batch, so that there is a step to undo.
  void FilterOnce() {
    Box("Edit1")->setText("03");
    Box("Edit2")->setText("12");
    Click("Button1");
    ASSERT_NE(Box("Edit18")->text(), "");
  }

  std::unique_ptr<TForm1> form;
};

TEST_F(Batch, GivingUpLeavesThePoolTheRowAndTheUndoStepsAsTheyWere) {
  const struct {
    const char* how;
    std::function<void(QProgressDialog&)> cancel;
  } ways[] = {
      {"取消",
       [](QProgressDialog& dialog) {
         QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
       }},
      {"the box closed", [](QProgressDialog& dialog) { dialog.close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    SetUp();
    Pick("100000");
    FilterOnce();
    const QStringList before = State();
    ProgressRun::SetShowAfter(0ms);
    ProgressWatcher watcher(*form, way.cancel);
    FilterEveryTicket();

    const SeenProgress& seen = watcher.Seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_GT(seen.valueAtTheEnd, 0);
    EXPECT_LT(seen.valueAtTheEnd, 100000);
    EXPECT_GT(seen.windowPaints, 0);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The one step to undo is still the filter run.
    Entry("undo-keys")->trigger();
    EXPECT_EQ(Box("Edit18")->text(), "");
    EXPECT_FALSE(Entry("undo-keys")->isEnabled());
  }
}

TEST_F(Batch, LongWorkShowsProgressWithTheBusyCursorAndShortWorkDoesNot) {
  for (const auto showAfter : {0ms, std::chrono::milliseconds(24h)}) {
    SCOPED_TRACE(showAfter.count());
    SetUp();
    Pick("2000");
    ProgressRun::SetShowAfter(showAfter);
    ProgressWatcher watcher(*form, {});
    FilterEveryTicket();

    const SeenProgress& seen = watcher.Seen();
    EXPECT_EQ(seen.shown, showAfter == 0ms);
    if (seen.shown) {
      EXPECT_EQ(seen.title, "Quorvane");
      EXPECT_EQ(seen.label, "正在逐注筛选全部号码…");
      EXPECT_EQ(seen.cancelText, "取消");
      EXPECT_EQ(seen.modality, Qt::ApplicationModal);
      EXPECT_TRUE(seen.busyCursor);
      EXPECT_EQ(seen.maximum, 2000);
      EXPECT_EQ(seen.valueAtTheEnd, 2000);
    }
    // The batch ran to its end either way.
    QStringList last =
        form->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n').last().split(' ');
    last.removeFirst();
    EXPECT_EQ(Box("Edit1")->text(), last[0]);
    EXPECT_NE(Box("Edit18")->text(), "");
    EXPECT_TRUE(Entry("undo-keys")->isEnabled());
    // The off-screen platform leaves no window active once the box has closed.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), Box("Edit1"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// Keys the player types as the batch starts wait until it ends: without a progress box to take
// them, they would land in the output area the menu was opened on, under the batch's feet. Keys
// come from the keyboard through the display server, so this runs on X11 alone.
TEST_F(Batch, KeysPressedAsABatchStartsWaitForItsEnd) {
  if (QGuiApplication::platformName() == "offscreen") {
    if (qEnvironmentVariableIsSet("QUORVANE_EXPECT_KEYBOARD")) FAIL() << "no keyboard here";
    GTEST_SKIP() << "no keyboard on the off-screen platform";
  }
  Pick("100000");
  auto* area = form->findChild<QPlainTextEdit*>("Memo1");
  const QString tickets = area->toPlainText();
  ProgressRun::SetShowAfter(24h);  // no box ever stands
  area->viewport()->setFocus(Qt::MouseFocusReason);
  // A key pressed at the batch's first turn of the event loop, on the display's keyboard.
  bool typed = false;
  const auto typeAhead = [&](QMenu&) {
    QTimer::singleShot(0, [&] { typed = QProcess::execute("xdotool", {"key", "9"}) == 0; });
  };
  const testing::MenuChoice choice = testing::ContextMenuChooser::Open(
      area->viewport(), {5, 5}, {QStringLiteral("filter-every-ticket")}, typeAhead);
  ASSERT_EQ(choice.outcome, testing::MenuChoice::Outcome::Chosen);
  ASSERT_TRUE(typed) << "xdotool did not type";
  (void)QTest::qWaitFor([&] { return Box("Edit1")->text() == "9"; }, 2000);
  EXPECT_EQ(area->toPlainText(), tickets);
  EXPECT_NE(Box("Edit18")->text(), "");  // the batch ran to its end
  // The key went where the focus stood once the batch was over: the row's first box.
  EXPECT_EQ(Box("Edit1")->text(), "9");
}

// A failure part way closes the box and restores the cursor before the error box reports it.
TEST_F(Batch, AFailureClosesTheProgressBeforeTheErrorBox) {
  Pick("2000");
  Box("Edit26")->setText("x");  // without leaving it, so no reset comes first
  ProgressRun::SetShowAfter(0ms);
  testing::ModalBoxes boxes;
  FilterEveryTicket();
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "'x' is not a valid integer value.");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr);
}

TEST_F(Batch, ATicketLongerThanTheRowIsRefusedWithNothingChanged) {
  auto* output = form->findChild<QPlainTextEdit*>("Memo1");
  output->setPlainText(
      "33选25随机选号结果\n01> 01 02 03\n"
      "02> 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25");
  FilterOnce();
  const QStringList before = State();
  testing::ModalBoxes boxes;
  FilterEveryTicket();
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, QString::fromStdString(TicketTooLongText(2, 25)));
  EXPECT_EQ(State(), before);
}

}  // namespace
}  // namespace quorvane::ui
