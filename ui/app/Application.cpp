#include "ui/app/Application.h"

#include <QFont>
#include <QIcon>
#include <QTranslator>

#include <memory>

#include "core/program/Version.h"
#include "ui/app/ContextMenuKey.h"
#include "ui/app/FormStyle.h"
#include "ui/app/Platform.h"

namespace quorvane::ui {

namespace {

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

// A menu's font, a Latin sans-serif on most desktops, has no Han characters, and the system's
// fallback for them may well be a brush (Kai) face, which then stands out beside the Latin
// entries and looks nothing like a menu. The menu's own face comes first, then plain Han faces,
// sans-serif ones before the Song (Ming) ones that the window's texts use anyway, so that the
// program's Chinese entries and Qt's own, translated or not, read in one plain face.
void InstallMenuFont() {
  QFont menu = QApplication::font("QMenu");
  QStringList families = menu.families();
  if (families.isEmpty()) families << menu.family();
  families << QStringList{QStringLiteral("Noto Sans CJK SC"),
                          QStringLiteral("Source Han Sans SC"),
                          QStringLiteral("WenQuanYi Micro Hei"),
                          QStringLiteral("WenQuanYi Zen Hei"),
                          QStringLiteral("Microsoft YaHei"),
                          QStringLiteral("SimHei"),
                          QStringLiteral("Noto Serif CJK SC"),
                          QStringLiteral("AR PL UMing CN"),
                          QStringLiteral("SimSun")};
  menu.setFamilies(families);
  QApplication::setFont(menu, "QMenu");
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // The name only: a display name would be appended to every window caption.
  setApplicationName(kApplicationTitle);
  setApplicationVersion(QLatin1String(kVersion));
  setStyle(new FormStyle);
  InstallFontSubstitutes();
  InstallMenuFont();
  InstallQtTranslations(QLocale::system());
  ContextMenuKey::Install(*this);
  // The icon of every window and of the taskbar button, and the desktop entry they belong to.
  setWindowIcon(ApplicationIcon());
  setDesktopFileName(QLatin1String(kApplicationId));
}

QTranslator* InstallQtTranslations(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>(qApp);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QtTranslationsFolder())) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace quorvane::ui
