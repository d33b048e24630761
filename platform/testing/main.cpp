#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/window.h"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("TASSEIN_ON_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::prepareToolkit();
  qputenv("LC_ALL", "C.UTF-8");
  // Without a display, Qt warns of each window call that it has no use for.
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QApplication application(argc, argv);
  platform::installStyle();
  return RUN_ALL_TESTS();
}
