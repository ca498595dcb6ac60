#pragma once

#include <QFileDialog>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program/CommandLine.h"

namespace quorvane::ui {

// What differs between the desktops the program is built for, kept here and nowhere else.

// The folder of Qt's translations of its own texts (menus, the boxes' OK): Qt's installed folder
// on Linux; built into the program on Windows, which ships one program file and nothing beside it.
QString QtTranslationsFolder();

// The program's icon for its windows and the taskbar: the SVG drawing on Linux; on Windows, where
// Qt is built without its SVG module, PNGs drawn from that SVG when the program is built.
QIcon ApplicationIcon();

// The arguments after the program's name as the command line holds them: as they come on
// Linux, where a file's name is bytes; in UTF-8 on Windows, from the wide command line, since
// `argv` there holds only what the ANSI code page can spell.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The name of a file given on the command line (as ProgramArguments has it), for Qt.
QString FileNameOfArgument(const std::string& argument);

// Makes `window` the active window again once a dialog it owned has closed, so that it takes
// keys at once.
void ActivateAgain(QWidget& window);

// Whether the file dialogs are the desktop's own (Windows', a portal's) where it has them, or
// always Qt's: under wine, whose own dialog leaves no window active once it has closed.
bool PlatformFileDialogs();

// The options a file dialog is opened with, as PlatformFileDialogs says.
QFileDialog::Options FileDialogOptions();

// The desktop whose help --help prints.
Desktop ThisDesktop();

// Lets the answers to --help and --version, and a refusal, reach the terminal they were asked
// in. A Windows window program has no console of its own, so there it joins the console of the
// program that started it (cmd.exe, PowerShell) unless its output is redirected already; nothing
// to do on Linux.
void ReachTheCallersConsole();

}  // namespace quorvane::ui
