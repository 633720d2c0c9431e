// Headless models of the controls an editor's form shows: check boxes, pick lists, text
// boxes and option buttons, raising the click and change events the toolkit raises when
// code sets them, so a form's rules run the same headless as under a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torven {

struct CheckBox {
  std::string name;
  int16_t Value = 0;
  bool Enabled = true;
  std::function<void()> Click;
  // From code or a user's click: a change of Value raises Click.
  void set(int16_t value);
};

struct PickList {
  std::string name;
  std::vector<std::string> items;
  int ListIndex = -1;
  bool Enabled = true;
  std::string Text;  // the edit field
  std::function<void()> Click;
  std::function<void()> Change;
  std::function<void()> GotFocus;   // the user entered the box
  std::function<void()> LostFocus;  // the user left the box
  void clear();
  // Selects item i (clamped to the list) and raises Click, also when i was selected.
  void select(int i);
  // The user typed into the edit field: no item is selected any more; Change follows.
  void edit(std::string typed);
  // The user entered the box: raises GotFocus.
  void focus();
  int count() const { return static_cast<int>(items.size()); }
};

struct TextBox {
  std::string name;
  std::string Text;
  std::function<void()> Change;
  std::function<void()> LostFocus;
  // From code or the user's typing: raises Change.
  void set(std::string text);
};

struct OptionButton {
  std::string name;
  bool Value = false;
};

}  // namespace torven
