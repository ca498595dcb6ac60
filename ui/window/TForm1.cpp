#include "ui/window/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <algorithm>

#include "core/filter/FilterBatch.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/RandomSource.h"
#include "core/program/MenuTexts.h"
#include "core/tickets/BackZone.h"
#include "core/tickets/BetValue.h"
#include "core/tickets/DrawCheck.h"
#include "core/tickets/TicketCoverage.h"
#include "core/tickets/TicketLines.h"
#include "core/tickets/TicketPaste.h"
#include "core/tickets/TierCheck.h"
#include "core/tickets/WheelPick.h"
#include "ui/app/Application.h"
#include "ui/dialogs/BackZoneDialog.h"
#include "ui/dialogs/DrawDialog.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/WheelDialog.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Edit.h"
#include "ui/widgets/Memo.h"
#include "ui/widgets/MenuEntries.h"
#include "ui/widgets/PasteGuard.h"
#include "ui/window/BatchFilter.h"
#include "ui/window/GameChoice.h"
#include "ui/window/RoundKeeper.h"

namespace quorvane::ui {

namespace {

// The window's frame is set before its controls are built into it.
QWidget& Framed(QWidget& form) {
  form.setObjectName(QStringLiteral("Form1"));
  form.setWindowTitle(kFormCaption);
  // A fixed single border: system menu, minimise and close, nothing to maximise or resize.
  form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  form.setFixedSize(kClientWidth, kClientHeight);
  return form;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), controls_(BuildControls(Framed(*this))) {
  Bind(controls_.Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Bind(controls_.Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Bind(controls_.Button3, &QPushButton::clicked, &TForm1::Button3Click);
  Bind(controls_.Button4, &QPushButton::clicked, &TForm1::Button4Click);
  Bind(controls_.Edit26, &Edit::exited, &TForm1::Edit26Exit);
  // Every single-line box takes one line of a paste; the filter row reads whole tickets.
  for (Edit* box : findChildren<Edit*>()) {
    const auto position = static_cast<int>(std::ranges::find(controls_.filterBoxes, box) -
                                           controls_.filterBoxes.begin());
    if (position == kFilterEntries) {
      PasteGuard::Install(*box);
      continue;
    }
    PasteGuard::Install(*box, [this, position](const QString& text) {
      failures_.Run([&] { FilterBoxPaste(position, text); });
    });
  }

  // Told once the paste (perhaps a drop, whose source waits for it) is over.
  PasteGuard::TellRefusalsBy([](QLineEdit& box, const QString& why) {
    QWidget* window = box.window();
    QTimer::singleShot(0, window, [window, why] { ShowInformationBox(window, why); });
  });
  AddMenuEntries();

  controls_.Edit26->setFocus(Qt::OtherFocusReason);
  failures_.Run([this] { FormCreate(); });
  KeepRound();
}

// From here on, every change of what the round is made of is kept for the next start.
void TForm1::KeepRound() {
  keeper_ = new RoundKeeper(this, [this] { return Round(); });
  connect(controls_.Memo1, &QPlainTextEdit::textChanged, keeper_, &RoundKeeper::Changed);
  for (Edit* box : {controls_.Edit26, controls_.Edit18, controls_.Edit28})
    connect(box, &QLineEdit::textChanged, keeper_, &RoundKeeper::Changed);
  for (Edit* box : controls_.filterBoxes)
    connect(box, &QLineEdit::textChanged, keeper_, &RoundKeeper::Changed);
  keeper_->OnFirstFailure([this] { TellRoundUnkept(false); });
  if (keeper_->FoundDamaged()) {
    QTimer::singleShot(0, this, [this] { ShowInformation("上次的内容已损坏，没有恢复"); });
  }
}

// The round of the last session first, as it always was; those before it (set aside as newer
// ones were kept, or by another window) in a submenu, each by the time it was kept.
void TForm1::AddRestoreEntries(MenuEntries& entries) {
  if (keeper_->Earlier()) {
    entries.Add("restore-round", QStringLiteral("恢复上次的内容"),
                Handler(&TForm1::RestoreRoundClick));
  }
  if (keeper_->Older().empty()) return;
  QMenu& older = entries.AddMenu("restore-older-round", QStringLiteral("恢复更早的内容"));
  for (const RoundKeeper::Offered& offered : keeper_->Older()) {
    QAction* entry =
        older.addAction(offered.time.toString(QStringLiteral("M月d日 HH:mm:ss 的内容")));
    const KeptRound round = offered.round;
    connect(entry, &QAction::triggered, this, Handler([this, round] { RestoreRound(round); }));
  }
  older.addSeparator();
  QAction* discard = older.addAction(QStringLiteral("清除这些内容"));
  discard->setObjectName(QStringLiteral("discard-older-rounds"));
  connect(discard, &QAction::triggered, this, Handler([this] { keeper_->DiscardOlder(); }));
}

// Told once, when a write first fails, and again as the window closes.
void TForm1::TellRoundUnkept(bool closing) {
  const QString folder =
      QDir::toNativeSeparators(QFileInfo(RoundKeeper::FilePath()).absolutePath());
  const QString text = closing
                           ? QStringLiteral("本次的内容没有保存到“%1”（%2），下次启动时不能恢复。")
                           : QStringLiteral("本次的内容无法保存到“%1”（%2），关闭程序后不会保留。");
  ShowInformationBox(this, text.arg(folder, keeper_->Why()));
}

void TForm1::closeEvent(QCloseEvent* event) {
  keeper_->WriteNow();
  if (keeper_->Unkept()) TellRoundUnkept(true);
  QWidget::closeEvent(event);
}

KeptRound TForm1::Round() const {
  KeptRound round{controls_.Edit26->Text(),
                  controls_.Edit18->Text(),
                  controls_.Edit28->Text(),
                  {},
                  controls_.Memo1->Text()};
  for (std::size_t i = 0; i < round.row.size(); ++i)
    round.row[i] = controls_.filterBoxes[i]->Text();
  return round;
}

void TForm1::OpenAtStart(const QString& path) { OpenFile(path); }

void TForm1::AddMenuEntries() {
  AddHistoryShortcuts();
  connect(controls_.Memo1, &Memo::menuOpening, this, [this](QMenu* menu, QPoint at) {
    MenuEntries entries(*menu);
    AddOutputEntries(entries, at);
    AddFileEntries(entries);
    draws_.Add(entries, [this](std::function<void()> work) { return Handler(std::move(work)); });
  });
  AddFileShortcuts();
  connect(controls_.Edit18, &Edit::menuOpening, this,
          [this](QMenu* menu, QPoint at) { AddExcludedEntries(*menu, at); });
  connect(controls_.Edit28, &Edit::menuOpening, this,
          [this](QMenu* menu) { AddSelectedEntries(*menu); });
  for (Edit* box : controls_.filterBoxes)
    connect(box, &Edit::menuOpening, this, [this](QMenu* menu) { AddFilterBoxEntries(*menu); });
}

void TForm1::AddOutputEntries(MenuEntries& entries, QPoint at) {
  const std::string line = controls_.Memo1->LineAt(at);
  AddRestoreEntries(entries);
  entries
      .Add("fill-row", QString::fromStdString(FillRowEntryText(line)),
           Handler([this, line] { FillRowClick(line); }))
      .setEnabled(TicketOfLine(line).has_value());
  // The entries that act on all of the output, in the order the menu shows them.
  static constexpr struct {
    const char* name;
    const char* text;
    void (TForm1::*click)();
  } kWholeOutput[] = {
      {"filter-every-ticket", "逐注筛选全部号码", &TForm1::FilterEveryTicketClick},
      {"check-draw", "对奖…", &TForm1::CheckDrawClick},
      {"analyse-tickets", "保号分析…", &TForm1::AnalyseTicketsClick},
  };
  for (const auto& entry : kWholeOutput)
    entries.Add(entry.name, QString::fromUtf8(entry.text), Handler(entry.click));
  if (PlayedGame().HasBack())
    entries.Add("add-back-zone", QStringLiteral("配后区号码…"), Handler(&TForm1::BackZoneClick));
  GameChoice::AddMenu(entries, controls_.Edit26->Text(), controls_.Edit27->Text());
}

// The keys are shown beside the entries; the output area's own actions take them.
void TForm1::AddFileEntries(MenuEntries& entries) {
  QAction& save =
      entries.Add("save-numbers", QStringLiteral("保存号码…"), Handler(&TForm1::SaveNumbersClick));
  save.setShortcut(QKeySequence::Save);
  save.setShortcutContext(Qt::WidgetShortcut);
  QAction& open =
      entries.Add("open-numbers", QStringLiteral("打开号码…"), Handler(&TForm1::OpenNumbersClick));
  open.setShortcut(QKeySequence::Open);
  open.setShortcutContext(Qt::WidgetShortcut);
}

void TForm1::AddFileShortcuts() {
  const struct {
    const char* name;
    QKeySequence::StandardKey key;
    void (TForm1::*handler)();
  } shortcuts[] = {{"save-keys", QKeySequence::Save, &TForm1::SaveNumbersClick},
                   {"open-keys", QKeySequence::Open, &TForm1::OpenNumbersClick}};
  for (const auto& shortcut : shortcuts) {
    auto* action = new QAction(controls_.Memo1);
    action->setObjectName(QString::fromLatin1(shortcut.name));
    action->setShortcut(shortcut.key);
    action->setShortcutContext(Qt::WidgetShortcut);
    Bind(action, &QAction::triggered, shortcut.handler);
    controls_.Memo1->addAction(action);
  }
  // A drop from a file manager waits for the drop to end; the file opens after it.
  connect(
      controls_.Memo1, &Memo::fileDropped, this,
      [this](const QString& path) { Handler([this, path] { OpenFile(path); })(); },
      Qt::QueuedConnection);
  connect(
      controls_.Memo1, &Memo::addressesRefused, this,
      [this](const QList<QUrl>& addresses) {
        Handler([this, addresses] { TicketFiles::RefuseDrop(this, addresses); })();
      },
      Qt::QueuedConnection);
}

void TForm1::AddExcludedEntries(QMenu& menu, QPoint at) {
  const QStringList numbers = controls_.Edit18->WordsAt(at);
  std::vector<std::string> named;
  for (const QString& number : numbers)
    named.push_back(number.toStdString());
  MenuEntries entries(menu);
  entries
      .Add("restore-numbers", QString::fromStdString(RestoreEntryText(named)),
           Handler([this, numbers] { RestoreNumbersClick(numbers); }))
      .setEnabled(!numbers.isEmpty());
  AddHistoryEntries(entries);
}

void TForm1::AddSelectedEntries(QMenu& menu) {
  MenuEntries entries(menu);
  entries.Add("pick-from-selected", QStringLiteral("用选定号码机选"),
              Handler(&TForm1::PickFromSelectedClick));
  entries.Add("wheel-from-selected", QStringLiteral("用选定号码旋转矩阵…"),
              Handler(&TForm1::WheelFromSelectedClick));
  AddHistoryEntries(entries);
  // After the history's entries, so that the list's menu opens as it always has.
  if (PlayedGame().HasBack()) {
    entries.Add("pick-with-back-zone", QStringLiteral("用选定号码机选并配后区号码…"),
                Handler(&TForm1::PickWithBackZoneClick));
  }
}

void TForm1::AddFilterBoxEntries(QMenu& menu) {
  MenuEntries entries(menu);
  entries.Add("clear-row", QStringLiteral("清空筛选框"), Handler(&TForm1::ClearRowClick));
}

void TForm1::AddHistoryEntries(MenuEntries& entries) {
  // The keys are shown beside the entries; the lists' own actions take them.
  QAction& undo =
      entries.Add("undo-pool", QStringLiteral("撤销上一步"), Handler(&TForm1::UndoClick));
  undo.setShortcut(QKeySequence::Undo);
  undo.setShortcutContext(Qt::WidgetShortcut);
  undo.setEnabled(history_.CanUndo());
  QAction& redo =
      entries.Add("redo-pool", QStringLiteral("重做上一步"), Handler(&TForm1::RedoClick));
  redo.setShortcuts(RedoKeys());
  redo.setShortcutContext(Qt::WidgetShortcut);
  redo.setEnabled(history_.CanRedo());
}

// Ctrl+Z in either list takes back the pool's last change, Ctrl+Shift+Z or Ctrl+Y the last undo
// (the lists are read-only, so Qt's own undo and redo have nothing to do there).
void TForm1::AddHistoryShortcuts() {
  undoShortcut_ =
      HistoryShortcut("undo-keys", {QKeySequence(QKeySequence::Undo)}, &TForm1::UndoClick);
  redoShortcut_ = HistoryShortcut("redo-keys", RedoKeys(), &TForm1::RedoClick);
}

QAction* TForm1::HistoryShortcut(const char* name, const QList<QKeySequence>& keys,
                                 void (TForm1::*handler)()) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setEnabled(false);
  Bind(action, &QAction::triggered, handler);
  controls_.Edit18->addAction(action);
  controls_.Edit28->addAction(action);
  return action;
}

QList<QKeySequence> TForm1::RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

std::function<void()> TForm1::Handler(std::function<void()> work) {
  return [this, work = std::move(work)] {
    failures_.Run(work);
    undoShortcut_->setEnabled(history_.CanUndo());
    redoShortcut_->setEnabled(history_.CanRedo());
  };
}

std::function<void()> TForm1::Handler(void (TForm1::*handler)()) {
  return Handler([this, handler] { (this->*handler)(); });
}

template <typename Sender, typename Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this, Handler(handler));
}

void TForm1::FormCreate() { ResetPool(Pool()); }

// Every change of the pool through the window can be taken back.
void TForm1::Button1Click() {
  history_.Record(Pool(), [this] { RunFilter(*this, ProcessRandom()); });
}

void TForm1::Button2Click() { GenerateTickets(*this, ProcessRandom()); }

void TForm1::Button3Click() { close(); }

void TForm1::Button4Click() {
  history_.Record(Pool(), [this] { ResetPool(Pool()); });
}

void TForm1::Edit26Exit() {
  history_.Record(Pool(), [this] { ResetPool(Pool()); });
}

void TForm1::FillRowClick(const std::string& line) {
  const auto ticket = TicketOfLine(line);
  if (!ticket) return;
  if (const auto refusal = RowRefusal(0, ticket->size())) {
    ShowInformation(*refusal);
    return;
  }
  FillRowFrom(*this, 0, *ticket);
  controls_.filterBoxes[0]->TakeFocus();
}

void TForm1::FilterEveryTicketClick() {
  history_.Record(Pool(), [this] {
    FilterEveryTicketWithProgress(this, *this, controls_.Memo1->Text(), ProcessRandom());
  });
}

void TForm1::CheckDrawClick() {
  // A choice the boxes no longer fit is dropped first; the tickets' header names their game.
  const Game& played = GameChoice::Played(controls_.Edit26->Text(), controls_.Edit27->Text());
  const TicketLines tickets =
      ReadCheckedLines(controls_.Memo1->Text(), ParseInteger(controls_.Edit26->Text()),
                       GameChoice::Chosen(), played);
  if (tickets.tickets.empty()) return ShowInformation(CheckAnswer(tickets, {}));
  const Game& checked = tickets.game ? *tickets.game : GameById(GameId::Custom);
  // The first time, the newest draw of the game's history, when there is one.
  DrawDialog dialog(this, checked, tickets.basicCount, tickets.perTicket,
                    lastDraw_.isEmpty() ? HistoryEntries::NewestDraw(checked) : lastDraw_);
  if (dialog.exec() != QDialog::Accepted) return;
  lastDraw_ = dialog.Text();
  std::string answer = CheckAnswer(tickets, dialog.Draw());
  if (!dialog.Issue().empty()) {
    answer += "\n" + HistoryEntries::JoinDraw(checked, tickets.basicCount, tickets.perTicket,
                                              dialog.Issue(), dialog.Draw())
                         .toStdString();
  }
  ShowInformation(answer);
}

void TForm1::AnalyseTicketsClick() {
  const std::string text = controls_.Memo1->Text();
  const TicketCoverage coverage = AnalyseTickets(text, ParseInteger(controls_.Edit26->Text()),
                                                 ParseInteger(controls_.Edit27->Text()));
  ShowInformation(AnalysisAnswer(coverage, PlayedGame(), text));
}

// One step of the output area's own undo.
void TForm1::BackZoneClick() {
  const Game& game = PlayedGame();
  const std::string text = controls_.Memo1->Text();
  if (const BackZonePlan plan = PlanBackZone(text, game, {}); !plan.refusal.empty())
    return ShowInformation(plan.refusal);
  BackZoneDialog dialog(this, game, text);
  if (dialog.exec() != QDialog::Accepted) return;
  ProcessRandom().Reseed();
  controls_.Memo1->ReplaceUndoably(
      QString::fromStdString(AddBackZone(text, game, dialog.Choice(), ProcessRandom())));
}

const Game& TForm1::PlayedGame() {
  return GameChoice::Played(controls_.Edit26->Text(), controls_.Edit27->Text());
}

void TForm1::SaveNumbersClick() {
  const QString path = files_.AskSave(this);
  if (!path.isEmpty()) TicketFiles::Write(this, path, controls_.Memo1->Text());
}

void TForm1::OpenNumbersClick() {
  const QString path = files_.AskOpen(this);
  if (!path.isEmpty()) OpenFile(path);
}

// The output area's own undo takes the opened text back.
// The area has the focus after, so that Ctrl+S and Ctrl+O (its keys) work straight away.
void TForm1::OpenFile(const QString& path) {
  const auto text = TicketFiles::Read(this, path);
  if (!text) return;
  controls_.Memo1->ReplaceUndoably(*text);
  controls_.Memo1->setFocus(Qt::OtherFocusReason);
}

// One step that 撤销上一步 takes back whole, and the output area's own undo its text.
void TForm1::RestoreRoundClick() { RestoreRound(*keeper_->Earlier()); }

void TForm1::RestoreRound(const KeptRound& round) {
  std::vector<TextBox*> others(controls_.filterBoxes.begin(), controls_.filterBoxes.end());
  others.push_back(controls_.Memo1);
  history_.Record(Pool(), others, [&] {
    controls_.Edit26->SetText(round.basicCount);
    controls_.Edit18->SetText(round.excluded);
    controls_.Edit28->SetText(round.selected);
    for (std::size_t i = 0; i < round.row.size(); ++i)
      controls_.filterBoxes[i]->SetText(round.row[i]);
    controls_.Memo1->ReplaceUndoably(QString::fromStdString(round.output));
  });
}

void TForm1::UndoClick() { history_.Undo(Pool()); }

void TForm1::RedoClick() { history_.Redo(Pool()); }

void TForm1::RestoreNumbersClick(const QStringList& numbers) {
  history_.Record(Pool(), [this, &numbers] {
    for (const QString& number : numbers)
      RestoreNumber(Pool(), number.toStdString());
  });
}

void TForm1::PickFromSelectedClick() {
  GenerateTicketsFrom(*this, controls_.Edit28->Text(), ProcessRandom());
}

// The pick as 用选定号码机选 writes it, then its back zone as 配后区号码… gives it; 取消 leaves the
// output as it was before the pick.
void TForm1::PickWithBackZoneClick() {
  const std::string before = controls_.Memo1->Text();
  GenerateTicketsFrom(*this, controls_.Edit28->Text(), ProcessRandom());
  const std::string picked = controls_.Memo1->Text();
  if (picked == before) return;  // refused, and told why
  const Game& game = PlayedGame();
  BackZoneDialog dialog(this, game, picked);
  if (dialog.exec() != QDialog::Accepted) return Output().SetText(before);
  Output().SetText(AddBackZone(picked, game, dialog.Choice(), ProcessRandom()));
}

void TForm1::ClearRowClick() { ClearRow(*this); }

void TForm1::WheelFromSelectedClick() {
  const auto request = ReadWheelRequest(*this, controls_.Edit28->Text());
  if (!request) return;
  WheelDialog dialog(this, *request, PlayedGame(), ProcessRandom());
  if (dialog.exec() == QDialog::Accepted) Output().SetText(dialog.Text());
}

// A whole ticket copied from the output area pastes as one number a box; one number takes the
// place of what the box held, as a ticket does. A ticket the row has no room for is refused
// whole, told once the paste (perhaps a drop, whose source waits for it) is over.
void TForm1::FilterBoxPaste(int position, const QString& text) {
  const TicketPaste paste = ReadTicketPaste(text.toStdString());
  Edit& box = *controls_.filterBoxes[position];
  switch (paste.kind) {
    case TicketPaste::Kind::Ticket:
      if (const auto refusal = RowRefusal(position, paste.numbers.size())) {
        QTimer::singleShot(0, this, [this, message = *refusal] { ShowInformation(message); });
        return;
      }
      FillRowFrom(*this, position, paste.numbers);
      break;
    case TicketPaste::Kind::Plain:
      if (paste.numbers.empty()) {
        PasteGuard::InsertFirstLine(box, text);
      } else {
        PasteGuard::Replace(box, QString::fromStdString(paste.numbers.front()));
      }
      break;
    case TicketPaste::Kind::Refused:
      QApplication::beep();
      break;
  }
}

TextBox& TForm1::Entry(int position) { return *controls_.filterBoxes.at(position); }
TextBox& TForm1::Base() { return *controls_.Edit16; }
TextBox& TForm1::Count() { return *controls_.Edit17; }
PoolTexts TForm1::Pool() { return {*controls_.Edit26, *controls_.Edit18, *controls_.Edit28}; }
void TForm1::FocusFirstEntry() { controls_.filterBoxes[0]->TakeFocus(); }
TextBox& TForm1::TicketCount() { return *controls_.Edit19; }
TextBox& TForm1::BasicCount() { return *controls_.Edit26; }
TextBox& TForm1::PerTicket() { return *controls_.Edit27; }
TextBox& TForm1::Output() { return controls_.Memo1->UndoableText(); }

void TForm1::ShowInformation(std::string_view text) {
  ShowInformationBox(this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace quorvane::ui
