/*
 * Writes a one-screen description to a temporary file and names it in the environment, which must
 * happen before the QApplication is made, since Qt reads these variables as it starts.
 */
#include "test_screen.h"

#include <QFile>

namespace torven::test {

TestScreen::TestScreen(int width, int height, int dpi) {
  const QString config = dir_.filePath(QStringLiteral("screen.json"));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(config));
  f.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                         R"("logicalDpi":%3,"logicalBaseDpi":96,"dpr":1}]})")
              .arg(width)
              .arg(height)
              .arg(dpi)
              .toUtf8());
  // Closing flushes the text before anything reads the file.
  f.close();
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

}  // namespace torven::test
