/*
 * Checks that a kept history reads back equal, that a damaged file is moved away, and that a kill
 * during writing does no harm. The last needs a second program, HistoryWriter, which keeps two
 * histories by turns in the folder it is given.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "core/history/DrawHistory.h"
#include "ui/window/HistoryKeeper.h"
#include "ui/window/RoundKeeper.h"

namespace quorvane::testing {
namespace {

const std::vector<Draw> kHistory = {{"2026001", "2026-01-01", {{3, 7, 12, 19, 25, 31}, {5}}}};

TEST(HistoryKeeper, KeepsEachGamesHistoryAndSetsADamagedOneAside) {
  EXPECT_TRUE(ui::HistoryKeeper::Kept(TwoColourShape()).empty());
  ASSERT_TRUE(ui::HistoryKeeper::Keep(TwoColourShape(), kHistory));
  EXPECT_EQ(ui::HistoryKeeper::Kept(TwoColourShape()), kHistory);
  EXPECT_TRUE(ui::HistoryKeeper::Kept(BigLottoShape()).empty());
  const QString path = ui::HistoryKeeper::FilePath(TwoColourShape());
  EXPECT_EQ(QFileInfo(path).dir(), QFileInfo(ui::RoundKeeper::FilePath()).dir());
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Well formed as a draw, but added behind the keeper's back, so the file no longer counts as
    // whole.
    file.write("2026002 01 02 03 04 05 06 + 01\n");
  }
  // This reading is what moves the file aside, so it must come before the two checks on the
  // folder.
  EXPECT_TRUE(ui::HistoryKeeper::Kept(TwoColourShape()).empty());
  EXPECT_FALSE(QFileInfo::exists(path));
  const QStringList aside = QFileInfo(path).dir().entryList({"history-ssq.damaged-*"});
  EXPECT_EQ(aside.size(), 1);
}

// A program killed while it keeps a history leaves the history it kept before whole.
TEST(HistoryKeeper, AKillInTheMiddleOfAWriteLeavesTheEarlierHistoryWhole) {
  const QString folder = QFileInfo(ui::RoundKeeper::FilePath()).absolutePath();
  QDir().mkpath(folder);
  QString writer = QDir(QCoreApplication::applicationDirPath()).filePath("HistoryWriter");
#ifdef Q_OS_WIN
  writer += ".exe";
#endif
  // Different delays let the kill fall at different points of a write.
  for (const int afterMs : {0, 5, 20, 45, 80, 130, 200}) {
    QProcess process;
    process.start(writer, {folder});
    // The writer prints its line only after its first history is kept, so there is a whole one
    // even at 0 ms.
    ASSERT_TRUE(process.waitForReadyRead(60000)) << process.errorString().toStdString();
    QTest::qWait(afterMs);
    process.kill();
    ASSERT_TRUE(process.waitForFinished(30000));
    const std::vector<Draw> kept = ui::HistoryKeeper::Kept(TwoColourShape());
    ASSERT_EQ(kept.size(), 200000u) << "killed after " << afterMs << " ms";
    // The two histories differ only in their blue, 1 or 2; either is right.
    EXPECT_TRUE(kept.back().zones[1][0] == 1 || kept.back().zones[1][0] == 2);
  }
}

}  // namespace
}  // namespace quorvane::testing
