// The port dialog: choose COM1..COM8 and identify the radio again on the chosen port.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "kit/app_context.h"

namespace torven {

class Form_setup final : public QWidget {
  Q_OBJECT

 public:
  explicit Form_setup(AppContext& ctx, QWidget* parent = nullptr);

  void Form_Load();
  void Command_ok_Click();
  void Command1_Click();

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 8> Option{};  // Option1..Option8
  QPushButton* Command_ok = nullptr;
  QPushButton* Command1 = nullptr;

 private:
  void unload();

  AppContext& ctx_;
  MainLink* main_;
};

}  // namespace torven
