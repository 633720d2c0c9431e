// The comparison window for the start-up benchmark: a Qt 6 main window with an MDI area
// holding a 200-row table, reporting its first paint like the program does.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>

#include "shell/startup_probe.h"

int main(int argc, char** argv) {
  torven::ProbedApplication app(argc, argv);
  QMainWindow w;
  auto* mdi = new QMdiArea(&w);
  w.setCentralWidget(mdi);
  auto* table = new QTableWidget(200, 10);
  for (int r = 0; r < 200; ++r) {
    for (int c = 0; c < 10; ++c) {
      table->setItem(r, c, new QTableWidgetItem(QString::number(r * 10 + c)));
    }
  }
  mdi->addSubWindow(table)->resize(800, 500);
  w.statusBar()->showMessage(QStringLiteral("ready"));
  app.watch(&w);
  w.setGeometry(w.screen()->availableGeometry());  // full screen, as the program
  w.show();
  return app.exec();
}
