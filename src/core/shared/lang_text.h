// A text in both languages, and the choice by the language flag.
#pragma once

#include <string>

namespace torven {

struct LangText {
  std::string chn;  // shown when Lang_Chn is -1
  std::string rus;  // shown when Lang_Chn is 0
  const std::string& pick(int lang_chn) const { return lang_chn != 0 ? chn : rus; }
};

// A text that is the same in both languages.
inline LangText both(const std::string& text) {
  return {text, text};
}

// A message box: text and title in both languages.
struct BoxText {
  LangText text;
  LangText title;
};

// Text around a number: before + decimal digits + after.
struct NumberText {
  LangText before;
  LangText after;
  std::string with(int lang_chn, int n) const {
    return before.pick(lang_chn) + std::to_string(n) + after.pick(lang_chn);
  }
};

inline constexpr const char* kTitleChn = "操作提示";
inline constexpr const char* kTitleRusLower = "Подтв.операции";
inline constexpr const char* kTitleRusUpper = "Подтв.Операции";

}  // namespace torven
