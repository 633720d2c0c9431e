/*
 * Checks the table of file dialog kinds and the rules for the names typed into them. A typed name
 * goes through check_file_name, which trims it, looks for forbidden characters and then compares
 * the extension with that of the kind. The result carries a name only when the outcome is
 * Accepted; otherwise check_message turns the outcome into a text in the current language. An
 * accepted name is then put behind its folder by join_folder, whose separator depends on the
 * platform.
 */
#include "dialogs/file_dialog_kinds.h"

#include <gtest/gtest.h>

#include <set>

namespace torven {
namespace {

using K = FileDialogKind;
using enum NameCheck;

TEST(FileDialogKinds, EachKindHasItsOwnRowAndStartsWithARefusedName) {
  // A set drops duplicates, so the size comparison after the loop fails if two kinds share a name.
  std::set<std::string> names;
  for (const K kind : kAllFileDialogKinds) {
    const auto& info = file_dialog_info(kind);
    // Guards against a row standing in the wrong place in the table.
    EXPECT_EQ(info.kind, kind) << info.name;
    names.insert(info.name);
    // The initial text contains a "*", so pressing OK without editing it is refused.
    EXPECT_EQ(check_file_name(kind, initial_name_text(kind)).outcome, InvalidName) << info.name;
    // An empty or blank text has no forbidden character, so it gets as far as the extension check
    // and fails there.
    EXPECT_EQ(check_file_name(kind, "").outcome, WrongExtension) << info.name;
    EXPECT_EQ(check_file_name(kind, "   ").outcome, WrongExtension) << info.name;
  }
  EXPECT_EQ(names.size(), kAllFileDialogKinds.size());
  EXPECT_EQ(initial_name_text(K::Form_save_chann), "*.chann");
}

// Extensions match in all lower or all upper case only, so "data.MENU" passes and "data.Menu" does
// not.
TEST(FileDialogKinds, CheckFileName) {
  struct Case {
    K kind;
    std::string text;
    NameCheck outcome;
    std::string name;  // when accepted
  };
  // The text with a NUL is built with its length, 7 = "a" + NUL + ".menu"; without it the string
  // would end after "a" and the row would test something else.
  const Case cases[] = {
      {K::Form_open_menu, "*.menu", InvalidName, ""},
      {K::Form_open_menu, "", WrongExtension, ""},
      {K::Form_open_menu, "data.menu", Accepted, "data.menu"},
      {K::Form_save_menu, "data.MENU", Accepted, "data.MENU"},
      {K::Form_open_menu, "data.Menu", WrongExtension, ""},
      {K::Form_save_menu, "data.menux", WrongExtension, ""},
      {K::Form_open_menu, ".menu", Accepted, ".menu"},
      {K::Form_open_menu, "menu", WrongExtension, ""},  // shorter than the extension
      {K::Form_open_sig, "a.sig", Accepted, "a.sig"},
      {K::Form_save_sig, "a.SIG", Accepted, "a.SIG"},
      {K::Form_open_menu, "a.sig", WrongExtension, ""},
      {K::Form_save_chann, "a.sig", WrongExtension, ""},
      {K::Form_open_adj, "a.sig", WrongExtension, ""},
      {K::Form_open_chann, "ab.chann", Accepted, "ab.chann"},
      {K::Form_save_adj, "ab.ADJ", Accepted, "ab.ADJ"},
      {K::Form_open_menu, "my data.menu", Accepted, "my data.menu"},
      {K::Form_save_chann, "  my data.chann  ", Accepted, "my data.chann"},
      {K::Form_open_chann, "каналы.chann", Accepted, "каналы.chann"},
      {K::Form_open_chann, "a\\b.chann", InvalidName, ""},
      {K::Form_save_chann, "a/b.chann", InvalidName, ""},
      {K::Form_open_chann, "../b.chann", InvalidName, ""},
      {K::Form_open_adj, "x$.adj", InvalidName, ""},
      {K::Form_save_adj, "#1.adj", InvalidName, ""},
      {K::Form_save_menu, "a*", InvalidName, ""},  // the invalid character is found first
      {K::Form_save_menu, std::string("a\0.menu", 7), InvalidName, ""},
      {K::Form_save_menu, "a\t.menu", InvalidName, ""},
#ifdef _WIN32
      {K::Form_save_menu, "C:a.menu", InvalidName, ""},
#endif
  };
  // For "  my data.chann  " the outer blanks go and the inner one stays. "a*" breaks both rules
  // but reports InvalidName, since the characters are checked first.
  for (const auto& c : cases) {
    const auto result = check_file_name(c.kind, c.text);
    EXPECT_EQ(result.outcome, c.outcome) << file_dialog_info(c.kind).name << " '" << c.text << "'";
    EXPECT_EQ(result.name, c.name) << file_dialog_info(c.kind).name << " '" << c.text << "'";
  }
}

// The language is passed at each call: 0 gives Russian, -1 Chinese.
TEST(FileDialogKinds, MessagesFollowTheLanguageAtTheTimeShown) {
  EXPECT_EQ(check_message(K::Form_open_menu, InvalidName, 0), "Отсутствует имя файла параметров ");
  EXPECT_EQ(check_message(K::Form_open_menu, WrongExtension, -1), "无效的系统参数文件后缀名！");
  // The two kinds share this text, so it is compared between them instead of being spelled out.
  EXPECT_EQ(check_message(K::Form_open_adj, InvalidName, -1),
            check_message(K::Form_open_chann, InvalidName, -1));
  EXPECT_EQ(label_name_text(K::Form_save_sig).pick(0), "Сохр.Файл:");
  EXPECT_EQ(label_name_text(K::Form_open_sig).pick(-1), "打开文件名：");
}

TEST(FileDialogKinds, JoinFolder) {
  struct Case {
    std::string folder, name, joined;
  };
  // An empty folder leaves the name alone, without a leading separator that would point at the
  // root.
  const Case cases[] = {
      {"", "a.sig", "a.sig"},
#ifdef _WIN32
      // Windows joins with "\" and takes either separator as the folder's end.
      {"D:\\radio", "ch1.chann", "D:\\radio\\ch1.chann"},
      {"D:\\", "ch1.chann", "D:\\ch1.chann"},
      {"D:/radio/", "ch1.chann", "D:/radio/ch1.chann"},
      {"/", "my data.menu", "/my data.menu"},
#else
      // POSIX joins with "/"; a "\" is part of a name there.
      {"/home/u/radio", "ch1.chann", "/home/u/radio/ch1.chann"},
      {"/home/u/radio/", "ch1.chann", "/home/u/radio/ch1.chann"},
      {"/", "my data.menu", "/my data.menu"},
      {"/home/u/a\\", "ch1.chann", "/home/u/a\\/ch1.chann"},
#endif
  };
  // A separator is added only if the folder does not end in one already: "/home/u/radio" and
  // "/home/u/radio/" give the same path.
  for (const auto& c : cases) EXPECT_EQ(join_folder(c.folder, c.name), c.joined) << c.folder;
}

}  // namespace
}  // namespace torven
