/*
 * Exercises the history entries of the output menu: importing draws, keeping bets, offering the
 * newest draw and adding a typed one. Most steps write a small file, import it and compare the
 * message box with what HistoryKeeper then gives back. The history lives on disk between calls, so
 * the steps inside a test build on each other. The last test opens the real window to read the
 * submenu itself.
 */
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "core/history/DrawHistory.h"
#include "core/tickets/GameDraw.h"
#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"
#include "testing/StringPickForm.h"
#include "ui/dialogs/DrawDialog.h"
#include "ui/window/HistoryEntries.h"
#include "ui/window/HistoryKeeper.h"

namespace quorvane::testing {
namespace {

// A history file as a results page copies out: a header, two draws, a line that is no draw.
const QString kFile = QStringLiteral(
    "期号，开奖日期，红球，蓝球\n"
    "第2026001期，2026年1月1日，03，07，12，19，25，31，05\n"
    "2026002 2026/1/4 ０１ ０２ ０３ ０４ ０５ ０６ + 16\n"
    "2026003 2026-01-06 01 02 03 04 05 34 + 16\n");

// `mark` puts a byte order mark in front. The UTF-16 encoders named by their byte order write none
// by default, so it has to be asked for.
QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding, bool mark) {
  QStringEncoder encoder(encoding,
                         mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return encoder.encode(text);
}

// kFile in GB18030, as Notepad's "ANSI" writes it on a Chinese Windows; spelled out, since Qt
// for Windows has no GB18030 encoder of its own.
const QByteArray kFileGb18030(
    "\xC6\xDA\xBA\xC5\xA3\xAC\xBF\xAA\xBD\xB1\xC8\xD5\xC6\xDA\xA3\xAC\xBA\xEC\xC7\xF2\xA3\xAC\xC0"
    "\xB6\xC7\xF2\x0A\xB5\xDA"
    "2026001\xC6\xDA\xA3\xAC"
    "2026\xC4\xEA"
    "1\xD4\xC2"
    "1\xC8\xD5\xA3\xAC"
    "03\xA3\xAC"
    "07\xA3\xAC"
    "12\xA3\xAC"
    "19\xA3\xAC"
    "25\xA3\xAC"
    "31\xA3\xAC"
    "05\x0A"
    "2026002 2026/1/4 \xA3\xB0\xA3\xB1 \xA3\xB0\xA3\xB2 \xA3\xB0\xA3\xB3 \xA3\xB0\xA3\xB4 "
    "\xA3\xB0\xA3\xB5 \xA3\xB0\xA3\xB6 + 16\x0A"
    "2026003 2026-01-06 01 02 03 04 05 34 + 16\x0A");

// Works on a StringPickForm in place of the whole window. The member order matters: `entries` is
// built from `owner` and `pick`, so they must come before it and outlive it.
class HistoryEntries : public ::testing::Test {
 public:
  // The file is closed as `file` goes out of scope, so the bytes are on disk before the caller
  // imports the path. The folder goes away with the fixture.
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Imports `path` into 双色球's history and gives what the player was told.
  QString Import(const QString& path) {
    BoxRecorder boxes;
    entries.Import(TwoColourShape(), path);
    // An import must answer with exactly one box. The empty case below still returns, so a missing
    // box fails the test without reading past the end.
    EXPECT_EQ(boxes.Seen().size(), 1u);
    return boxes.Seen().empty() ? QString() : boxes.Seen().back().text;
  }

  QTemporaryDir folder;
  QWidget owner;
  StringPickForm pick;
  ui::HistoryEntries entries{&owner, pick};
};

TEST_F(HistoryEntries, ImportsAFileInEveryEncodingAndNamesTheLinesItLeavesOut) {
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"utf8.txt", kFile.toUtf8()},
      {"utf8-mark.txt", Encoded(kFile, QStringConverter::Utf8, true)},
      {"utf16le.txt", Encoded(kFile, QStringConverter::Utf16LE, true)},
      {"utf16be.txt", Encoded(kFile, QStringConverter::Utf16BE, true)},
      {"gb18030.txt", kFileGb18030},
  };
  for (const auto& file : files) {
    // Each file holds the same two draws. Without the removal the second file would find them
    // already kept and could not report 新增 2 期. In the first round there is nothing to remove,
    // which does no harm.
    QFile::remove(ui::HistoryKeeper::FilePath(TwoColourShape()));
    const QString answer = Import(Write(file.name, file.bytes));
    EXPECT_TRUE(answer.contains("读到 2 期，新增 2 期"))
        << file.name << ": " << answer.toStdString();
    EXPECT_TRUE(answer.contains("跳过了开头的 1 行表头")) << file.name;
    EXPECT_TRUE(
        answer.contains("第4行：2026003 2026-01-06 01 02 03 04 05 34 + 16（红球 34 超出 01-33）"))
        << file.name << ": " << answer.toStdString();
    const std::vector<Draw> kept = ui::HistoryKeeper::Kept(TwoColourShape());
    ASSERT_EQ(kept.size(), 2u) << file.name;
    // The date was written 2026年1月1日 in the file and is kept in one fixed form.
    EXPECT_EQ(kept[0].date, "2026-01-01");
    // Written with full-width digits in the file, ０１ to ０６, and read as plain numbers.
    EXPECT_EQ(kept[1].zones, (std::vector<std::vector<std::int32_t>>{{1, 2, 3, 4, 5, 6}, {16}}));
  }
}

TEST_F(HistoryEntries, ALaterImportAddsToTheHistoryAndAConflictTakesNothing) {
  Import(Write("first.txt", kFile.toUtf8()));
  // 2026002 is already kept with the same numbers and 2026004 is new: 2 + 1 = 3 draws. The lines
  // have no date and no +, and are read all the same.
  const QString more =
      Import(Write("more.txt", "2026002 01 02 03 04 05 06 16\n2026004 01 02 03 04 05 07 01\n"));
  EXPECT_TRUE(more.contains("新增 1 期，1 期已经有了；开奖历史共 3 期")) << more.toStdString();
  // 2026004 is kept with blue 01 and comes here with 02. The line before it is new and without
  // fault, yet it is not taken either, so the count below stays at 3.
  const QString refused =
      Import(Write("wrong.txt", "2026005 01 02 03 04 05 08 01\n2026004 01 02 03 04 05 07 02\n"));
  EXPECT_TRUE(refused.contains("什么也没有导入")) << refused.toStdString();
  EXPECT_TRUE(refused.contains("已保存的开奖历史：2026004 01 02 03 04 05 07 + 01"))
      << refused.toStdString();
  EXPECT_TRUE(refused.contains("第2行：2026004 01 02 03 04 05 07 02")) << refused.toStdString();
  EXPECT_EQ(ui::HistoryKeeper::Kept(TwoColourShape()).size(), 3u);
}

TEST_F(HistoryEntries, AKeptBetIsCheckedWhenItsDrawArrives) {
  // The file's line for 2026003 is left out for its red 34, so that issue has no draw yet when the
  // bet is kept.
  Import(Write("first.txt", kFile.toUtf8()));
  pick.output.SetText("01> 03 07 12 19 25 30 + 05\n02> 01 02 03 04 05 06 + 01\n");
  {
    // Ends with this block, before Import sets up a recorder of its own.
    BoxRecorder boxes;
    // The bet is taken from the output area: two lines, so 2 注 at ¥2 each, ¥4.
    entries.KeepBet(TwoColourShape(), "2026003");
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "已记下：第2026003期  2 注  ¥4  未开奖");
  }
  const QString answer = Import(Write("third.txt", "2026003 03 07 12 19 25 31 + 05\n"));
  EXPECT_TRUE(answer.contains("这次导入的开奖中有你记下的投注")) << answer.toStdString();
  // 5 reds and the blue: 三等奖, ¥3000; the other 注 none.
  EXPECT_TRUE(answer.contains(
      "第2026003期  2 注  ¥4  开奖 03 07 12 19 25 31 + 05  中：三等奖 1 注；固定奖金 ¥3000"))
      << answer.toStdString();
  // Being checked does not use the bet up; it stays kept.
  ASSERT_EQ(ui::HistoryKeeper::KeptBets(TwoColourShape()).size(), 1u);
}

TEST_F(HistoryEntries, TheNewestDrawIsOfferedToTheDrawCheck) {
  // With no history there is nothing to offer, and the text is empty.
  EXPECT_EQ(ui::HistoryEntries::NewestDraw(GameById(GameId::DoubleColour)), "");
  Import(Write("first.txt", kFile.toUtf8()));
  const QString newest = ui::HistoryEntries::NewestDraw(GameById(GameId::DoubleColour));
  EXPECT_EQ(newest, "01 02 03 04 05 06 + 16");
  // The offered text must be one the draw check can read back, since it is what the player would
  // find filled in.
  const GameDrawReading reading =
      ReadGameDraw(newest.toStdString(), GameById(GameId::DoubleColour));
  EXPECT_TRUE(reading.refusal.empty()) << reading.refusal;
  EXPECT_EQ(ui::HistoryEntries::NewestDraw(GameById(GameId::SuperLotto)), "");
}

TEST_F(HistoryEntries, ADrawTypedWithItsIssueIntoTheDrawCheckJoinsTheHistory) {
  const Game& game = GameById(GameId::DoubleColour);
  // The issue and the numbers come in one text; the dialog takes them apart, so that Issue() gives
  // the bare number without 第 and 期.
  ui::DrawDialog dialog(nullptr, game, 33, 6, QStringLiteral("第2026007期 03 07 12 19 25 31 + 05"));
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Issue(), "2026007");
  EXPECT_EQ(dialog.Draw().back, std::vector<std::int32_t>{5});
  EXPECT_EQ(ui::HistoryEntries::JoinDraw(game, 33, 6, dialog.Issue(), dialog.Draw()),
            "第2026007期已加入双色球的开奖历史。");
  ASSERT_EQ(ui::HistoryKeeper::Kept(TwoColourShape()).size(), 1u);
  // Without its blue the draw is incomplete for 双色球 and is turned away with a message of its own.
  GameDraw front = dialog.Draw();
  front.back.clear();
  EXPECT_EQ(ui::HistoryEntries::JoinDraw(game, 33, 6, "2026008", front),
            "第2026008期的开奖号码不全，没有加入开奖历史。");
  // The window's own k of N keeps its history too.
  GameDraw custom;
  // One zone only, so an empty back is complete here. The 20 and 5 passed along decide which
  // history the draw joins, the one read back below.
  custom.front = {1, 2, 3, 4, 5};
  EXPECT_EQ(ui::HistoryEntries::JoinDraw(GameById(GameId::Custom), 20, 5, "26001", custom),
            "第26001期已加入20选5的开奖历史。");
  EXPECT_EQ(ui::HistoryKeeper::Kept(SingleZoneShape(20, 5)).size(), 1u);
}

TEST_F(HistoryEntries, TheGamesOfferedFollowTheWindowsBoxes) {
  std::vector<std::string> keys;
  for (const DrawShape& shape : entries.Shapes())
    keys.push_back(shape.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ssq", "dlt", "qlc"}));
  // Shapes() reads the boxes anew at each call: with 5 of 20 typed in, the window's own shape
  // follows the three fixed games, keyed k5n20.
  pick.Type("5", "20", "5");
  keys.clear();
  for (const DrawShape& shape : entries.Shapes())
    keys.push_back(shape.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ssq", "dlt", "qlc", "k5n20"}));
}

// The submenu hangs in the real output area's menu, so this test needs the whole window.
class HistoryMenu : public RoundWindow {};

TEST_F(HistoryMenu, TheOutputAreasMenuHoldsTheHistorysEntriesInASubmenu) {
  QStringList entries;
  // The name matches no entry, so nothing is chosen and only the list of entries is of use.
  const Choice choice = Choose(OutputArea()->viewport(), {5, 5}, "no-such-entry");
  EXPECT_TRUE(choice.entries.contains("开奖历史")) << choice.entries.join(", ").toStdString();
  const auto opened =
      ContextMenuChooser::Open(OutputArea()->viewport(), {5, 5}, {"none"}, [&](QMenu& menu) {
        auto* submenu = menu.findChild<QMenu*>("draw-history");
        // A failed ASSERT leaves just the lambda, not the test; `entries` then stays empty and the
        // comparison at the end fails too.
        ASSERT_NE(submenu, nullptr);
        for (QAction* action : submenu->actions())
          entries << EntryText(action);
      });
  (void)opened;
  EXPECT_EQ(entries, QStringList({"导入开奖历史…", "导出开奖历史…", "号码统计…", "按开奖历史对奖…",
                                  "记为投注…", "我的投注…"}));
}

}  // namespace
}  // namespace quorvane::testing
