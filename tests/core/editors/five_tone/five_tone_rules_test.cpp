/*
 * Pins the five-tone page's rules as plain functions: typed text gives a list of messages, leaving
 * a code cell gives a commit decision, and a click on a row and column gives the editor to open.
 * The later tests compare the resulting boxes, captions and status texts literally, with pick(-1)
 * or -1 giving the Chinese text and 0 the Russian one. The tests have no fixture and share no
 * state, so they can run in any order.
 */
#include "editors/five_tone/five_tone_rules.h"

#include <gtest/gtest.h>

#include "editors/five_tone/five_tone_texts.h"
#include "editors/signalling/signalling_profile.h"
#include "editors/signalling/signalling_texts.h"

namespace torven::five_tone {
namespace {

using M = FiveMessage;

TEST(FiveToneRules, TypingACode) {
  struct Case {
    const char* text;
    std::vector<M> encode;
    std::vector<M> decode;
  };
  // Characters are judged only when the text is not too long: "12G456" gives the length message
  // alone. Encode also waits for five characters after trimming, so "12G" and " 1234" pass there
  // but not in decode. Lengths count characters, not UTF-8 bytes. In {5, M::CodeChars} the 5 is a
  // count: "abcde" tells the message once per lower-case letter.
  const Case cases[] = {
      {"", {}, {}},
      {"12", {}, {}},
      {"12G", {}, {M::CodeChars}},
      {"12G45", {M::CodeChars}, {M::CodeChars}},
      {"1234a", {M::CodeChars}, {M::CodeChars}},
      {"12345", {}, {}},
      {"ABCDF", {}, {}},
      {"abcde", {5, M::CodeChars}, {5, M::CodeChars}},
      // A cell read with two missing digits: the decode check fails past the trimmed end.
      {"123  ", {}, {M::CodeChars, M::CodeChars}},
      {" 1234", {}, {M::CodeChars}},
      {"123456", {M::EncodeLength}, {M::DecodeLength}},
      {"12G456", {M::EncodeLength}, {M::DecodeLength}},
      {"1长345", {M::CodeChars}, {M::CodeChars}},
      {"长长长长长长", {M::EncodeLength}, {M::DecodeLength}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(encode_typing(c.text), c.encode);
    EXPECT_EQ(decode_typing(c.text), c.decode);
  }
}

TEST(FiveToneRules, LeavingACodeCell) {
  struct Case {
    const char* text;
    CodeCommit result;
  };
  // Only the number of characters decides here, after outer blanks are trimmed: five are taken,
  // none keeps the old code, another count is refused. "12G45" and "1 3 5" are taken because
  // character checks belong to typing, not to leaving.
  const Case cases[] = {
      {"12345", CodeCommit::Take},    {" 12345 ", CodeCommit::Take},
      {"12G45", CodeCommit::Take},    {"1 3 5", CodeCommit::Take},
      {"", CodeCommit::Keep},         {"     ", CodeCommit::Keep},
      {"12", CodeCommit::Refuse},     {"1234", CodeCommit::Refuse},
      {"123456", CodeCommit::Refuse}, {"长长长长长", CodeCommit::Take},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(code_commit(c.text), c.result);
  }
}

TEST(FiveToneRules, WhichEditorAClickOpens) {
  using E = PageEditor;
  // The arguments are row, then column. The cases sit on the edges: row 15 still opens the list
  // and row 16 does not, and column 4 is already outside.
  EXPECT_EQ(std_editor(0, 1), E::None);
  EXPECT_EQ(std_editor(1, 0), E::None);
  EXPECT_EQ(std_editor(15, 3), E::List);
  EXPECT_EQ(std_editor(16, 1), E::None);
  EXPECT_EQ(std_editor(3, 4), E::None);

  // The first argument is the row's code. While it is empty only column 1 opens, so a code has to
  // come before its other settings.
  EXPECT_EQ(encode_editor("12345", 0, 1), E::None);
  EXPECT_EQ(encode_editor("", 2, 1), E::Text);
  for (int col : {2, 3, 4, 5}) EXPECT_EQ(encode_editor("", 2, col), E::None) << col;
  EXPECT_EQ(encode_editor("     ", 2, 4), E::Text);  // five blanks count as text here
  EXPECT_EQ(encode_editor("12345", 2, 5), E::List);
  EXPECT_EQ(encode_editor("12345", 2, 0), E::None);
  EXPECT_EQ(encode_editor("12345", 2, 6), E::None);

  EXPECT_EQ(decode_editor("", 4, 1), E::List);
  for (int col = 2; col <= 8; ++col) EXPECT_EQ(decode_editor("", 4, col), E::None) << col;
  // Once the row has a text, columns 1 to 8 alternate between list and text box, starting with a
  // list.
  for (int col : {1, 3, 5, 7}) EXPECT_EQ(decode_editor("EEA", 4, col), E::List) << col;
  for (int col : {2, 4, 6, 8}) EXPECT_EQ(decode_editor("EEA", 4, col), E::Text) << col;
  EXPECT_EQ(decode_editor("EEA", 0, 2), E::None);
  EXPECT_EQ(decode_editor("EEA", 4, 0), E::None);
  EXPECT_EQ(decode_editor("EEA", 4, 9), E::None);

  // Frames count from 0, so function 3 gives frame 2. Function 8 has no frame of its own and falls
  // back to 0.
  EXPECT_EQ(frame_of_function(3), 2);
  EXPECT_EQ(frame_of_function(7), 6);
  EXPECT_EQ(frame_of_function(1), 0);
  EXPECT_EQ(frame_of_function(8), 0);
}

TEST(FiveToneRules, MessagesAndCaptionInBothLanguages) {
  EXPECT_EQ(five_message_box(M::EncodeLength).text.pick(-1), "编码位数为 5 位 ！");
  EXPECT_EQ(five_message_box(M::EncodeLength).text.pick(0), "Число кодир. 5 бит.");
  EXPECT_EQ(five_message_box(M::DecodeLength).text.pick(-1), "解码位数为 5 位 ！");
  EXPECT_EQ(five_message_box(M::DecodeLength).text.pick(0), "Число декод. 5 бит.");
  EXPECT_EQ(five_message_box(M::CodeChars).text.pick(-1), "码组字符只能是 0 - 9 或 A - F  ！");
  EXPECT_EQ(five_message_box(M::CodeChars).text.pick(0), "Возможные символы от 0 до 9 и от A дo F");
  for (M m : {M::EncodeLength, M::DecodeLength, M::CodeChars}) {
    EXPECT_EQ(five_message_box(m).title.pick(-1), "操作提示");
    EXPECT_EQ(five_message_box(m).title.pick(0), "Подтв.Операции\"");
  }
  // The number leads the Chinese caption but sits inside the Russian one, so it cannot simply be
  // put in front of a translated text.
  EXPECT_EQ(dec_frame_caption(-1, 5), "5 信息码各组编码成功解码后执行操作");
  EXPECT_EQ(dec_frame_caption(0, 12), "Запуск после кодир.12 Декодир. успешно");
}

}  // namespace
}  // namespace torven::five_tone

namespace torven::five_tone {
namespace {

// The texts built from blank runs and numbers, counted.
TEST(FiveToneTexts, StatusLineTexts) {
  const LinkTexts link = signalling::signalling_profile(signalling::kFiveToneSig).texts;
  EXPECT_EQ(link.read_progress.with(-1, 3), "正在读取 3 数据块");
  // The Russian text is only blanks around the number: 8 blanks, "21" and 11 blanks make 21
  // characters.
  EXPECT_EQ(link.read_progress.with(0, 21), std::string(8, ' ') + "21" + std::string(11, ' '));
  EXPECT_EQ(link.write_progress.with(-1, 0), "正在写入  0  数据块");
  EXPECT_EQ(link.write_progress.with(0, 142), "Запись142  Data Block");
  EXPECT_EQ(link_texts::kStartLabel.pick(0), std::string(29, ' '));
  EXPECT_EQ(link.write_done_label.pick(0), std::string(34, ' '));
  EXPECT_EQ(link_texts::kBusyBox.text.pick(0), std::string(38, ' ') + ".");
  EXPECT_EQ(link_texts::kBusyBox.title.pick(0), "Подтв.операции");
  EXPECT_EQ(link_texts::kPortErrorA.title.pick(0), "Подтв.Операции");
  // This is a separate text from dec_frame_caption: it has a leading blank and two trailing ones,
  // which that caption lacks.
  EXPECT_EQ(signalling::texts::kDecFrameAtLoad.pick(-1), " 1 信息码各组编码成功解码后执行操作  ");
}

}  // namespace
}  // namespace torven::five_tone
