#include "ui/window/HistoryKeeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ui/window/RoundKeeper.h"

namespace quorvane::ui {

namespace {

void SetAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = path + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  QFile::rename(path, aside);
}

}  // namespace

std::vector<Draw> HistoryKeeper::Kept(const DrawShape& shape) {
  const QString path = FilePath(shape);
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  file.close();
  auto history = ReadKeptHistory(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), shape);
  if (!history) {
    SetAside(path);
    return {};
  }
  return std::move(*history);
}

bool HistoryKeeper::Keep(const DrawShape& shape, const std::vector<Draw>& history) {
  const QString path = FilePath(shape);
  QDir().mkpath(QFileInfo(path).absolutePath());
  return RoundKeeper::WriteWhole(path, WriteKeptHistory(history, shape));
}

QString HistoryKeeper::FilePath(const DrawShape& shape) {
  return QFileInfo(RoundKeeper::FilePath())
      .dir()
      .filePath(QStringLiteral("history-") + QString::fromStdString(shape.key));
}

}  // namespace quorvane::ui
