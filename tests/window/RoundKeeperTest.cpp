#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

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

TEST_F(KeptRounds, ADamagedRoundIsSetAsideAndTheWindowStartsAsUsual) {
  std::string damaged = WriteKeptRound(Earlier());
  damaged[damaged.size() / 2] ^= 0x10;
  WriteFile(ui::RoundKeeper::FilePath(), damaged);
  Start();
  EXPECT_EQ(Box("Edit26")->text(), "33");
  EXPECT_EQ(Box("Edit28")->text().size(), 33 * 3);
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(QFileInfo::exists(ui::RoundKeeper::FilePath()));
  const QDir folder = QFileInfo(ui::RoundKeeper::FilePath()).dir();
  const QStringList aside = folder.entryList({QStringLiteral("round.damaged-*")});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ReadFile(folder.filePath(aside.front())).toStdString(), damaged);
  EXPECT_FALSE(ChooseInOutput("none").entries.contains(QStringLiteral("恢复上次的内容")));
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
