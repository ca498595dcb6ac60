#pragma once

#include <cstdint>
#include <vector>

#include "ui/dialogs/CentredDialog.h"

namespace quorvane::ui {

class Edit;

// Asks for the k numbers of a draw of 1..N (对奖). It closes with 确定 only on a draw it can
// take; otherwise it says why and stays open with the text as typed and the focus in its box.
class DrawDialog : public CentredDialog {
 public:
  // `lastDraw`: what the box holds when it opens, the draw the player gave the time before.
  DrawDialog(QWidget* owner, std::int32_t basicCount, std::int32_t perTicket,
             const QString& lastDraw);

  QString Text() const;
  // The draw taken, ascending; empty unless the dialog was accepted.
  const std::vector<std::int32_t>& Numbers() const { return numbers_; }

  void accept() override;

 private:
  std::int32_t basicCount_;
  std::int32_t perTicket_;
  Edit* box_;
  std::vector<std::int32_t> numbers_;
};

}  // namespace quorvane::ui
