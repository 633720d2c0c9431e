// A window test on a screen of a size the test chooses: the offscreen platform with one
// screen, so the window's fit to a small screen is tested as the user's would see it.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace torven::test {

// Points the offscreen platform at one screen of `width` x `height` pixels and `dpi`
// logical dots per inch, Qt's own high-dpi scaling off, before the application is made.
class TestScreen {
 public:
  TestScreen(int width, int height, int dpi = 96);

 private:
  QTemporaryDir dir_;  // the file naming the screen; the platform reads it at start-up
};

// Runs the QtTest object `T` on such a screen.
template <typename T>
int exec_on_screen(int argc, char** argv, int width, int height, int dpi = 96) {
  const TestScreen screen(width, height, dpi);
  QApplication app(argc, argv);
  T test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace torven::test
