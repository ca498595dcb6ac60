#include "Platform.h"

#include <QDir>
#include <QLibraryInfo>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#endif

#include "Version.h"

namespace quorvane::ui {

#ifdef Q_OS_WIN

QString QtTranslationsFolder() { return QStringLiteral(":/translations"); }

QIcon ApplicationIcon() {
  QIcon icon;
  const QDir drawings(QStringLiteral(":/icons"));
  for (const QString& name : drawings.entryList({QStringLiteral("*.png")})) {
    icon.addFile(drawings.filePath(name));
  }
  return icon;
}

Desktop ThisDesktop() { return Desktop::Windows; }

namespace {

// A standard handle that goes somewhere: a file, a pipe or a console the program was given. A
// window program started from a console may hold a stale value that names nothing; the type
// tells it apart.
bool Given(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ReachTheCallersConsole() {
  const bool output = Given(STD_OUTPUT_HANDLE);
  const bool error = Given(STD_ERROR_HANDLE);
  if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // The C library's streams were set up at start-up, without a console; they are opened again on
  // the console joined, each only where nothing was given (`quorvane --help > help.txt` stays).
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!error) std::freopen("CONOUT$", "w", stderr);
}

#else

Desktop ThisDesktop() { return Desktop::Linux; }

void ReachTheCallersConsole() {}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QIcon ApplicationIcon() {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kApplicationId)));
}

#endif

}  // namespace quorvane::ui
