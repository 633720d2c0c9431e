/*
 * Pure decisions behind the five-tone cell editors: the form passes in text or a cell position and
 * gets back messages, a commit verdict or an editor kind. Lengths count the characters that
 * signalling::text_chars splits out, not bytes. Typing checks measure the raw text, while
 * code_commit measures the trimmed text, so outer blanks count only while typing.
 */
#include "editors/five_tone/five_tone_rules.h"

#include "editors/five_tone/five_tone_codec.h"
#include "editors/five_tone/five_tone_texts.h"
#include "editors/signalling/signalling_texts.h"
#include "shared/numbers.h"

namespace torven::five_tone {

const BoxText& five_message_box(FiveMessage message) {
  switch (message) {
    case FiveMessage::EncodeLength:
      return texts::kEncodeLength;
    case FiveMessage::DecodeLength:
      return texts::kDecodeLength;
    // Leaves the switch for the shared return, so a reference comes back even for a value outside
    // the enumerators.
    case FiveMessage::CodeChars:
      break;
  }
  return texts::kCodeChars;
}

namespace {
// Character i (from 0) of the trimmed text, empty past its end.
std::string_view trimmed_char(const std::vector<std::string_view>& trimmed, std::size_t i) {
  return i < trimmed.size() ? trimmed[i] : std::string_view();
}
}  // namespace

std::vector<FiveMessage> encode_typing(std::string_view text) {
  const std::size_t length = signalling::text_chars(text).size();
  if (length >= 6) return {FiveMessage::EncodeLength};
  std::vector<FiveMessage> out;
  if (length != 5) return out;
  const std::string t = trim(text);
  // These views point into t, which must outlive them.
  const auto trimmed = signalling::text_chars(t);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string_view ch = trimmed_char(trimmed, i);
    // " 1234" has length 5 but four trimmed characters; position 4 is empty and raises nothing.
    if (!ch.empty() && !is_code_char(ch)) out.push_back(FiveMessage::CodeChars);
  }
  return out;
}

std::vector<FiveMessage> decode_typing(std::string_view text) {
  const std::size_t length = signalling::text_chars(text).size();
  if (length >= 6) return {FiveMessage::DecodeLength};
  std::vector<FiveMessage> out;
  const std::string t = trim(text);
  const auto trimmed = signalling::text_chars(t);
  // Runs to the raw length: "12 " is tested at three positions, and the third, past the trimmed
  // end, adds a message.
  for (std::size_t i = 0; i < length; ++i)
    if (!is_code_char(trimmed_char(trimmed, i))) out.push_back(FiveMessage::CodeChars);
  return out;
}

CodeCommit code_commit(std::string_view text) {
  const std::size_t n = signalling::text_chars(trim(text)).size();
  if (n == 5) return CodeCommit::Take;
  if (n == 0) return CodeCommit::Keep;
  return CodeCommit::Refuse;
}

PageEditor std_editor(int row, int col) {
  return row >= 1 && row <= 15 && col >= 1 && col <= 3 ? PageEditor::List : PageEditor::None;
}

PageEditor encode_editor(std::string_view frame1, int row, int col) {
  if (row < 1 || row > 15 || col < 1 || col > 5) return PageEditor::None;
  // Column 1 is exempt because it is where frame 1 itself gets entered.
  if (col > 1 && frame1.empty()) return PageEditor::None;
  return col == 5 ? PageEditor::List : PageEditor::Text;
}

PageEditor decode_editor(std::string_view standard, int row, int col) {
  if (row < 1 || row > 15 || col < 1 || col > 8) return PageEditor::None;
  if (col > 1 && standard.empty()) return PageEditor::None;
  return col % 2 == 1 ? PageEditor::List : PageEditor::Text;
}

int frame_of_function(int col) {
  // 3 gives 2, 5 gives 4, 7 gives 6; 0 can mean none because column 0 holds the code.
  return col == 3 || col == 5 || col == 7 ? col - 1 : 0;
}

std::string dec_frame_caption(int lang_chn, int code_number) {
  return signalling::texts::kDecFrame.with(lang_chn, code_number);
}

}  // namespace torven::five_tone
