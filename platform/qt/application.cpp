#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWindow>
#include <csignal>
#include <optional>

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

  // An X server stamps events with the milliseconds of the same monotonic clock, cut to 32 bits.
  // A server with a clock of its own is told by a time stamp that is far off; its offset is then
  // the smallest seen, that of the event handled soonest after it happened.
  Duration whenInput(std::uint64_t stamp) const override {
    const Duration now = this->now();
    const auto age = static_cast<std::int32_t>(static_cast<std::uint32_t>(now.count()) -
                                               static_cast<std::uint32_t>(stamp));
    if (age >= 0 && Duration(age) < kPlausibleDelay) return now - Duration(age);
    const Duration offset = now - Duration(stamp);
    if (!offset_ || offset < *offset_) offset_ = offset;
    return Duration(stamp) + *offset_;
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

  static constexpr Duration kPlausibleDelay{60'000};
  bool handedOver_ = false;
  mutable std::optional<Duration> offset_;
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

// The end of the session, or a signal to stop, ends the program with a last save. A signal only
// writes to a pipe, which the event loop reads.
class Stopper : public QObject {
 public:
  explicit Stopper(Desktop& desktop) : desktop_(desktop) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe_) != 0) return;
    writer_ = pipe_[0];
    notifier_.emplace(pipe_[1], QSocketNotifier::Read);
    connect(&*notifier_, &QSocketNotifier::activated, this, [this] {
      char signal;
      if (::read(pipe_[1], &signal, 1) == 1) stop();
    });
    struct sigaction action {};
    action.sa_handler = [](int) {
      const char signal = 1;
      [[maybe_unused]] const auto written = ::write(writer_, &signal, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { stop(); });
  }

 private:
  void stop() {
    desktop_.end();
    QCoreApplication::exit();
  }

  Desktop& desktop_;
  int pipe_[2] = {-1, -1};
  std::optional<QSocketNotifier> notifier_;
  static inline int writer_ = -1;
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
  const Stopper stopper(desktop);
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
