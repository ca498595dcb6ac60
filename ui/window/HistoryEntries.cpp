/*
 * Turns clicks in the draw-history submenu into work on the files of one game: a click handler
 * asks which game is meant, loads that game's draws or bets through HistoryKeeper, then shows,
 * changes or writes them. Loaded draws and bets are not held between clicks, so the files are the
 * shared state; the object itself remembers only the last chosen game and the last used folder.
 * Import and KeepBet take their game as an argument and ask nothing. NewestDraw and JoinDraw are
 * static and reach the same history without an instance.
 */
#include "ui/window/HistoryEntries.h"
#include "ui/app/Platform.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>

#include "core/history/BetBook.h"
#include "core/history/DrawHistory.h"
#include "core/numbers/NumberText.h"
#include "core/tickets/GameDraw.h"
#include "ui/dialogs/AnswerDialog.h"
#include "ui/dialogs/BetsDialog.h"
#include "ui/dialogs/HistoryCheckDialog.h"
#include "ui/dialogs/HistoryStatsDialog.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/widgets/MenuEntries.h"
#include "ui/window/HistoryKeeper.h"
#include "ui/window/TicketFiles.h"

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// An answer of a few lines fits a message box; a longer one is shown to scroll through.
constexpr int kLinesInABox = 12;

// Counts line breaks, not lines: 13 lines without a trailing break hold 12 and still get the box,
// a 14th line brings the scrolling dialog. Import trims its text first, so blank lines at the end
// don't tip the choice.
void ShowAnswer(QWidget* owner, const QString& title, const QString& text) {
  if (text.count(QLatin1Char('\n')) <= kLinesInABox) return ShowInformationBox(owner, text);
  AnswerDialog dialog(owner, title, text);
  dialog.exec();
}

QString NoHistory(const DrawShape& shape) {
  return QStringLiteral("还没有%1的开奖历史：请先用“导入开奖历史…”读入一个开奖号码文件。")
      .arg(FromUtf8(shape.name));
}

QString NoBets(const DrawShape& shape) {
  return QStringLiteral("机选结果中没有%1的投注号码。").arg(FromUtf8(shape.name));
}

}  // namespace

HistoryEntries::HistoryEntries(QWidget* owner, PickForm& pick) : owner_(owner), pick_(pick) {}

// `run` is used only while the entries are added, but the actions keep `this`, so this object must
// outlive the menu's actions.
void HistoryEntries::Add(MenuEntries& entries, const Runner& run) {
  QMenu& menu = entries.AddMenu("draw-history", QStringLiteral("开奖历史"));
  const struct {
    const char* name;
    const char* text;
    void (HistoryEntries::*click)();
  } kEntries[] = {
      {"import-history", "导入开奖历史…", &HistoryEntries::ImportClick},
      {"export-history", "导出开奖历史…", &HistoryEntries::ExportClick},
      {"number-stats", "号码统计…", &HistoryEntries::StatsClick},
      {"check-history", "按开奖历史对奖…", &HistoryEntries::CheckClick},
      {"keep-bet", "记为投注…", &HistoryEntries::KeepBetClick},
      {"kept-bets", "我的投注…", &HistoryEntries::BetsClick},
  };
  for (const auto& entry : kEntries) {
    QAction* action = menu.addAction(QString::fromUtf8(entry.text));
    action->setObjectName(QString::fromLatin1(entry.name));
    // The member pointer is copied into the lambda because the table is a local that is gone by
    // the time the entry is clicked. With the menu as context, the connection ends with the menu.
    QObject::connect(action, &QAction::triggered, &menu,
                     run([this, click = entry.click] { (this->*click)(); }));
  }
}

// Besides building the list, this may set lastShape_, which is what AskShape preselects; AskShape
// therefore has to call it before comparing keys.
std::vector<DrawShape> HistoryEntries::Shapes() {
  std::vector<DrawShape> shapes;
  for (const Game& game : AllGames())
    if (game.id != GameId::Custom) shapes.push_back(ShapeOf(game));
  try {
    const std::int32_t basic = ParseInteger(pick_.BasicCount().Text());
    const std::int32_t per = ParseInteger(pick_.PerTicket().Text());
    // A ticket must leave at least one number out: 7 of 8 passes, 7 of 7 does not. Boxes outside
    // these limits add no shape, just like boxes that hold no number.
    if (per >= 1 && per < basic && basic <= 99) {
      DrawShape own = ShapeForBoxes(basic, per);
      // Only until a game has been chosen; after that the player's last choice wins over the
      // boxes. It is set for a known game too, which is already in the list and so isn't added
      // again below.
      if (lastShape_.empty()) lastShape_ = own.key;
      if (own.game->id == GameId::Custom) shapes.push_back(std::move(own));
    }
  } catch (const ConversionError&) {
    // Boxes that hold no number offer the games alone.
  }
  return shapes;
}

// Gives the chosen shape, or nothing when the player cancels, in which case the remembered game
// stays as it was.
std::optional<DrawShape> HistoryEntries::AskShape(const QString& title) {
  const std::vector<DrawShape> shapes = Shapes();
  QStringList names;
  int chosen = 0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    names << FromUtf8(shapes[i].Description());
    // If the remembered key is no longer offered, say because the boxes now make another k of N,
    // `chosen` stays 0 and the first game is preselected.
    if (shapes[i].key == lastShape_) chosen = static_cast<int>(i);
  }
  QInputDialog dialog(owner_);
  dialog.setObjectName(QStringLiteral("history-game-dialog"));
  dialog.setWindowTitle(title);
  dialog.setLabelText(QStringLiteral("彩票："));
  dialog.setComboBoxItems(names);
  dialog.setTextValue(names.value(chosen));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog hands back text only, so the position in `names` leads back to the shape; `names`
  // and `shapes` must stay in the same order.
  const auto at = names.indexOf(dialog.textValue());
  if (at < 0) return std::nullopt;
  lastShape_ = shapes[static_cast<std::size_t>(at)].key;
  return shapes[static_cast<std::size_t>(at)];
}

void HistoryEntries::ImportClick() {
  const auto shape = AskShape(QStringLiteral("导入开奖历史"));
  if (!shape) return;
  // The folder last used for import or export is offered again; the documents folder stands in at
  // first, or when that folder has gone since.
  if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = QFileDialog::getOpenFileName(
      owner_, QStringLiteral("导入开奖历史"), folder_,
      QStringLiteral("文本文件 (*.txt *.csv);;所有文件 (*)"), nullptr, FileDialogOptions());
  ActivateAgain(*owner_->window());
  if (path.isEmpty()) return;
  folder_ = QFileInfo(path).absolutePath();
  Import(*shape, path);
}

void HistoryEntries::Import(const DrawShape& shape, const QString& path) {
  const auto text = TicketFiles::Read(owner_, path);
  if (!text) return;
  HistoryImport import = ImportHistory(HistoryKeeper::Kept(shape), text->toStdString(), shape);
  QString answer = FromUtf8(import.answer);
  // Nothing is written when the import changed nothing. A failed write doesn't stop the report; it
  // adds a warning to it.
  if (import.changed && !HistoryKeeper::Keep(shape, import.history)) {
    answer += QStringLiteral("开奖历史没能保存到“%1”，下次启动时不会有这些开奖号码。\n")
                  .arg(QDir::toNativeSeparators(HistoryKeeper::FilePath(shape)));
  }
  // Uses the history just merged in memory instead of reading it back, so the bets are judged
  // against the new draws even if saving failed.
  answer += FromUtf8(
      ArrivedBets(HistoryKeeper::KeptBets(shape), import.addedIssues, import.history, shape));
  ShowAnswer(owner_, QStringLiteral("导入开奖历史"), answer.trimmed());
}

void HistoryEntries::ExportClick() {
  const auto shape = AskShape(QStringLiteral("导出开奖历史"));
  if (!shape) return;
  const std::vector<Draw> history = HistoryKeeper::Kept(*shape);
  if (history.empty()) return ShowInformationBox(owner_, NoHistory(*shape));
  if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = QFileDialog::getSaveFileName(
      owner_, QStringLiteral("导出开奖历史"),
      QDir(folder_).filePath(QStringLiteral("开奖历史-%1.txt").arg(FromUtf8(shape->name))),
      QStringLiteral("文本文件 (*.txt)"), nullptr, FileDialogOptions());
  ActivateAgain(*owner_->window());
  if (path.isEmpty()) return;
  folder_ = QFileInfo(path).absolutePath();
  TicketFiles::Write(owner_, path, WriteHistory(history, *shape));
}

void HistoryEntries::StatsClick() {
  const auto shape = AskShape(QStringLiteral("号码统计"));
  if (!shape) return;
  std::vector<Draw> history = HistoryKeeper::Kept(*shape);
  if (history.empty()) return ShowInformationBox(owner_, NoHistory(*shape));
  HistoryStatsDialog dialog(owner_, *shape, std::move(history));
  dialog.exec();
}

// Games without tiers give an empty text before any file is read. The last element of the kept
// history is taken as the newest draw.
QString HistoryEntries::NewestDraw(const Game& game) {
  if (!game.HasTiers()) return {};
  const DrawShape shape = ShapeOf(game);
  const std::vector<Draw> history = HistoryKeeper::Kept(shape);
  if (history.empty()) return {};
  return FromUtf8(GameDrawText(game, GameDrawOf(shape, history.back())));
}

QString HistoryEntries::JoinDraw(const Game& game, std::int32_t basicCount, std::int32_t perTicket,
                                 const std::string& issue, const GameDraw& draw) {
  // A game without tiers has no fixed shape of its own, so the two counts define it; for a game
  // with tiers they are ignored.
  const DrawShape shape = game.HasTiers() ? ShapeOf(game) : SingleZoneShape(basicCount, perTicket);
  // Zones are added in a fixed order: front, then back if the game has one, then the special
  // number as a zone of one.
  Draw joined{issue, "", {draw.front}};
  if (game.HasBack()) joined.zones.push_back(draw.back);
  if (game.special && draw.special) joined.zones.push_back({*draw.special});
  // An incomplete draw of a game with tiers is turned away here, before the kept history is read
  // or written.
  if (!draw.Whole(game) && game.HasTiers()) {
    return QStringLiteral("第%1期的开奖号码不全，没有加入开奖历史。").arg(FromUtf8(issue));
  }
  // The qualified name is needed: inside this class, plain JoinDraw finds the member and hides the
  // function that does the joining.
  DrawJoin join = quorvane::JoinDraw(HistoryKeeper::Kept(shape), joined, shape);
  if (join.changed && !HistoryKeeper::Keep(shape, join.history)) {
    return QStringLiteral("开奖历史没能保存到“%1”。")
        .arg(QDir::toNativeSeparators(HistoryKeeper::FilePath(shape)));
  }
  return FromUtf8(join.answer);
}

void HistoryEntries::CheckClick() {
  const auto shape = AskShape(QStringLiteral("按开奖历史对奖"));
  if (!shape) return;
  std::vector<Draw> history = HistoryKeeper::Kept(*shape);
  if (history.empty()) return ShowInformationBox(owner_, NoHistory(*shape));
  BetLines bets = ReadBetLines(pick_.Output().Text(), *shape);
  if (bets.lines.empty()) return ShowInformationBox(owner_, NoBets(*shape));
  HistoryCheckDialog dialog(owner_, *shape, std::move(bets), std::move(history));
  dialog.exec();
}

void HistoryEntries::KeepBetClick() {
  const auto shape = AskShape(QStringLiteral("记为投注"));
  if (!shape) return;
  // Parsed only to see whether the output holds a ticket of this game, so that the player isn't
  // asked for an issue number in vain. KeepBet reads the output again.
  if (ReadBetLines(pick_.Output().Text(), *shape).lines.empty())
    return ShowInformationBox(owner_, NoBets(*shape));
  QInputDialog dialog(owner_);
  dialog.setObjectName(QStringLiteral("bet-issue-dialog"));
  dialog.setWindowTitle(QStringLiteral("记为投注"));
  dialog.setLabelText(QStringLiteral("%1 投注的期号：").arg(FromUtf8(shape->name)));
  // The suggestion is derived from the kept history; the player may overwrite it, so the answer
  // goes through ReadIssue.
  dialog.setTextValue(FromUtf8(NextIssue(HistoryKeeper::Kept(*shape))));
  if (dialog.exec() != QDialog::Accepted) return;
  const auto issue = ReadIssue(dialog.textValue().trimmed().toStdString());
  if (!issue) {
    return ShowInformationBox(
        owner_,
        QStringLiteral("“%1”不是期号：请写期号的数字，如 2026001。").arg(dialog.textValue()));
  }
  KeepBet(*shape, *issue);
}

void HistoryEntries::KeepBet(const DrawShape& shape, const std::string& issue) {
  std::vector<KeptBet> bets = HistoryKeeper::KeptBets(shape);
  // The output is stored as its whole text, not as the parsed lines, which lets BetsClick put a
  // bet back into the output area. An earlier bet for the same issue stays; the new one is
  // appended.
  bets.push_back({issue, pick_.Output().Text()});
  if (!HistoryKeeper::KeepBets(shape, bets)) {
    return ShowErrorBox(owner_, QStringLiteral("投注没能保存到“%1”。")
                                    .arg(QDir::toNativeSeparators(HistoryKeeper::BetsPath(shape))));
  }
  // back() is the bet just added. The kept draws are passed along so that its standing takes them
  // into account.
  const BetStanding standing = StandingOf(bets.back(), HistoryKeeper::Kept(shape), shape);
  ShowInformationBox(owner_,
                     QStringLiteral("已记下：%1").arg(FromUtf8(BetSummary(standing, shape))));
}

void HistoryEntries::BetsClick() {
  const auto shape = AskShape(QStringLiteral("我的投注"));
  if (!shape) return;
  std::vector<KeptBet> bets = HistoryKeeper::KeptBets(*shape);
  if (bets.empty()) {
    return ShowInformationBox(
        owner_, QStringLiteral("还没有记下%1的投注：机选结果中的号码可用“记为投注…”记下。")
                    .arg(FromUtf8(shape->name)));
  }
  BetsDialog dialog(owner_, *shape, std::move(bets), HistoryKeeper::Kept(*shape));
  dialog.exec();
  // The dialog edits its own list, and the file is rewritten once, after it closes, and only if
  // something changed.
  if (dialog.Changed() && !HistoryKeeper::KeepBets(*shape, dialog.Bets())) {
    ShowErrorBox(owner_, QStringLiteral("投注没能保存到“%1”。")
                             .arg(QDir::toNativeSeparators(HistoryKeeper::BetsPath(*shape))));
  }
  // Replaces the output with the opened bet's text, even when saving the list failed.
  if (dialog.Opened()) pick_.Output().SetText(*dialog.Opened());
}

}  // namespace quorvane::ui
