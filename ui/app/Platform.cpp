#include "ui/app/Platform.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdio>
#endif

#include <algorithm>

#include "core/program/Version.h"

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

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i)
    arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
  LocalFree(wide);
  return arguments;
}

QString FileNameOfArgument(const std::string& argument) { return QString::fromStdString(argument); }

void ActivateAgain(QWidget& window) {
  SetForegroundWindow(reinterpret_cast<HWND>(window.winId()));
  window.activateWindow();
}

// Wine (8, under an X window manager) gives the focus back to no window once its own file
// dialog has closed, and no request of the program's brings it back; once Qt's dialog closes,
// its owner is active again, as after a message box.
bool PlatformFileDialogs() {
  const HMODULE system = GetModuleHandleW(L"ntdll.dll");
  return system == nullptr || GetProcAddress(system, "wine_get_version") == nullptr;
}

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

void ActivateAgain(QWidget& window) { window.activateWindow(); }

bool PlatformFileDialogs() { return true; }

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QIcon ApplicationIcon() {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kApplicationId)));
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return {argv + std::min(argc, 1), argv + argc};
}

QString FileNameOfArgument(const std::string& argument) {
  return QFile::decodeName(QByteArray::fromStdString(argument));
}

#endif

QFileDialog::Options FileDialogOptions() {
  return PlatformFileDialogs() ? QFileDialog::Options{} : QFileDialog::DontUseNativeDialog;
}

}  // namespace quorvane::ui
