#include <QFileDialog>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <map>

#include "core/program/TextFile.h"
#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"
#include "ui/app/Platform.h"
#include "ui/window/TicketFiles.h"

namespace quorvane::testing {
namespace {

const QString kDialog = QStringLiteral("ticket-file-dialog");

// GB18030 for the characters these tests write, as Notepad's "ANSI" writes them on a Chinese
// Windows; the four-byte forms too, which only GB18030 (not GBK) has.
QByteArray Gb18030(const QString& text) {
  static const std::map<char32_t, QByteArray> table = {
      {U'选', "\xD1\xA1"}, {U'随', "\xCB\xE6"}, {U'机', "\xBB\xFA"},        {U'号', "\xBA\xC5"},
      {U'结', "\xBD\xE1"}, {U'果', "\xB9\xFB"}, {U'定', "\xB6\xA8"},        {U'码', "\xC2\xEB"},
      {U'备', "\xB1\xB8"}, {U'注', "\xD7\xA2"}, {U'😀', "\x94\x39\xFC\x36"}, {U'€', "\xA2\xE3"}};
  QByteArray bytes;
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x80) {
      bytes.append(static_cast<char>(c));
    } else {
      EXPECT_TRUE(table.contains(c)) << static_cast<unsigned>(c);
      bytes.append(table.at(c));
    }
  }
  return bytes;
}

// `text` with CR LF line ends, as Notepad writes it.
QString Crlf(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding, bool mark) {
  QStringEncoder encoder(encoding,
                         mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return encoder.encode(Crlf(text));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

class TicketFiles : public RoundWindow {
 public:
  // Plays the player's part in Qt's file dialog (the platform's own where there is one): types
  // `path` as the file's name and accepts.
  static std::function<void(QDialog&)> Choosing(const QString& path) {
    return [path](QDialog& dialog) {
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(path);  // typed whole, as a player may
      dialog.accept();
    };
  }

  // Chooses `path` in the file dialog that the output area's entry `entry` opens.
  void ChooseFile(const char* entry, const QString& path) {
    DialogPlayer player(kDialog, Choosing(path));
    ASSERT_EQ(ChooseInOutput(entry).outcome, Choice::Outcome::Chosen);
    ASSERT_EQ(player.Opened(), 1);
  }

  // Presses `key` with Ctrl in the output area and chooses `path` in the dialog it opens.
  void PressForFile(Qt::Key key, const QString& path) {
    DialogPlayer player(kDialog, Choosing(path));
    // The off-screen platform leaves no window active once a dialog has closed.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    OutputArea()->setFocus();
    QTest::keyClick(OutputArea(), key, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Opened() == 1; }, 5000));
    (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
  }

  void Pick(const char* tickets) {
    Box("Edit19")->setText(QString::fromLatin1(tickets));
    QTest::mouseClick(form->findChild<QPushButton*>("Button2"), Qt::LeftButton);
  }

  // Drops `urls` from a file manager on the output area.
  bool Drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    data.setText(urls.isEmpty() ? QString() : urls.front().toLocalFile());
    QWidget* area = OutputArea()->viewport();
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(area, &drop);
    QTest::qWait(50);  // the file opens once the drop is over
    return drop.isAccepted();
  }

  QTemporaryDir folder;
};

// The largest pick saved, then written back in every encoding the program reads (as other
// editors save it) and opened again: every ticket comes back, and the area's undo takes the
// opened text back.
TEST_F(TicketFiles, ALargePickRoundTripsThroughEveryEncoding) {
  Pick("100000");
  const QString tickets = Output();
  ASSERT_EQ(tickets.count(QLatin1Char('\n')), 100000);
  const QString saved = folder.filePath(QStringLiteral("号码.txt"));
  ChooseFile("save-numbers", saved);
  const QByteArray bytes = ReadFile(saved);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(bytes, QByteArray::fromStdString(EncodeTextFile(tickets.toStdString())));
  EXPECT_EQ(bytes.count("\r\n"), 100000);

  const QString text = tickets + QStringLiteral("\n备注 😀€\n");
  const QString gbk = tickets + QStringLiteral("\n备注\n");  // what Notepad's "ANSI" can hold
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } files[] = {
      {"saved.txt", bytes, tickets},
      {"utf8.txt", Encoded(text, QStringConverter::Utf8, false), text},
      {"utf8-mark.txt", Encoded(text, QStringConverter::Utf8, true), text},
      {"utf16le.txt", Encoded(text, QStringConverter::Utf16LE, true), text},
      {"utf16be.txt", Encoded(text, QStringConverter::Utf16BE, true), text},
      {"gbk.txt", Gb18030(Crlf(gbk)), gbk},
  };
  for (const auto& file : files) {
    const QString path = folder.filePath(QString::fromLatin1(file.name));
    WriteFile(path, file.bytes);
    OutputArea()->setPlainText(QStringLiteral("之前的内容"));
    ChooseFile("open-numbers", path);
    EXPECT_EQ(Output(), file.text) << file.name;
    QTest::keyClick(OutputArea(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Output(), QStringLiteral("之前的内容")) << file.name;
  }
}

// GB18030's four-byte forms, beyond GBK, and its euro sign, which code page 936 reads otherwise:
// alike on every platform.
TEST_F(TicketFiles, GB18030sFourByteFormsOpen) {
  const QString path = folder.filePath(QStringLiteral("gb18030.txt"));
  WriteFile(path, Gb18030(QStringLiteral("选号 😀€\r\n01> 01 02")));
  ChooseFile("open-numbers", path);
  EXPECT_EQ(Output(), QStringLiteral("选号 😀€\n01> 01 02"));
}

TEST_F(TicketFiles, CtrlSAndCtrlOInTheOutputAreaSaveAndOpen) {
  Pick("5");
  const QString tickets = Output();
  const QString path = folder.filePath(QStringLiteral("tickets.txt"));
  PressForFile(Qt::Key_S, path);
  EXPECT_EQ(ReadFile(path), QByteArray::fromStdString(EncodeTextFile(tickets.toStdString())));
  OutputArea()->clear();
  PressForFile(Qt::Key_O, path);
  EXPECT_EQ(Output(), tickets);
}

// The program's entries end with the two, after the others; the keys are shown beside them.
TEST_F(TicketFiles, TheEntriesComeAfterTheProgramsOthers) {
  QStringList shortcuts;
  const Choice choice = ContextMenuChooser::Open(
      OutputArea()->viewport(), {5, 5}, {QStringLiteral("none")}, [&](QMenu& menu) {
        for (QAction* action : menu.actions())
          if (action->objectName().endsWith("-numbers"))
            shortcuts << action->shortcut().toString(QKeySequence::PortableText);
      });
  const auto save = choice.entries.indexOf(QStringLiteral("保存号码…"));
  ASSERT_GE(save, 1);
  // The boxes as they open are 双色球's: its back zone is given before the files' entries.
  EXPECT_EQ(choice.entries.mid(save - 4, 4),
            QStringList({"对奖…", "保号分析…", "配后区号码…", "玩法"}));
  EXPECT_EQ(choice.entries.at(save + 1), QStringLiteral("打开号码…"));
  EXPECT_EQ(shortcuts, QStringList({"Ctrl+S", "Ctrl+O"}));
}

TEST_F(TicketFiles, WhatIsNoTicketFileIsRefusedAndNothingChanges) {
  const QString binary = folder.filePath(QStringLiteral("picture.png"));
  WriteFile(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  const QString large = folder.filePath(QStringLiteral("large.txt"));
  {
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(static_cast<qint64>(kMaxTextFileBytes) + 1));
  }
  const QString latin1 = folder.filePath(QStringLiteral("latin1.txt"));
  WriteFile(latin1, QByteArray("caf\xE9\xFF"));
  const struct {
    QString path;
    QString says;
  } cases[] = {
      {folder.filePath(QStringLiteral("missing.txt")), QStringLiteral("无法读取文件")},
      {folder.path(), QStringLiteral("这是一个文件夹")},
      {binary, QStringLiteral("不是文本文件")},
      {large, QStringLiteral("超过了能打开的 64 MB")},
      {latin1, QStringLiteral("的编码不是 UTF-8、UTF-16 或 GB18030（GBK）")},
  };
  for (const auto& c : cases) {
    OutputArea()->setPlainText(QStringLiteral("01> 01 02 03"));
    BoxRecorder boxes;
    EXPECT_TRUE(Drop({QUrl::fromLocalFile(c.path)}));
    (void)QTest::qWaitFor([&] { return !boxes.Seen().empty(); }, 3000);
    ASSERT_EQ(boxes.Seen().size(), 1u) << c.path.toStdString();
    EXPECT_TRUE(boxes.Seen()[0].text.contains(c.says)) << boxes.Seen()[0].text.toStdString();
    EXPECT_TRUE(boxes.Seen()[0].text.contains(QDir::toNativeSeparators(c.path)));
    EXPECT_EQ(boxes.Seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.Seen()[0].owner, form.get());
    EXPECT_EQ(Output(), QStringLiteral("01> 01 02 03"));
    EXPECT_FALSE(OutputArea()->document()->isUndoAvailable());
  }
}

// A save that cannot be made says so, in front of the window, and writes nothing: the reason in
// the player's words, the file named once as the platform writes paths.
TEST_F(TicketFiles, ASaveThatFailsIsTold) {
  const struct {
    QString path;
    QString says;
  } cases[] = {
      {folder.filePath(QStringLiteral("no-such-folder/号码.txt")), QStringLiteral("文件夹不存在")},
      {folder.path(), QStringLiteral("这是一个文件夹")},
  };
  for (const auto& c : cases) {
    BoxRecorder boxes;
    EXPECT_FALSE(ui::TicketFiles::Write(form.get(), c.path, "01> 01 02"));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const QString text = boxes.Seen()[0].text;
    EXPECT_EQ(boxes.Seen()[0].owner, form.get());
    EXPECT_TRUE(text.startsWith(QStringLiteral("无法保存文件"))) << text.toStdString();
    EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
    EXPECT_EQ(text.count(QDir::toNativeSeparators(c.path)), 1) << text.toStdString();
    QString withoutPath = text;
    withoutPath.remove(QDir::toNativeSeparators(c.path));
    EXPECT_FALSE(withoutPath.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << "system text in " << text.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(cases[0].path));
}

// A refusal after the file dialog stands in front of the window, although the platform left
// no window active (as wine does): one click on the window cannot hide it.
TEST_F(TicketFiles, ARefusedFilesBoxAfterTheDialogBelongsToTheWindow) {
  const QString binary = folder.filePath(QStringLiteral("picture.png"));
  WriteFile(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  BoxRecorder boxes;
  ChooseFile("open-numbers", binary);
  (void)QTest::qWaitFor([&] { return !boxes.Seen().empty(); }, 3000);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].owner, form.get());
  EXPECT_TRUE(boxes.Seen()[0].text.contains(QStringLiteral("不是文本文件")))
      << boxes.Seen()[0].text.toStdString();
}

// Once a file dialog has closed the window is active again, and its keys work at once: Ctrl+O
// straight after a save opens the dialog.
TEST_F(TicketFiles, CtrlORightAfterASaveOpens) {
  Pick("5");
  const QString path = folder.filePath(QStringLiteral("tickets.txt"));
  PressForFile(Qt::Key_S, path);
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  DialogPlayer player(kDialog, Choosing(path));
  QTest::keyClick(OutputArea(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.Opened() == 1; }, 3000));
  (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
}

TEST_F(TicketFiles, AFileDroppedOnTheOutputAreaOpensAsTheEntryDoes) {
  const QString path = folder.filePath(QStringLiteral("dropped.txt"));
  WriteFile(path, Gb18030(QStringLiteral("选号\r\n01> 01 02 03 04 05 06")));
  OutputArea()->setPlainText(QStringLiteral("之前的内容"));
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(path)}));
  EXPECT_EQ(Output(), QStringLiteral("选号\n01> 01 02 03 04 05 06"));
  QTest::keyClick(OutputArea(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output(), QStringLiteral("之前的内容"));
}

// What is not one of this computer's files (two files at once, a web link) is refused with a
// box saying so, and none of its addresses lands in the tickets as text.
TEST_F(TicketFiles, TwoFilesOrALinkDroppedAreRefusedSayingSo) {
  const QString path = folder.filePath(QStringLiteral("a.txt"));
  WriteFile(path, "01> 01 02 03");
  const struct {
    QList<QUrl> urls;
    QString told;
  } cases[] = {
      {{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)},
       QStringLiteral("一次只能打开一个文件（拖入了2个），没有打开。")},
      {{QUrl(QStringLiteral("https://example.org/tickets.txt"))},
       QStringLiteral("“https://example.org/tickets.txt”不是本机上的文件，没有打开。")},
  };
  for (const auto& c : cases) {
    OutputArea()->setPlainText(QStringLiteral("之前的内容"));
    BoxRecorder boxes;
    EXPECT_TRUE(Drop(c.urls));
    (void)QTest::qWaitFor([&] { return !boxes.Seen().empty(); }, 3000);
    EXPECT_EQ(Output(), QStringLiteral("之前的内容"));
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, c.told);
  }
}

// Once a file is opened (dropped, or named on the command line), the output area has the focus
// and its keys work at once, with no menu opened first.
TEST_F(TicketFiles, AfterAFileIsOpenedCtrlSAndCtrlOWorkAtOnce) {
  const QString path = folder.filePath(QStringLiteral("dropped.txt"));
  WriteFile(path, "01> 01 02 03 04 05 06\r\n");
  for (const bool dropped : {true, false}) {
    SCOPED_TRACE(dropped ? "dropped" : "on the command line");
    form = std::make_unique<ui::TForm1>();
    if (!dropped) form->OpenAtStart(path);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    if (dropped) {
      Box("Edit19")->setFocus();
      ASSERT_TRUE(Drop({QUrl::fromLocalFile(path)}));
    }
    ASSERT_EQ(Output(), "01> 01 02 03 04 05 06\n");
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_O}) {
      DialogPlayer player(kDialog, [](QDialog& dialog) { dialog.reject(); });
      QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
      EXPECT_TRUE(QTest::qWaitFor([&] { return player.Opened() == 1; }, 3000)) << key;
      (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 3000);
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
  }
}

// A save over an existing file that is killed half way leaves the old file whole: the new one is
// written beside it and renamed over it only once complete.
TEST_F(TicketFiles, ASaveKilledHalfWayLeavesTheOldFileWhole) {
  const QString path = folder.filePath(QStringLiteral("号码.txt"));
  QString writer = QDir(QCoreApplication::applicationDirPath()).filePath("TicketWriter");
#ifdef Q_OS_WIN
  writer += ".exe";
#endif
  const auto whole = [](const QByteArray& bytes, char which) {
    std::string expected;
    for (int line = 0; line < 400000; ++line)
      expected += std::string("01> 0") + which + " 02 03 04 05 06\n";
    return bytes.toStdString() == EncodeTextFile(expected);
  };
  // Most of a save's time goes to encoding the text: many kills, spread out, land in the writing.
  for (int kill = 0; kill < 40; ++kill) {
    const int afterMs = kill * 37 % 150;
    QProcess process;
    process.start(writer, {path});
    ASSERT_TRUE(process.waitForReadyRead(30000)) << process.errorString().toStdString();
    QTest::qWait(afterMs);
    process.kill();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(whole(bytes, '1') || whole(bytes, '2'))
        << "killed after " << afterMs << " ms: " << bytes.size() << " bytes";
  }
}

// A GBK file whose bytes are valid UTF-8 as well opens as the Chinese it is, through the
// platform's own GB18030 decoder.
TEST_F(TicketFiles, AShortGbkFileThatIsValidUtf8OpensAsChinese) {
  const QString path = folder.filePath(QStringLiteral("gbk.txt"));
  WriteFile(path, "\xD2\xBB\xD7\xA2\r\n01> 01 02 03");  // 一注, "һע" read as UTF-8
  ui::TForm1 opened;
  opened.OpenAtStart(path);
  EXPECT_EQ(opened.findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
            QStringLiteral("一注\n01> 01 02 03"));
}

// The file named on the command line: opened before the window shows; one that cannot be read
// is told, and the window then opens as usual.
TEST_F(TicketFiles, TheFileOnTheCommandLineOpensBeforeTheWindowShows) {
  const QString path = folder.filePath(QStringLiteral("start.txt"));
  WriteFile(path, Encoded(QStringLiteral("01> 01 02 03\n"), QStringConverter::Utf16LE, true));
  ui::TForm1 opened;
  opened.OpenAtStart(path);
  EXPECT_EQ(opened.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), "01> 01 02 03\n");

  BoxRecorder boxes;
  ui::TForm1 refused;
  refused.OpenAtStart(folder.filePath(QStringLiteral("missing.txt")));
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_TRUE(boxes.Seen()[0].text.startsWith(QStringLiteral("无法读取文件")));
  refused.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&refused));
  EXPECT_EQ(refused.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), "");
  EXPECT_EQ(refused.findChild<ui::Edit*>("Edit28")->text().size(), 33 * 3);
}

}  // namespace
}  // namespace quorvane::testing
