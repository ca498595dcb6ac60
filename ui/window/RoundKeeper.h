#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/program/KeptRound.h"

namespace quorvane::ui {

// Keeps the player's round in a file of the user's application-data folder, so that the next
// start of the program can bring it back. The file is replaced whole (written beside it, then
// renamed over it), so a crash or a kill in the middle of a write leaves the round kept before.
//
// A round this keeper did not write itself (the last session's, another window's) is never
// written over: it is renamed aside first ("round.earlier-<time>", the newest few kept), so the
// round a start offers stays there until newer ones push it out, and of two windows open at once
// each one's round is kept, the one changed last under the plain name.
class RoundKeeper : public QObject {
 public:
  // What the window holds now, read whenever the round is written.
  using Reader = std::function<KeptRound()>;

  struct Offered {
    QDateTime time;  // when it was written
    KeptRound round;
    QString file;  // where it was read from
  };

  // Reads the rounds kept by earlier runs; a damaged last round is renamed aside (never deleted)
  // and none is offered in its place. What the window holds at this moment counts as written: a
  // start that changes nothing keeps the earlier rounds as they were.
  RoundKeeper(QObject* parent, Reader read);

  // The round kept last by an earlier run, read when this keeper started; nothing when there is
  // none, or when a write failed after it (it is then not the last round, only an older one).
  const std::optional<KeptRound>& Earlier() const { return earlier_; }

  // Every round read at the start that Earlier() is not, newest first, each with its time.
  const std::vector<Offered>& Older() const { return older_; }

  // The player has no more use for the older rounds: their files go, and none is offered.
  void DiscardOlder();

  // The last round kept was found damaged at the start (and set aside).
  bool FoundDamaged() const { return damaged_; }

  // The round as it stands now is not kept: the last write failed. `why` says why.
  bool Unkept() const { return unkept_; }
  const QString& Why() const { return why_; }

  // Called once, at the first write that fails.
  void OnFirstFailure(std::function<void()> tell) { tell_ = std::move(tell); }

  // Something changed: the round is written soon, at most kDelayMs after the first change
  // not yet written, however fast the changes come. A round whose writing takes long (a large
  // output area) waits ten times as long as its last write took, up to kLongestDelayMs, so that
  // the window is not held up most of the time while the player types.
  void Changed();

  // Writes a change not yet written, or not kept by the last write, at once (the window
  // closes, the session ends).
  void WriteNow();

  // The kept round's file: "round" in the application-data folder.
  static QString FilePath();

  // Keeps rounds in `folder` instead, for a whole test run.
  static void UseFolder(const QString& folder);

  static constexpr int kDelayMs = 500;
  static constexpr int kLongestDelayMs = 5000;
  static constexpr int kKeptEarlier = 5;  // rounds set aside, besides the last one
  static constexpr int kKeptDamaged = 3;  // damaged rounds set aside

  // Writes `bytes` as the file at `path` whole or not at all; false when it could not.
  static bool WriteWhole(const QString& path, const std::string& bytes);

 private:
  void Write();
  void SetAsideWhatOthersWrote(const QString& path);
  void Failed(const QString& why);

  Reader read_;
  QTimer timer_;
  std::optional<KeptRound> earlier_;
  std::vector<Offered> older_;
  bool damaged_ = false;
  std::string written_;
  std::optional<std::pair<qint64, QDateTime>> ownFile_;  // size and time of this keeper's write
  bool unkept_ = false;
  bool told_ = false;
  QString why_;
  std::function<void()> tell_;
};

}  // namespace quorvane::ui
