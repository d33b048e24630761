#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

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
    QString path = beside(program);
    if (path.isEmpty()) path = QStandardPaths::findExecutable(toQt(program), {QDir::currentPath()});
    if (path.isEmpty()) path = QStandardPaths::findExecutable(toQt(program));
    return !path.isEmpty() && QProcess::startDetached(path, {});
  }

 private:
  static QString beside(TextView program) {
    return QStandardPaths::findExecutable(toQt(program), {QCoreApplication::applicationDirPath()});
  }
};

}  // namespace

int runDesktop(
    int argc, char** argv,
    const std::function<std::shared_ptr<void>(Desktop&, const Folder&, std::uint64_t)>& begin) {
  // Nothing here uses OpenGL, whose drivers are slow to load and large.
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  QApplication::setDesktopSettingsAware(false);
  const QApplication application(argc, argv);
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
  return QApplication::exec();
}

}  // namespace platform
