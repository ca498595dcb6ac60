#include "ui/window/RoundKeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include "ui/app/FileErrorText.h"

namespace quorvane::ui {

namespace {

QString& Folder() {
  static QString folder;
  return folder;
}

constexpr const char* kEarlier = ".earlier-";
constexpr const char* kDamaged = ".damaged-";

// Rounds set aside are named by the time they were written, which sorts as their names do.
QString Stamp(const QDateTime& time) {
  return time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

QString FreeName(const QString& path, const char* kind, const QDateTime& time) {
  const QString stamp = Stamp(time);
  QString aside = path + QLatin1String(kind) + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = path + QLatin1String(kind) + QStringLiteral("%1-%2").arg(stamp).arg(n);
  return aside;
}

// The files `path` set aside as `kind`, newest first.
QStringList SetAside(const QString& path, const char* kind) {
  const QFileInfo file(path);
  QStringList names = file.dir().entryList({file.fileName() + QLatin1String(kind) + '*'},
                                           QDir::Files, QDir::Name | QDir::Reversed);
  for (QString& name : names)
    name = file.dir().filePath(name);
  return names;
}

// Only the newest `keep` of what was set aside as `kind` stay.
void Prune(const QString& path, const char* kind, int keep) {
  const QStringList names = SetAside(path, kind);
  for (qsizetype i = keep; i < names.size(); ++i)
    QFile::remove(names[i]);
}

std::optional<KeptRound> ReadRound(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ReadKeptRound(file.readAll().toStdString());
}

// Where a failed write is noted, for the next start: not beside the round, since that folder is
// what could not be written.
QString UnkeptMark() {
  if (!Folder().isEmpty()) return QDir::cleanPath(Folder()) + QStringLiteral(".unkept");
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("round-unkept"));
}

}  // namespace

RoundKeeper::RoundKeeper(QObject* parent, Reader read) : QObject(parent), read_(std::move(read)) {
  const QString path = FilePath();
  const QFileInfo last(path);
  // A write that failed after the last round was kept makes that round an older one.
  const QFileInfo mark(UnkeptMark());
  const bool lastIsLast =
      !mark.exists() || !last.exists() || mark.lastModified() <= last.lastModified();
  if (last.exists()) {
    if (auto round = ReadRound(path)) {
      if (lastIsLast) {
        earlier_ = std::move(round);
      } else {
        older_.push_back({last.lastModified(), std::move(*round), path});
      }
    } else if (QFile::rename(path, FreeName(path, kDamaged, QDateTime::currentDateTime()))) {
      damaged_ = true;
      Prune(path, kDamaged, kKeptDamaged);
    }
  }
  for (const QString& name : SetAside(path, kEarlier)) {
    if (auto round = ReadRound(name))
      older_.push_back({QFileInfo(name).lastModified(), std::move(*round), name});
  }

  written_ = WriteKeptRound(read_());
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMs);
  connect(&timer_, &QTimer::timeout, this, &RoundKeeper::Write);
  // Whatever way the program ends short of a crash, the last change is written first.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &RoundKeeper::WriteNow);
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &RoundKeeper::WriteNow);
}

void RoundKeeper::DiscardOlder() {
  // Only rounds set aside go; the plain file is the round being kept (this window's or the
  // other's), whatever it held at the start.
  for (const Offered& offered : older_) {
    if (offered.file != FilePath()) QFile::remove(offered.file);
  }
  older_.clear();
}

void RoundKeeper::Changed() {
  if (!timer_.isActive()) timer_.start();
}

void RoundKeeper::WriteNow() {
  if (!timer_.isActive() && !unkept_) return;
  timer_.stop();
  Write();
}

void RoundKeeper::Write() {
  QElapsedTimer took;
  took.start();
  const auto spaceOut = qScopeGuard([&] {
    timer_.setInterval(
        static_cast<int>(std::clamp<qint64>(10 * took.elapsed(), kDelayMs, kLongestDelayMs)));
  });
  std::string bytes = WriteKeptRound(read_());
  if (bytes == written_) return;
  const QString path = FilePath();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    Failed(FileErrorText(QFileDevice::OpenError, errno));
    return;
  }
  SetAsideWhatOthersWrote(path);
  // A write that fails (a full disk, another window renaming at that moment) is tried again
  // with the next change; the round kept before stays whole meanwhile.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size()) &&
      file.commit()) {
    written_ = std::move(bytes);
    const QFileInfo kept(path);
    ownFile_ = {kept.size(), kept.lastModified()};
    if (unkept_) QFile::remove(UnkeptMark());
    unkept_ = false;
    return;
  }
  Failed(FileErrorText(file.error(), errno));
}

void RoundKeeper::SetAsideWhatOthersWrote(const QString& path) {
  const QFileInfo there(path);
  if (!there.exists()) return;
  if (ownFile_ && ownFile_->first == there.size() && ownFile_->second == there.lastModified())
    return;
  if (QFile::rename(path, FreeName(path, kEarlier, there.lastModified())))
    Prune(path, kEarlier, kKeptEarlier);
}

void RoundKeeper::Failed(const QString& why) {
  why_ = why;
  if (!unkept_) {
    const QString mark = UnkeptMark();
    QDir().mkpath(QFileInfo(mark).absolutePath());
    QFile file(mark);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write("unkept\n");
  }
  unkept_ = true;
  if (!told_ && tell_) {
    told_ = true;
    tell_();
  }
}

bool RoundKeeper::WriteWhole(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size()) &&
         file.commit();
}

QString RoundKeeper::FilePath() {
  const QString folder = Folder().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : Folder();
  return QDir(folder).filePath(QStringLiteral("round"));
}

void RoundKeeper::UseFolder(const QString& folder) { Folder() = folder; }

}  // namespace quorvane::ui
