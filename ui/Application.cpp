#include "Application.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "FormStyle.h"
#include "MessageBoxes.h"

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
  setApplicationVersion(QStringLiteral("5.88"));
  setStyle(new FormStyle);
  InstallFontSubstitutes();
  InstallQtTranslations(QLocale::system());
  // The icon of every window and of the taskbar button, and the desktop entry they belong to.
  setWindowIcon(QIcon(QStringLiteral(":/icons/org.quorvane.Quorvane.svg")));
  setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
}

QTranslator* InstallQtTranslations(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>(qApp);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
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

QString ConversionMessage(const ConversionError& error) {
  constexpr qsizetype kMostShown = 64;
  const QList<uint> text = QString::fromStdString(error.Text()).toUcs4();
  const auto chars = [&](qsizetype from, qsizetype count) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data() + from), count);
  };
  QString shown = chars(0, text.size());
  if (text.size() > kMostShown) {
    const qsizetype head = kMostShown / 2;
    const qsizetype tail = kMostShown - head - 1;
    shown = chars(0, head) + QStringLiteral("…") + chars(text.size() - tail, tail);
  }
  return QString::fromStdString(ConversionError::MessageFor(shown.toStdString()));
}

QPoint CentredPosition(const QRect& available, const QSize& frame) {
  QRect placed({}, frame);
  placed.moveCenter(available.center());
  return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

namespace {

// Centres its window again whenever the frame around it changes size, until it has done so
// once for a real frame, or gives up after a while on a platform that never tells the frame.
class FrameCentring : public QObject {
 public:
  explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    QTimer::singleShot(kPatienceMs, this, &QObject::deleteLater);
  }

  void Centre() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return;
    frame_ = window_.frameGeometry().size();
    window_.move(CentredPosition(screen->availableGeometry(), frame_));
    if (frame_ != window_.size()) deleteLater();
  }

 protected:
  // Qt learns the frame at no one event (a move for one window, a paint for another), so
  // every event of the window is a chance to see it.
  bool eventFilter(QObject* watched, QEvent* /*event*/) override {
    if (watched == &window_ && window_.frameGeometry().size() != frame_) Centre();
    return false;
  }

 private:
  static constexpr int kPatienceMs = 3000;
  QWidget& window_;
  QSize frame_;
};

}  // namespace

void CentreOnDesktop(QWidget& window) { (new FrameCentring(window))->Centre(); }

}  // namespace quorvane::ui
