#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "core/program/KeptRound.h"

namespace quorvane::ui {

// Keeps the player's round in a file of the user's application-data folder, so that the next
// start of the program can bring it back. The file is replaced whole (written beside it, then
// renamed over it), so a crash or a kill in the middle of a write leaves the round kept before.
// Two windows open at once each write their own round whole: the one changed last wins.
class RoundKeeper : public QObject {
 public:
  // What the window holds now, read whenever the round is written.
  using Reader = std::function<KeptRound()>;

  // Reads the round kept by an earlier run; a damaged one is renamed aside (never deleted) and
  // none is offered. What the window holds at this moment counts as written: a start that
  // changes nothing keeps the earlier round.
  RoundKeeper(QObject* parent, Reader read);

  // The round kept by an earlier run, read when this keeper started.
  const std::optional<KeptRound>& Earlier() const { return earlier_; }

  // Something changed: the round is written soon, at most kDelayMs after the first change
  // not yet written, however fast the changes come.
  void Changed();

  // Writes a change not yet written at once (the window closes, the session ends).
  void WriteNow();

  // The kept round's file: "round" in the application-data folder.
  static QString FilePath();

  // Keeps rounds in `folder` instead, for a whole test run.
  static void UseFolder(const QString& folder);

  static constexpr int kDelayMs = 500;

  // Writes `bytes` as the file at `path` whole or not at all; false when it could not.
  static bool WriteWhole(const QString& path, const std::string& bytes);

 private:
  void Write();

  Reader read_;
  QTimer timer_;
  std::optional<KeptRound> earlier_;
  std::string written_;
};

}  // namespace quorvane::ui
