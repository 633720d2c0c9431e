/*
 * Keeps the data of the file-name dialogs in one table and judges a typed name against it. A
 * dialog's kind picks its row; check_file_name trims the text, looks for forbidden characters,
 * then for the row's extension, and check_message turns the outcome into that row's text. The
 * tables are built on first use and never change, so references to them stay valid between calls.
 */
#include "dialogs/file_dialog_kinds.h"

#include <algorithm>

#include "shared/numbers.h"

namespace torven {
namespace {

// Rows stand in the order of the FileDialogKind enumerators, because the lookup goes by position
// and does not compare the kind field; a row out of place would give a dialog another one's texts
// and extension. The .menu and .sig rows share their flags, as do .chann and .adj, so a flag alone
// does not tell which type of file was asked for.
const std::array<FileDialogInfo, 8>& infos() {
  static const std::array<FileDialogInfo, 8> table = {{
      {FileDialogKind::Form_open_menu,
       "Form_open_menu",
       FileDirection::Open,
       ".menu",
       ".MENU",
       RequestFlag::Open_Menu_Ok,
       {"打开可选参数文件", "Откр.Файла парам."},
       {"打开系统参数文件名无效 ", "Отсутствует имя файла параметров "},
       {"无效的系统参数文件后缀名！", "Пустое расшир. файла параметров "}},
      {FileDialogKind::Form_save_menu,
       "Form_save_menu",
       FileDirection::Save,
       ".menu",
       ".MENU",
       RequestFlag::Save_Menu_Ok,
       {"保存可选参数文件", "Сохр.Файл парам."},
       {"保存系统参数所需要的文件名无效 ", "Нет необходимости в сохранении файла параметров."},
       {"建议不要修改系统默认的文件后缀名！", "Рекомендуется не менять суфикс по умолчанию"}},
      {FileDialogKind::Form_open_sig,
       "Form_open_sig",
       FileDirection::Open,
       ".sig",
       ".SIG",
       RequestFlag::Open_Menu_Ok,
       {"打开信令参数文件", "Откр.Файла сигн."},
       {"打开信令参数文件名无效 ", "Пустое имя файла парам. сигнала."},
       {"无效的信令参数文件后缀名！", "Пустой суффикс файла парам. сигнала"}},
      {FileDialogKind::Form_save_sig,
       "Form_save_sig",
       FileDirection::Save,
       ".sig",
       ".SIG",
       RequestFlag::Save_Menu_Ok,
       {"保存信令参数文件", "Сохр.Файла Сигн."},
       {"保存信令参数所需要的文件名无效 ", "Нет необходимости в сохранении параметров сигнала."},
       {"建议不要修改系统默认的文件后缀名！", "Рекомендуется не менять суфикс по умолчанию"}},
      {FileDialogKind::Form_open_chann,
       "Form_open_chann",
       FileDirection::Open,
       ".chann",
       ".CHANN",
       RequestFlag::Open_Chann_Ok,
       {"打开信道参数文件", "Откр. Файл каналов"},
       {"打开信道参数文件名无效 ", "Невозможно открыть файл с параметрами регулировки."},
       {"无效的信道参数文件后缀名！", "Неверный суффикс файла параметров канала"}},
      {FileDialogKind::Form_save_chann,
       "Form_save_chann",
       FileDirection::Save,
       ".chann",
       ".CHANN",
       RequestFlag::Save_Chann_Ok,
       {"保存信道参数文件", "Сохр.ФайлаКаналов"},
       {"保存信道参数所需要的文件名无效 ",
        "Нет необходимости в сохранении файла параметров на диске."},
       {"建议不要修改系统默认的文件后缀名！",
        "Не следует менять суффикс файла заданный по умолч."}},
      {FileDialogKind::Form_open_adj,
       "Form_open_adj",
       FileDirection::Open,
       ".adj",
       ".ADJ",
       RequestFlag::Open_Chann_Ok,
       {"打开调整参数文件", "Откр. наст. файл"},
       {"打开信道参数文件名无效 ", "Невозможно открыть файл с параметрами регулировки."},
       {"无效的调整参数文件后缀名！", "Неверный тип файла с параметрами настройки."}},
      {FileDialogKind::Form_save_adj,
       "Form_save_adj",
       FileDirection::Save,
       ".adj",
       ".ADJ",
       RequestFlag::Save_Chann_Ok,
       {"保存调整参数文件", "Сохр.Файла настр"},
       {"保存调整参数所需要的文件名无效 ",
        "Нет необходимости в сохранении параметров настоек в файл"},
       {"建议不要修改系统默认的文件后缀名！",
        "Не следует менять суффикс файла заданный по умолч."}},
  }};
  return table;
}

#ifdef _WIN32
// ":" too: "C:name" would name a file outside the folder shown.
constexpr std::string_view kInvalidChars = "*$\\/#:";
// Windows accepts both slashes between folders, so either one at the end of a folder counts; the
// backslash is the one added.
constexpr std::string_view kSeparators = "\\/";
constexpr char kSeparator = '\\';
#else
constexpr std::string_view kInvalidChars = "*$\\/#";
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
#endif

// Control characters cannot be typed, only pasted; a zero byte would cut the name
// short in every file call, so the file used would not be the name checked.
bool invalid_char(char c) {
  // Without the cast, a UTF-8 byte of 0x80 or more is negative where char is signed and would
  // count as below 0x20, refusing names with Chinese or Russian letters.
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F || kInvalidChars.find(c) != std::string_view::npos;
}

}  // namespace

const FileDialogInfo& file_dialog_info(FileDialogKind kind) {
  // Form_open_chann, for example, has the value 4 and takes the fifth row. The index is unchecked,
  // so kind must be a real enumerator.
  return infos()[static_cast<std::size_t>(kind)];
}

const FileDialogCaptions& file_dialog_captions() {
  static const FileDialogCaptions captions{
      {"驱动器：", "Диск:"}, {"打开文件名：", "Откр.файл:"}, {"保存文件名：", "Сохр.Файл:"},
      {"确  定", "Подтв."},  {"取  消", "Отмена"},           {kTitleChn, kTitleRusLower},
  };
  return captions;
}

const LangText& label_name_text(FileDialogKind kind) {
  const auto& c = file_dialog_captions();
  return file_dialog_info(kind).direction == FileDirection::Open ? c.label_name_open
                                                                 : c.label_name_save;
}

std::string initial_name_text(FileDialogKind kind) {
  // For Form_open_menu this is "*.menu". The asterisk is a forbidden character, so checking the
  // untouched text gives InvalidName.
  return std::string("*") + file_dialog_info(kind).ext_lower;
}

bool has_dialog_extension(FileDialogKind kind, std::string_view file_name) {
  const auto& info = file_dialog_info(kind);
  // Mixed case fails: "a.sig" and "a.SIG" pass, "a.Sig" does not.
  return file_name.ends_with(info.ext_lower) || file_name.ends_with(info.ext_upper);
}

NameCheckResult check_file_name(FileDialogKind kind, std::string_view text) {
  const std::string_view s = trim_blanks(text);
  // Characters are checked first, so "a*b.txt" is InvalidName although its extension is wrong too.
  // Empty text has no bad character and ends as WrongExtension.
  if (std::any_of(s.begin(), s.end(), invalid_char)) return {NameCheck::InvalidName, {}};
  // Shorter than the extension, or another ending: both are the wrong extension.
  if (!has_dialog_extension(kind, s)) return {NameCheck::WrongExtension, {}};
  // The name is copied because s only views the caller's text.
  return {NameCheck::Accepted, std::string(s)};
}

const std::string& check_message(FileDialogKind kind, NameCheck outcome, int lang_chn) {
  const auto& info = file_dialog_info(kind);
  // The function returns a reference, so the accepted case needs an empty string that outlives the
  // call.
  static const std::string kNone;
  switch (outcome) {
    case NameCheck::InvalidName:
      return info.invalid_name.pick(lang_chn);
    case NameCheck::WrongExtension:
      return info.wrong_extension.pick(lang_chn);
    case NameCheck::Accepted:
      break;
  }
  return kNone;
}

std::string join_folder(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  // An empty folder stays empty: a leading separator would name the root instead.
  if (!joined.empty() && kSeparators.find(joined.back()) == std::string_view::npos) {
    // With "/" as separator, "/tmp" and "a.sig" give "/tmp/a.sig", while "/" gives "/a.sig".
    joined += kSeparator;
  }
  joined += name;
  return joined;
}

}  // namespace torven
