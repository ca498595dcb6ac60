#include "ui/window/RoundKeeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorvane::ui {

namespace {

QString& Folder() {
  static QString folder;
  return folder;
}

// A damaged round goes aside under a name of its own, so that it can still be looked at.
void SetAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = path + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  QFile::rename(path, aside);
}

std::optional<KeptRound> ReadEarlier(const QString& path) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  file.close();
  auto round = ReadKeptRound(bytes.toStdString());
  if (!round) SetAside(path);
  return round;
}

}  // namespace

RoundKeeper::RoundKeeper(QObject* parent, Reader read)
    : QObject(parent), read_(std::move(read)), earlier_(ReadEarlier(FilePath())) {
  written_ = WriteKeptRound(read_());
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMs);
  connect(&timer_, &QTimer::timeout, this, &RoundKeeper::Write);
  // Whatever way the program ends short of a crash, the last change is written first.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &RoundKeeper::WriteNow);
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &RoundKeeper::WriteNow);
}

void RoundKeeper::Changed() {
  if (!timer_.isActive()) timer_.start();
}

void RoundKeeper::WriteNow() {
  if (!timer_.isActive()) return;
  timer_.stop();
  Write();
}

void RoundKeeper::Write() {
  std::string bytes = WriteKeptRound(read_());
  if (bytes == written_) return;
  const QString path = FilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  // A write that fails (a full disk, another window renaming at that moment) is tried again
  // with the next change; the round kept before stays whole meanwhile.
  if (WriteWhole(path, bytes)) written_ = std::move(bytes);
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
