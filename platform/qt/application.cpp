#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

#include "platform/qt/window.h"
#include "platform/ui/desktop.h"

namespace platform {
namespace {

class RealMachine : public Machine {
 public:
  Duration now() const override {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
  }

  void beep() override { QApplication::beep(); }
  bool mayUsePrinter() const override { return true; }
  bool isInstalled(TextView program) const override { return !beside(program).isEmpty(); }

  bool start(TextView program) override {
    QString path = QStandardPaths::findExecutable(toQt(program), {QDir::currentPath()});
    if (path.isEmpty()) path = beside(program);
    if (path.isEmpty()) path = QStandardPaths::findExecutable(toQt(program));
    handedOver_ = !path.isEmpty() && QProcess::startDetached(path, {});
    return handedOver_;
  }

  bool handedOver() const { return handedOver_; }

 private:
  static QString beside(TextView program) {
    return QStandardPaths::findExecutable(toQt(program), {QCoreApplication::applicationDirPath()});
  }

  bool handedOver_ = false;
};

// X repeats a held key as a release and a press at the same instant. Qt misses the repeat whenever
// it reads the release before the press has come, which on a busy machine is often.
class RepeatMarker : public QObject {
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool released = event->type() == QEvent::KeyRelease;
    if (!watched->isWindowType() || (!released && event->type() != QEvent::KeyPress)) return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (released) {
      releasedKey_ = key.key();
      releasedAt_ = key.timestamp();
    }
    const bool atOnce = key.key() == releasedKey_ && key.timestamp() - releasedAt_ <= kInstant;
    if (released || key.isAutoRepeat() || !atOnce) return false;
    QKeyEvent repeat(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), true);
    QCoreApplication::sendEvent(watched, &repeat);
    return true;
  }

  static constexpr quint64 kInstant = 2;  ///< In milliseconds.
  int releasedKey_ = 0;
  quint64 releasedAt_ = 0;
};

// Between two programs the desktop would show, and take the second half of a double click.
void stayUntilCovered() {
  constexpr Duration kLongestStay(1000);
  QEventLoop loop;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, &QEventLoop::quit);
  QTimer::singleShot(kLongestStay, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

void prepareToolkit() {
  // Nothing here uses OpenGL, whose drivers are slow to load and large.
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  // Qt fills the outline of every letter larger than 64 pixels at every paint: at 3840 x 2160,
  // that is any text from 11 points up. Kept as bitmaps instead, the few large letters that the
  // screens show cost little memory.
  if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")) {
    qputenv("QT_MAX_CACHED_GLYPH_SIZE", "640");
  }
}

int runDesktop(
    int argc, char** argv,
    const std::function<std::shared_ptr<void>(Desktop&, const Folder&, std::uint64_t)>& begin) {
  prepareToolkit();
  QApplication::setDesktopSettingsAware(false);
  QApplication application(argc, argv);
  RepeatMarker repeatMarker;
  application.installEventFilter(&repeatMarker);
  QApplication::setApplicationName("Logiciels Tassein");
  QGuiApplication::setDesktopFileName("tassein");
  installStyle();

  RealMachine machine;
  std::shared_ptr<void> program;
  Desktop desktop(machine);
  const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  program = begin(desktop, Folder(QDir::currentPath().toStdString()), seed);
  desktop.settle();
  if (desktop.ended()) return 0;
  desktop.window().showFullScreen();
  desktop.window().activateWindow();
  const int status = QApplication::exec();
  if (machine.handedOver()) stayUntilCovered();
  return status;
}

}  // namespace platform
