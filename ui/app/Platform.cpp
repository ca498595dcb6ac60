#include "ui/app/Platform.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdio>
#else
#include <iconv.h>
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

std::optional<std::string> FromCodePage(UINT page, std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), units);
  return QString::fromStdWString(wide).toStdString();
}

// A standard handle that goes somewhere: a file, a pipe or a console the program was given. A
// window program started from a console may hold a stale value that names nothing; the type
// tells it apart.
bool Given(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// Every Windows has code page 54936 (GB18030); wine 8 has only 936 (GBK, the two-byte part,
// which is what Notepad's "ANSI" writes on a Chinese Windows), so that one stands in there.
std::optional<std::string> DecodeGb18030(std::string_view bytes) {
  constexpr UINT kGb18030 = 54936;
  constexpr UINT kGbk = 936;
  if (bytes.empty()) return std::string();
  if (IsValidCodePage(kGb18030)) return FromCodePage(kGb18030, bytes);
  return FromCodePage(kGbk, bytes);
}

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

std::optional<std::string> DecodeGb18030(std::string_view bytes) {
  const iconv_t converter = iconv_open("UTF-8", "GB18030");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Every GB18030 character takes at most four bytes in either encoding.
  std::string out(bytes.size() * 2 + 4, '\0');
  std::string in(bytes);
  char* from = in.data();
  std::size_t fromLeft = in.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  const std::size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1) || fromLeft != 0) return std::nullopt;
  out.resize(out.size() - toLeft);
  return out;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return {argv + std::min(argc, 1), argv + argc};
}

QString FileNameOfArgument(const std::string& argument) {
  return QFile::decodeName(QByteArray::fromStdString(argument));
}

#endif

}  // namespace quorvane::ui
