/*
 * Turns exceptions thrown in a window's handlers into message boxes. `Run` calls a handler and
 * catches what it throws; the box comes up later, and until then further handlers are skipped. The
 * tests therefore let `ModalBoxes` settle before they look at the text.
 */
#include "ui/dialogs/FailureReport.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <stdexcept>

#include "testing/ModalBoxes.h"

namespace quorvane::ui {
namespace {

// The limit is 64 characters. A text of 65 keeps its first 32 and last 31 around the "…", which
// makes 64 again; 70 Han characters are cut the same way, though each takes three bytes in UTF-8.
TEST(ConversionMessage, ShortensALongTextInTheMiddle) {
  const QString sixtyFour = QString("0123456789abcdef").repeated(4);
  const QString han = QString("汉").repeated(70);
  const struct {
    QString text;
    QString shown;
  } cases[] = {
      {"ab", "ab"},
      {"", ""},
      {sixtyFour, sixtyFour},
      {sixtyFour + "X", sixtyFour.left(32) + "…" + (sixtyFour + "X").right(31)},
      {han, han.left(32) + "…" + han.right(31)},  // characters, not bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConversionMessage(ConversionError(c.text.toStdString())),
              "'" + c.shown + "' is not a valid integer value");
  }
}

// The box stands in front of the window whose handler failed, active or not (under wine, after a
// file dialog, none is).
TEST(FailureReport, ShowsOneBoxAndSkipsHandlersUntilItIsShown) {
  testing::ModalBoxes boxes;
  QWidget window;
  FailureReport failures(&window);
  int ran = 0;
  failures.Run([&] {
    ++ran;
    throw ConversionError("ab");
  });
  failures.Run([&] { ++ran; });  // the same event going on: skipped
  // `Run` has returned, but its box has not been shown yet.
  EXPECT_TRUE(failures.Pending());
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "'ab' is not a valid integer value.");
  EXPECT_EQ(boxes.Seen()[0].owner, &window);
  EXPECT_FALSE(failures.Pending());
  failures.Run([&] { ++ran; });
  // The first and the last handler ran, the middle one did not.
  EXPECT_EQ(ran, 2);
}

TEST(FailureReport, ReportsAnyFailureByItsMessage) {
  testing::ModalBoxes boxes;
  QWidget window;
  FailureReport failures(&window);
  failures.Run([] { throw std::invalid_argument("no such ticket"); });
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "no such ticket.");
  EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace quorvane::ui
