#pragma once

#include <cstdint>
#include <vector>

#include "core/games/Game.h"
#include "core/tickets/GameDraw.h"
#include "ui/dialogs/CentredDialog.h"

namespace quorvane::ui {

class Edit;

// Asks for the draw (对奖): k numbers of 1..N, or a named game's draw with its second zone or
// 特别号. It closes with 确定 only on a draw it can take; otherwise it says why and stays open
// with the text as typed and the focus in its box.
class DrawDialog : public CentredDialog {
 public:
  // `lastDraw`: what the box holds when it opens, the draw the player gave the time before.
  DrawDialog(QWidget* owner, const Game& game, std::int32_t basicCount, std::int32_t perTicket,
             const QString& lastDraw);

  QString Text() const;
  // The draw taken, each zone ascending; empty unless the dialog was accepted.
  const GameDraw& Draw() const { return draw_; }
  const std::vector<std::int32_t>& Numbers() const { return draw_.front; }

  void accept() override;

 private:
  const Game& game_;
  std::int32_t basicCount_;
  std::int32_t perTicket_;
  Edit* box_;
  GameDraw draw_;
};

}  // namespace quorvane::ui
