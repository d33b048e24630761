// The least that a Qt program can be: what the programs' start-up is compared with.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QLabel window("Logiciels Tassein");
  window.setGeometry(window.screen()->geometry());
  window.showFullScreen();
  return QApplication::exec();
}
