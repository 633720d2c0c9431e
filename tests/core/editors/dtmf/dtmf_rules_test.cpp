/*
 * Checks the DTMF editor's input rules and the fixed texts its window shows. Most rule tests walk
 * a table of typed texts, pass each to a free function and compare the returned message, byte or
 * index, so they need no form and no radio. Length and character checks differ between typing and
 * committing: typing looks at the text as it stands, committing trims it first. The last test
 * compares headers, labels and progress texts in both languages with exact spacing.
 */
#include "editors/dtmf/dtmf_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editors/dtmf/dtmf_texts.h"
#include "editors/signalling/signalling_profile.h"
#include "editors/signalling/signalling_texts.h"
#include "kit/frame_texts.h"

namespace torven {

using namespace torven::dtmf;
namespace {

using M = DtmfMessage;

// The length is counted with blanks and is tested first: six or more characters give the length
// message alone, whatever the characters are. Up to five, each position holding something other
// than 0-9, *, # or A-D adds one Characters message, so "abcd" gives four.
TEST(DtmfRules, TypingShowsOneMessagePerPositionOrTheLengthOnce) {
  struct Case {
    const char* text;
    std::vector<M> encode;
  };
  const Case cases[] = {
      {"", {}},
      {"1", {}},
      {"1A", {}},
      {"1A ", {M::Characters}},  // the trailing blank
      {" 1", {M::Characters}},   // the leading blank, counted past the trimmed text
      {"1 2", {M::Characters}},  // the inner blank
      {"1a", {M::Characters}},
      {"abcd", {M::Characters, M::Characters, M::Characters, M::Characters}},
      {"*#ABC", {}},
      {"12345 ", {M::EncodeLength}},  // six with the blank
      {"123456", {M::EncodeLength}},
      {"1234567", {M::EncodeLength}},
      {"\xD0\x91\xD0\x91", {M::Characters, M::Characters}},  // two letters, not four bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(typing_messages(DtmfPage::Encode, c.text), c.encode);
    // The Decode page must answer with the same sequence, only with its own length message, so the
    // table lists the Encode results and the others are derived.
    std::vector<M> decode = c.encode;
    for (M& m : decode)
      if (m == M::EncodeLength) m = M::DecodeLength;
    EXPECT_EQ(typing_messages(DtmfPage::Decode, c.text), decode);
  }
}

// Only the trimmed length counts here, not the characters: "  12345  " passes, " 1 2 3 " passes as
// five with its inner blanks, and "1 2 3 4" fails as seven. Three Cyrillic letters pass because
// characters are counted, not their six bytes.
TEST(DtmfRules, ACodeIsCommittedWhenItsTrimmedTextFitsFiveCharacters) {
  struct Case {
    const char* text;
    bool committed;
  };
  const Case cases[] = {
      {"", true},        {"   ", true},     {"12345", true},    {"  12345  ", true},
      {"123456", false}, {" 1 2 3 ", true}, {"1 2 3 4", false}, {"\xD0\x91\xD0\x91\xD0\x91", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const auto enc = commit_message(DtmfPage::Encode, c.text);
    const auto dec = commit_message(DtmfPage::Decode, c.text);
    EXPECT_EQ(!enc.has_value(), c.committed);
    // With no message, value_or supplies the expected value itself, so this line only pins down
    // which message is returned when there is one.
    EXPECT_EQ(enc.value_or(M::EncodeLength), M::EncodeLength);
    EXPECT_EQ(dec.value_or(M::DecodeLength), M::DecodeLength);
    EXPECT_EQ(enc.has_value(), dec.has_value());
  }
}

// The number is read after leading blanks. A cell with no number, or with one outside the
// functions, is stored as 0, the same byte as function 0.
TEST(DtmfRules, FunctionCellsStoreTheirLeadingNumber) {
  struct Case {
    const char* cell;
    uint8_t byte;
  };
  const Case cases[] = {{"0.通话", 0},  {"1.Primary Caller ID", 1},
                        {" 8.开机", 8}, {"4.Inspection ", 4},
                        {"", 0},        {"   ", 0},
                        {"9.x", 0},  // no function 9: written as 0
                        {"x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.cell));
    EXPECT_EQ(function_byte(c.cell), c.byte);
  }
}

// The result is a zero-based position, so " D " gives 5 after trimming. Case matters, and a miss
// is nullopt because 0 is a valid position.
TEST(DtmfRules, TypedListTextNamesAnItemOnlyExactly) {
  const std::vector<std::string> items{"*", "#", "A", "B", "C", "D"};
  EXPECT_EQ(typed_item(items, "#"), 1);
  EXPECT_EQ(typed_item(items, " D "), 5);
  EXPECT_EQ(typed_item(items, "d"), std::nullopt);
  EXPECT_EQ(typed_item(items, "5"), std::nullopt);
  EXPECT_EQ(typed_item(items, "AB"), std::nullopt);
  EXPECT_EQ(typed_item(items, ""), std::nullopt);
}

// There are three outcomes after trimming: a valid character gives its code, a blank or one
// invalid character gives 255, and two or more characters give nullopt. "Д" is two bytes but one
// character, hence 255.
TEST(DtmfRules, ATypedDigitIsOneCharacterOrNothing) {
  struct Case {
    const char* typed;
    std::optional<uint8_t> code;
  };
  const Case cases[] = {{"5", 5},
                        {"*", 11},
                        {" C ", 15},
                        {"x", 255},
                        {"a", 255},
                        {"", 255},
                        {"   ", 255},
                        {"Д", 255},
                        {"##", std::nullopt},
                        {"5 5", std::nullopt},
                        {"ДД", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.typed));
    EXPECT_EQ(typed_digit(c.typed), c.code);
  }
}

TEST(DtmfRules, MessagesInBothLanguages) {
  EXPECT_EQ(dtmf_message_box(M::EncodeLength).text.chn, "码组位数最大为 5 位 ！");
  EXPECT_EQ(dtmf_message_box(M::EncodeLength).text.rus, "Групп. Код макс. 5 бит");
  EXPECT_EQ(dtmf_message_box(M::DecodeLength).text.chn, "码组位数为 1- 5 位 ！");
  EXPECT_EQ(dtmf_message_box(M::DecodeLength).text.rus, "Групп.Числ. от 1 дo 5 бит.");
  EXPECT_EQ(dtmf_message_box(M::Characters).text.chn, "码组字符只能是 0 - 9 或 * # A B C D  ！");
  EXPECT_EQ(dtmf_message_box(M::Characters).title.chn, "操作提示");
  EXPECT_EQ(dtmf_message_box(M::Characters).title.rus, "Подтв.Операции\"");
}

}  // namespace
}  // namespace torven

namespace torven {
namespace {

// Counts the columns of a '|'-separated header as separators plus one, so "a|b" gives 2 and an
// empty text gives 1.
int fields(const std::string& header) {
  return static_cast<int>(std::count(header.begin(), header.end(), '|')) + 1;
}

// Both languages must have the same number of columns, five for encoding and eight for decoding.
TEST(DtmfTexts, HeadersAndBlankTextsKeepTheirShape) {
  using namespace dtmf::texts;
  EXPECT_EQ(fields(kEncodeHeader.chn), 5);
  EXPECT_EQ(fields(kEncodeHeader.rus), 5);
  EXPECT_EQ(fields(kDecodeHeader.chn), 8);
  EXPECT_EQ(fields(kDecodeHeader.rus), 8);
  EXPECT_TRUE(kDecodeHeader.chn.ends_with("|^ 回 复 码  "));
  // The frame's and the exchange's texts this window shows.
  const LinkTexts link = signalling::signalling_profile(signalling::kDtmfSig).texts;
  EXPECT_EQ(link_texts::kBusyBox.text.rus, std::string(38, ' ') + ".");
  EXPECT_EQ(link_texts::kStartLabel.rus, std::string(29, ' '));
  // The first argument of with picks the language, 0 for Russian and -1 for Chinese. The number
  // goes between two fixed parts, here 8 blanks, "3" and 11 blanks.
  EXPECT_EQ(link.read_progress.with(0, 3), std::string(8, ' ') + "3" + std::string(11, ' '));
  EXPECT_EQ(link.read_progress.with(-1, 17), "正在读取 17 数据块");
  EXPECT_EQ(link.write_progress.with(0, 62), "Запись62  Data Block");
  EXPECT_EQ(link.write_progress.with(-1, 0), "正在写入  0  数据块");
  EXPECT_EQ(signalling::texts::kDecFrame.with(-1, 12), "12 信息码各组编码成功解码后执行操作");
  EXPECT_EQ(signalling::texts::kDecFrame.with(0, 12), "Запуск после кодир.12 Декодир. успешно");
  EXPECT_EQ(frame_texts::kWrite.chn, "写  入");
  EXPECT_EQ(frame_texts::kDefault.rus, "По умол");
}

}  // namespace
}  // namespace torven
