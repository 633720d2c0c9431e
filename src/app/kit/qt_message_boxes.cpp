/*
 * Shows a text in a modal box with an OK button; exec() holds the caller until the user closes it.
 */
#include "kit/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace torven {

void QtMessageBoxes::show(const std::string& text, const std::string& title, bool exclamation) {
  QMessageBox box(exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace torven
