#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "core/filter/NumberPool.h"
#include "core/filter/PoolHistory.h"
#include "core/filter/VotingFilter.h"
#include "core/games/Game.h"
#include "core/program/KeptRound.h"
#include "core/tickets/TicketGenerator.h"
#include "ui/dialogs/FailureReport.h"
#include "ui/window/FormLayout.h"
#include "ui/window/HistoryEntries.h"
#include "ui/window/TicketFiles.h"

class QAction;
class QCloseEvent;
class QMenu;

namespace quorvane::ui {

class MenuEntries;
class RoundKeeper;

// The main window. It only binds: each handler calls one core operation, which reads and writes
// the window's boxes through the two small views the window gives it.
class TForm1 : public QWidget, private FilterForm, private PickForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Opens the file named on the command line into the output area, before the window shows.
  void OpenAtStart(const QString& path);

 private:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Edit26Exit();
  void FilterBoxPaste(int position, const QString& text);

  // The context menus' entries for the player's round, first in their menus.
  void FillRowClick(const std::string& line);  // 填入筛选框: the line under the mouse to the row
  void FilterEveryTicketClick();               // 逐注筛选全部号码
  void CheckDrawClick();                       // 对奖…: the output's tickets against a draw
  void AnalyseTicketsClick();                  // 保号分析…: what the output's tickets keep
  void BackZoneClick();  // 配后区号码…: back numbers for the output's tickets, a two-zone game's
  const Game& PlayedGame();  // the game the boxes are set for
  void UndoClick();          // 撤销上一步, also Ctrl+Z in either list
  void RedoClick();          // 重做上一步, also Ctrl+Shift+Z and Ctrl+Y there
  void RestoreNumbersClick(const QStringList& numbers);  // 移回选定号码
  void PickFromSelectedClick();                          // 用选定号码机选
  void PickWithBackZoneClick();   // 用选定号码机选并配后区号码…, in a two-zone game
  void WheelFromSelectedClick();  // 用选定号码旋转矩阵…
  void ClearRowClick();           // 清空筛选框, in every filter box
  void SaveNumbersClick();        // 保存号码…, also Ctrl+S in the output
  void OpenNumbersClick();        // 打开号码…, also Ctrl+O there
  void OpenFile(const QString& path);         // also a file dropped on the output
  void RestoreRoundClick();                   // 恢复上次的内容
  void RestoreRound(const KeptRound& round);  // that, or a round of 恢复更早的内容
  void AddRestoreEntries(MenuEntries& entries);
  void TellRoundUnkept(bool closing);
  void closeEvent(QCloseEvent* event) override;
  void AddMenuEntries();
  void AddOutputEntries(MenuEntries& entries, QPoint at);
  void AddFileEntries(MenuEntries& entries);
  void AddFileShortcuts();
  void KeepRound();
  KeptRound Round() const;
  void AddExcludedEntries(QMenu& menu, QPoint at);
  void AddSelectedEntries(QMenu& menu);
  void AddFilterBoxEntries(QMenu& menu);
  void AddHistoryShortcuts();
  QAction* HistoryShortcut(const char* name, const QList<QKeySequence>& keys,
                           void (TForm1::*handler)());
  static QList<QKeySequence> RedoKeys();
  void AddHistoryEntries(MenuEntries& entries);

  // What runs a handler of the window: a failure is reported, and the undo entry follows.
  std::function<void()> Handler(std::function<void()> work);
  std::function<void()> Handler(void (TForm1::*handler)());
  template <typename Sender, typename Signal>
  void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());

  // What the filter run and the random pick see of the window.
  TextBox& Entry(int position) override;
  TextBox& Base() override;
  TextBox& Count() override;
  PoolTexts Pool() final;  // also called while the window is built
  void FocusFirstEntry() override;
  TextBox& TicketCount() override;
  TextBox& BasicCount() override;
  TextBox& PerTicket() override;
  TextBox& Output() override;
  void ShowInformation(std::string_view text) override;

  FailureReport failures_{this};
  const FormWidgets controls_;
  PoolHistory history_;
  QAction* undoShortcut_ = nullptr;  // Ctrl+Z in the lists, which no menu shows
  QAction* redoShortcut_ = nullptr;  // Ctrl+Shift+Z and Ctrl+Y there
  QString lastDraw_;                 // offered again the next time 对奖… opens
  TicketFiles files_;
  RoundKeeper* keeper_ = nullptr;
  HistoryEntries draws_{this, *this};  // 开奖历史
};

}  // namespace quorvane::ui
