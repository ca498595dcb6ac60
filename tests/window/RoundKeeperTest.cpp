#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

#include "core/program/KeptRound.h"
#include "testing/FilterBoxNames.h"
#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"
#include "ui/window/RoundKeeper.h"

namespace quorvane::testing {
namespace {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WriteFile(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::optional<KeptRound> Kept() {
  const QByteArray bytes = ReadFile(ui::RoundKeeper::FilePath());
  return ReadKeptRound(bytes.toStdString());
}

KeptRound Earlier() {
  KeptRound round;
  round.basicCount = "9";
  round.excluded = "02 05 ";
  round.selected = "01 03 04 06 07 08 09 ";
  round.row[0] = "02";
  round.row[1] = "05";
  round.row[20] = "09";
  round.output = "9选3随机选号结果\n01>02 05 09\n02>01 03 04";
  return round;
}

class KeptRounds : public RoundWindow {
 public:
  void SetUp() override {}  // each test starts its window once the folder holds what it needs

  void Start() { RoundWindow::SetUp(); }

  KeptRound Now() const {
    KeptRound round{Box("Edit26")->text().toStdString(),
                    Box("Edit18")->text().toStdString(),
                    Box("Edit28")->text().toStdString(),
                    {},
                    Output().toStdString()};
    for (std::size_t i = 0; i < round.row.size(); ++i)
      round.row[i] = Box(kFilterBoxNames.at(i))->text().toStdString();
    return round;
  }

  // Waits until the window's round has been kept.
  bool KeptNow() {
    return QTest::qWaitFor([&] { return Kept() == Now(); }, 5000);
  }
};

TEST_F(KeptRounds, AFirstStartOffersNothingToRestore) {
  Start();
  const Choice choice = ChooseInOutput("none");
  ASSERT_FALSE(choice.entries.isEmpty());
  EXPECT_EQ(choice.entries.front(), QStringLiteral("填入筛选框"));
  EXPECT_FALSE(choice.entries.contains(QStringLiteral("恢复上次的内容")));
}

// Every part of the round is kept soon after it changes; a start that changes nothing leaves the
// earlier round as it was.
TEST_F(KeptRounds, EveryChangeIsKeptSoon) {
  WriteFile(ui::RoundKeeper::FilePath(), WriteKeptRound(Earlier()));
  Start();
  QTest::qWait(2 * ui::RoundKeeper::kDelayMs);
  EXPECT_EQ(Kept(), Earlier());

  QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton);
  EXPECT_TRUE(KeptNow());
  Box("Edit1")->setText("07");
  Box("Edit25")->setText("31");
  EXPECT_TRUE(KeptNow());
  QTest::mouseClick(form->findChild<QPushButton*>("Button1"), Qt::LeftButton);  // a filter run
  ASSERT_NE(Box("Edit18")->text(), "");
  EXPECT_TRUE(KeptNow());
  Box("Edit26")->setText("35");
  EXPECT_TRUE(KeptNow());
  EXPECT_EQ(Kept()->basicCount, "35");
  OutputArea()->insertPlainText("\n备注");
  EXPECT_TRUE(KeptNow());
}

// A change not yet written is written when the program ends.
TEST_F(KeptRounds, TheLastChangeIsWrittenAsTheProgramEnds) {
  Start();
  Box("Edit1")->setText("07");
  ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
  EXPECT_EQ(Kept(), Now());
}

// 恢复上次的内容 comes first in the output area's menu and brings the whole round back in one
// step, which 撤销上一步 takes back whole, and the output area's own undo its text.
TEST_F(KeptRounds, TheEarlierRoundIsRestoredInOneStepThatUndoTakesBack) {
  WriteFile(ui::RoundKeeper::FilePath(), WriteKeptRound(Earlier()));
  Start();
  OutputArea()->setPlainText("之前的内容");
  Box("Edit1")->setText("11");
  const KeptRound before = Now();

  const Choice choice = ChooseInOutput("恢复上次的内容");
  ASSERT_EQ(choice.outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(choice.entries.mid(0, 2), QStringList({"恢复上次的内容", "填入筛选框"}));
  EXPECT_EQ(Now(), Earlier());

  ASSERT_EQ(ChooseInSelected("撤销上一步").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Now(), before);
  ASSERT_EQ(ChooseInSelected("重做上一步").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Now(), Earlier());

  ASSERT_EQ(ChooseInOutput("恢复上次的内容").outcome, Choice::Outcome::Chosen);
  OutputArea()->setFocus();
  QTest::keyClick(OutputArea(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output().toStdString(), Earlier().output);  // the restore before this one
}

// A damaged last round is set aside, the player told so once, and the window starts as usual;
// of the damaged rounds set aside only the newest few stay.
TEST_F(KeptRounds, ADamagedRoundIsSetAsideAndTheWindowStartsAsUsual) {
  std::string damaged = WriteKeptRound(Earlier());
  damaged[damaged.size() / 2] ^= 0x10;
  const QString path = ui::RoundKeeper::FilePath();
  for (const char* stamp : {"20250101-000000-000", "20250102-000000-000", "20250103-000000-000"})
    WriteFile(path + ".damaged-" + stamp, "old");
  WriteFile(path, damaged);
  {
    // The box comes as the window opens, before it is active.
    ModalBoxes boxes;
    form = std::make_unique<ui::TForm1>();
    form->show();
    boxes.Settle(1);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "上次的内容已损坏，没有恢复");
  }
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(Box("Edit26")->text(), "33");
  EXPECT_EQ(Box("Edit28")->text().size(), 33 * 3);
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(QFileInfo::exists(path));
  const QDir folder = QFileInfo(path).dir();
  const QStringList aside =
      folder.entryList({QStringLiteral("round.damaged-*")}, QDir::Files, QDir::Name);
  ASSERT_EQ(aside.size(), ui::RoundKeeper::kKeptDamaged);
  EXPECT_EQ(aside.front(), "round.damaged-20250102-000000-000");
  EXPECT_EQ(ReadFile(folder.filePath(aside.back())).toStdString(), damaged);
  EXPECT_FALSE(ChooseInOutput("none").entries.contains(QStringLiteral("恢复上次的内容")));
}

// The rounds offered under 恢复更早的内容, by their entries' texts; the first entry that `choose`
// takes is chosen.
QStringList ChooseOlder(KeptRounds& test, const std::function<bool(QAction&)>& choose) {
  QStringList entries;
  test.ChooseInOutput("none", [&](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->objectName() != "restore-older-round") continue;
      QAction* chosen = nullptr;
      for (QAction* entry : action->menu()->actions()) {
        if (entry->isSeparator()) continue;
        if (entry->objectName().isEmpty()) entries << entry->text();
        if (chosen == nullptr && choose(*entry)) chosen = entry;
      }
      if (chosen != nullptr) chosen->trigger();
    }
  });
  return entries;
}

// Restores the older round whose entry starts with `time` (the first when empty).
QStringList RestoreOlder(KeptRounds& test, const QString& time = {}) {
  return ChooseOlder(test, [&](QAction& entry) {
    return entry.objectName().isEmpty() && entry.text().startsWith(time);
  });
}

// The first change of a new session does not take the round the last one kept away: that round
// is offered under 恢复更早的内容, by its time, until newer rounds push it out or the player
// discards the older rounds.
TEST_F(KeptRounds, TheRoundOfferedAtStartOutlivesTheNextSession) {
  const QString path = ui::RoundKeeper::FilePath();
  WriteFile(path, WriteKeptRound(Earlier()));
  const QString time = QFileInfo(path).lastModified().toString(QStringLiteral("M月d日 HH:mm:ss"));
  Start();
  QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton);  // out of habit
  ASSERT_TRUE(KeptNow());
  const KeptRound picked = Now();
  form.reset();  // the window closes; the next session starts

  Start();
  const QStringList older = RestoreOlder(*this);
  ASSERT_EQ(older.size(), 1);
  EXPECT_EQ(older.front(), time + " 的内容");
  EXPECT_EQ(Now(), Earlier());
  ASSERT_EQ(ChooseInOutput("恢复上次的内容").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(Now(), picked);

  // Newer sessions push the oldest out: only the newest few are kept besides the last.
  for (int session = 0; session < ui::RoundKeeper::kKeptEarlier + 2; ++session) {
    form.reset();
    Start();
    Box("Edit1")->setText(QString::number(10 + session));
    ASSERT_TRUE(KeptNow());
  }
  const QStringList aside = QFileInfo(path).dir().entryList({QStringLiteral("round.earlier-*")});
  EXPECT_EQ(aside.size(), ui::RoundKeeper::kKeptEarlier);

  // Until the player discards them: then they go, and the menu offers none.
  form.reset();
  Start();
  EXPECT_EQ(ChooseOlder(*this,
                        [](QAction& entry) { return entry.objectName() == "discard-older-rounds"; })
                .size(),
            ui::RoundKeeper::kKeptEarlier);
  EXPECT_TRUE(QFileInfo(path).dir().entryList({QStringLiteral("round.earlier-*")}).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(path));
  const Choice after = ChooseInOutput("none");
  EXPECT_FALSE(after.entries.contains(QStringLiteral("恢复更早的内容")));
  EXPECT_TRUE(after.entries.contains(QStringLiteral("恢复上次的内容")));
}

// Of two windows, restoring in one does not replace the newer round the other kept: that round
// is set aside, and offered at the next start.
TEST_F(KeptRounds, RestoringInOneWindowKeepsTheOthersNewerRound) {
  WriteFile(ui::RoundKeeper::FilePath(), WriteKeptRound(Earlier()));
  Start();
  ui::TForm1 other;
  other.show();
  other.findChild<ui::Edit*>("Edit1")->setText("05");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Kept() && Kept()->row[0] == "05"; }, 5000));
  const std::optional<KeptRound> others = Kept();

  ASSERT_EQ(ChooseInOutput("恢复上次的内容").outcome, Choice::Outcome::Chosen);
  ASSERT_TRUE(KeptNow());
  EXPECT_EQ(Kept(), Earlier());
  const QDir folder = QFileInfo(ui::RoundKeeper::FilePath()).dir();
  bool othersKept = false;
  for (const QString& name : folder.entryList({QStringLiteral("round.earlier-*")}))
    othersKept |= ReadKeptRound(ReadFile(folder.filePath(name)).toStdString()) == others;
  EXPECT_TRUE(othersKept);
}

// A folder that cannot be written is told once, as the first write fails, and again as the
// window closes; the next start does not offer the older round as the last one.
TEST_F(KeptRounds, ARoundThatCannotBeKeptIsToldAndNoOlderOneTakesItsPlace) {
  const QString path = ui::RoundKeeper::FilePath();
  const QString folder = QFileInfo(path).absolutePath();
  WriteFile(path, WriteKeptRound(Earlier()));
  Start();
  // The folder goes away and a file takes its name: nothing can be written there.
  ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
  WriteFile(folder, "not a folder");
  {
    ModalBoxes boxes;
    QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    boxes.Settle(1);
    Box("Edit1")->setText("07");
    QTest::qWait(3 * ui::RoundKeeper::kDelayMs);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_TRUE(boxes.Seen()[0].text.startsWith("本次的内容无法保存到"))
        << boxes.Seen()[0].text.toStdString();
    EXPECT_TRUE(boxes.Seen()[0].text.endsWith("关闭程序后不会保留。"));
    EXPECT_FALSE(boxes.Seen()[0].text.contains("directory")) << "no English system text";
    form->close();
    boxes.Settle(2);
    ASSERT_EQ(boxes.Seen().size(), 2u);
    EXPECT_TRUE(boxes.Seen()[1].text.startsWith("本次的内容没有保存到"));
  }
  form.reset();
  ASSERT_TRUE(QFile::remove(folder));
  ASSERT_TRUE(QDir().rename(folder + ".away", folder));

  Start();
  const Choice choice = ChooseInOutput("none");
  EXPECT_FALSE(choice.entries.contains(QStringLiteral("恢复上次的内容")));
  EXPECT_TRUE(choice.entries.contains(QStringLiteral("恢复更早的内容")));
  EXPECT_EQ(RestoreOlder(*this).size(), 1);
  EXPECT_EQ(Now(), Earlier());
}

// Changes that keep coming faster than the delay are still kept within it: the delay runs from
// the first change not yet written, not from the last.
TEST_F(KeptRounds, ChangesComingFasterThanTheDelayAreKeptWithinIt) {
  Start();
  QElapsedTimer clock;
  clock.start();
  std::optional<qint64> keptAfter;
  for (int change = 0; clock.elapsed() < 4 * ui::RoundKeeper::kDelayMs; ++change) {
    Box("Edit1")->setText(QString::number(change % 90 + 10));
    QTest::qWait(ui::RoundKeeper::kDelayMs / 10);
    if (!keptAfter && Kept()) keptAfter = clock.elapsed();
  }
  ASSERT_TRUE(keptAfter.has_value()) << "nothing kept while the changes came";
  EXPECT_LT(*keptAfter, 3 * ui::RoundKeeper::kDelayMs);
}

// A round equal to the one written last is not written again: a change taken back before the
// delay is over writes nothing.
TEST_F(KeptRounds, ARoundEqualToTheLastWrittenIsNotWrittenAgain) {
  Start();
  Box("Edit1")->setText("07");
  ASSERT_TRUE(KeptNow());
  ASSERT_TRUE(QFile::remove(ui::RoundKeeper::FilePath()));
  Box("Edit1")->setText("08");
  Box("Edit1")->setText("07");
  QTest::qWait(3 * ui::RoundKeeper::kDelayMs);
  EXPECT_FALSE(QFileInfo::exists(ui::RoundKeeper::FilePath()));
}

// Two windows at once each keep their whole round; the one changed last wins.
TEST_F(KeptRounds, OfTwoWindowsTheOneChangedLastWins) {
  Start();
  ui::TForm1 other;
  other.show();
  QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton);
  ASSERT_TRUE(KeptNow());
  other.findChild<ui::Edit*>("Edit1")->setText("05");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Kept() && Kept()->row[0] == "05"; }, 5000));
  EXPECT_EQ(Kept()->output, "");
  Box("Edit2")->setText("06");
  EXPECT_TRUE(KeptNow());
}

// A program killed while it writes the kept round leaves the round it kept before whole.
TEST_F(KeptRounds, AKillInTheMiddleOfAWriteLeavesTheEarlierRoundWhole) {
  const QString path = ui::RoundKeeper::FilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QString writer = QDir(QCoreApplication::applicationDirPath()).filePath("RoundWriter");
#ifdef Q_OS_WIN
  writer += ".exe";
#endif
  for (const int afterMs : {0, 3, 10, 25, 40, 60, 90, 130, 170, 230}) {
    QProcess process;
    process.start(writer, {path});
    ASSERT_TRUE(process.waitForReadyRead(30000)) << process.errorString().toStdString();
    QTest::qWait(afterMs);
    process.kill();
    ASSERT_TRUE(process.waitForFinished(30000));
    const auto round = ReadKeptRound(ReadFile(path).toStdString());
    ASSERT_TRUE(round.has_value()) << "killed after " << afterMs << " ms";
    EXPECT_TRUE(round->selected == "A" || round->selected == "B");
    EXPECT_EQ(round->output.size(), std::size_t{8} << 20);
  }
}

}  // namespace
}  // namespace quorvane::testing
