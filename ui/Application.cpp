#include "Application.h"

#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include "MessageBoxes.h"
#include "Version.h"

namespace quorvane::ui {

namespace {

bool failurePending = false;

// The window asks for its fonts by their Chinese names; where those are missing (on Linux, say)
// these stand in, so that the texts keep a Song (Ming) face and the large characters a brush one.
void InstallFontSubstitutes() {
  QFont::insertSubstitutions(
      QStringLiteral("宋体"),
      {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
       QStringLiteral("AR PL UMing TW"), QStringLiteral("Noto Serif CJK SC"),
       QStringLiteral("Noto Sans CJK SC")});
  QFont::insertSubstitutions(QStringLiteral("华文行楷"),
                             {QStringLiteral("STXingkai"), QStringLiteral("AR PL UKai CN"),
                              QStringLiteral("AR PL UKai TW"), QStringLiteral("KaiTi")});
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // The name only: a display name would be appended to every window caption.
  setApplicationName(kApplicationTitle);
  setApplicationVersion(QLatin1String(kVersion));
  // One look on every desktop, so the fixed pixel layout fits the same everywhere.
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  InstallFontSubstitutes();
  // The icon of every window and of the taskbar button, and the desktop entry they belong to.
  setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kApplicationId))));
  setDesktopFileName(QLatin1String(kApplicationId));
}

void ReportFailure(const QString& message) {
  if (failurePending) return;
  failurePending = true;
  QTimer::singleShot(0, qApp, [message] {
    failurePending = false;
    ShowErrorBox(message + QLatin1Char('.'));
  });
}

bool FailurePending() { return failurePending; }

void CentreOnDesktop(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace quorvane::ui
