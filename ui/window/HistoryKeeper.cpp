/*
 * Maps a game's shape to two files, one for draws and one for bets, in the folder that holds the
 * kept round. Reads go through ReadFile, which hands the bytes to a parser and moves the file
 * aside if the parser rejects them; writes go through WriteFile. Nothing is cached, so each call
 * works on the file as it is then.
 */
#include "ui/window/HistoryKeeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/window/RoundKeeper.h"

namespace quorvane::ui {

namespace {

// The stamp counts whole seconds, so a second damaged copy within the same second gets "-2" after
// it, the next "-3". QFile::rename doesn't overwrite, hence the search for a free name.
void SetAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = path + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  QFile::rename(path, aside);
}

// What `read` makes of the file at `path`; nothing for no file, and a damaged one set aside.
template <typename Read>
auto ReadFile(const QString& path, Read read) -> decltype(read(std::string_view())) {
  QFile file(path);
  // A file that can't be opened reads as nothing but is not set aside, since its content was never
  // judged.
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // Closed before SetAside may rename it; Windows can refuse to rename an open file.
  file.close();
  auto kept = read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!kept) SetAside(path);
  return kept;
}

bool WriteFile(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  return RoundKeeper::WriteWhole(path, bytes);
}

// Worked out from RoundKeeper's path on each call, so UseFolder moves these files along with the
// round.
QString KeptPath(const char* prefix, const DrawShape& shape) {
  return QFileInfo(RoundKeeper::FilePath())
      .dir()
      .filePath(QString::fromLatin1(prefix) + QString::fromStdString(shape.key));
}

}  // namespace

std::vector<Draw> HistoryKeeper::Kept(const DrawShape& shape) {
  return ReadFile(FilePath(shape),
                  [&](std::string_view bytes) { return ReadKeptHistory(bytes, shape); })
      .value_or(std::vector<Draw>{});
}

bool HistoryKeeper::Keep(const DrawShape& shape, const std::vector<Draw>& history) {
  return WriteFile(FilePath(shape), WriteKeptHistory(history, shape));
}

QString HistoryKeeper::FilePath(const DrawShape& shape) { return KeptPath("history-", shape); }

std::vector<KeptBet> HistoryKeeper::KeptBets(const DrawShape& shape) {
  return ReadFile(BetsPath(shape), [&](std::string_view bytes) { return ReadBets(bytes, shape); })
      .value_or(std::vector<KeptBet>{});
}

bool HistoryKeeper::KeepBets(const DrawShape& shape, const std::vector<KeptBet>& bets) {
  return WriteFile(BetsPath(shape), WriteBets(bets, shape));
}

QString HistoryKeeper::BetsPath(const DrawShape& shape) { return KeptPath("bets-", shape); }

}  // namespace quorvane::ui
