#pragma once

#include <QApplication>
#include <QString>

class QTranslator;

namespace quorvane::ui {

// The application title: the taskbar's name for the program and the caption of every box.
inline const QString kApplicationTitle = QStringLiteral("Quorvane");

// The application object. Sets the title, the widget style, the font substitutes that the
// window's fonts rely on and Qt's translations, so it must exist before any window is built.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

// Installs Qt's translation of its own texts (the context menus' entries, the boxes' OK) for the
// language of `locale`, and returns it; null when Qt has none for it (English, the C locale).
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace quorvane::ui
