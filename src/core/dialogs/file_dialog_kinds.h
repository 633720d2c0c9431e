// The eight file-name dialogs as data (name, direction, extension, request flag, texts)
// and the check of a typed name that their OK button runs. Qt-free.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/file_request.h"
#include "shared/lang_text.h"

namespace torven {

enum class FileDialogKind {
  Form_open_menu,
  Form_save_menu,
  Form_open_sig,
  Form_save_sig,
  Form_open_chann,
  Form_save_chann,
  Form_open_adj,
  Form_save_adj,
};

inline constexpr std::array<FileDialogKind, 8> kAllFileDialogKinds = {
    FileDialogKind::Form_open_menu,  FileDialogKind::Form_save_menu,
    FileDialogKind::Form_open_sig,   FileDialogKind::Form_save_sig,
    FileDialogKind::Form_open_chann, FileDialogKind::Form_save_chann,
    FileDialogKind::Form_open_adj,   FileDialogKind::Form_save_adj,
};

enum class FileDirection { Open, Save };

struct FileDialogInfo {
  FileDialogKind kind;
  const char* name;  // window name and objectName
  FileDirection direction;
  const char* ext_lower;  // the two accepted forms of the extension, dot included
  const char* ext_upper;
  RequestFlag flag;  // raised when a name is accepted
  LangText title;
  LangText invalid_name;
  LangText wrong_extension;
};

const FileDialogInfo& file_dialog_info(FileDialogKind kind);

// Captions shared by all eight dialogs.
struct FileDialogCaptions {
  LangText label_drive;
  LangText label_name_open;
  LangText label_name_save;
  LangText command_enter;
  LangText command_close;
  LangText box_title;  // title of the OK button's message boxes
};
const FileDialogCaptions& file_dialog_captions();

const LangText& label_name_text(FileDialogKind kind);

// The name box's text when the dialog loads: "*" and the extension.
std::string initial_name_text(FileDialogKind kind);

// True when `file_name` ends in the extension in one of its two forms, exactly.
bool has_dialog_extension(FileDialogKind kind, std::string_view file_name);

enum class NameCheck { Accepted, InvalidName, WrongExtension };

struct NameCheckResult {
  NameCheck outcome;
  std::string name;  // the trimmed name when accepted
};

// The OK button's check of the name box's text (UTF-8).
NameCheckResult check_file_name(FileDialogKind kind, std::string_view text);

// The message a refused check shows, in the language of `lang_chn`.
const std::string& check_message(FileDialogKind kind, NameCheck outcome, int lang_chn);

// The folder joined with a name by one separator; none is added when the folder already
// ends with one (a drive root).
std::string join_folder(std::string_view folder, std::string_view name);

}  // namespace torven
