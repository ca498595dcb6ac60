#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "core/games/Game.h"
#include "core/tickets/BackZone.h"

class QComboBox;

namespace quorvane::ui {

class Edit;

// How back-zone numbers are given to tickets: at random, in turn from the numbers typed, or in
// every combination of them; where `offerNone` is set, first of all not at all.
class BackZoneBox : public QWidget {
 public:
  BackZoneBox(const Game& game, bool offerNone, std::function<void()> changed);

  // The way chosen with the numbers typed, or nothing for "不配后区号码"; a refusal when the
  // numbers typed cannot be taken for the way chosen.
  struct Reading {
    std::optional<BackZoneChoice> choice;
    std::string refusal;
  };
  Reading Read() const;

  void FocusNumbers();

 private:
  void WayChanged();

  const Game& game_;
  const bool offerNone_;
  QComboBox* way_;
  Edit* numbers_;
  std::function<void()> changed_;
};

}  // namespace quorvane::ui
