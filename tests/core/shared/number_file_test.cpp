/*
 * Tests number files as a whole: formatting and parsing records under a layout, then opening and
 * saving on disk. A refused call returns false or empty and fills a FileFailure, whose box is
 * chosen from kTexts by the step that failed and whose text() adds the detail that was found.
 */
#include "shared/number_file.h"

#include <gtest/gtest.h>

namespace torven {
namespace {

// The marker texts stand in the order open, bad, save, so a test can tell from box.text.rus which
// box was chosen.
const FileTexts kTexts{
    {{"open", "open"}, {"t", "t"}}, {{"bad", "bad"}, {"t", "t"}}, {{"save", "save"}, {"t", "t"}}};

TEST(NumberFile, CountedFileRoundTripsInTheExactFormat) {
  // The file starts with a record count from 1 to 200, and each record has 3 values.
  const NumberFileLayout layout{true, 1, 200, 3};
  NumberFile file{2, {{0, 37, 255}, {1, 2, 3}}};
  const std::string text = format_number_file(layout, file);
  EXPECT_EQ(text, " 2 \r\n 0  37  255 \r\n 1  2  3 \r\n");
  FileFailure failure;
  const auto back = parse_number_file(text, layout, kTexts, failure);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->count, 2);
  EXPECT_EQ(back->records, file.records);
}

TEST(NumberFile, MalformedFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    NumberFileLayout layout;
    const char* text;
    NumberError::Kind kind;
    // How many values the file needed when more followed; 0 when it was refused for another
    // reason. A surplus leaves the error kind at None, because each value read was good.
    int surplus_after;
  };
  const NumberFileLayout counted{true, 1, 4, 2};
  // Without a leading count, the equal limits 2 and 2 fix the number of records: two records of
  // two values, so a fifth value is surplus after 4.
  const NumberFileLayout fixed{false, 2, 2, 2};
  // Allowing surplus does not excuse a short file: "1 2 3" still lacks its fourth value.
  NumberFileLayout fixed_surplus = fixed;
  fixed_surplus.surplus_allowed = true;
  const Case cases[] = {
      {"count zero", counted, "0", NumberError::Kind::OutOfRange, 0},
      {"count too big", counted, "5 1 1", NumberError::Kind::OutOfRange, 0},
      {"value missing", counted, "2 1 1 1", NumberError::Kind::Missing, 0},
      {"not an integer", fixed, "1 2 3.5 4", NumberError::Kind::NotInteger, 0},
      {"value past a byte", fixed, "1 2 256 4", NumberError::Kind::OutOfRange, 0},
      {"negative value", fixed, "1 -2 3 4", NumberError::Kind::OutOfRange, 0},
      {"surplus value", fixed, "1 2 3 4 5", NumberError::Kind::None, 4},
      {"short fixed file", fixed_surplus, "1 2 3", NumberError::Kind::Missing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileFailure failure;
    EXPECT_FALSE(parse_number_file(c.text, c.layout, kTexts, failure));
    EXPECT_EQ(failure.box.text.rus, "bad");
    EXPECT_EQ(failure.error.kind, c.kind);
    EXPECT_EQ(failure.surplus_after, c.surplus_after);
    EXPECT_NE(failure.text(0), "bad");  // the box says what was found
  }
}

TEST(NumberFile, SurplusIsIgnoredWhereAllowedAndCommasSeparate) {
  NumberFileLayout layout{false, 2, 2, 2};
  layout.surplus_allowed = true;
  FileFailure failure;
  // The comma and line break after the 2 act as one separator, and the two 9s lie beyond the four
  // values needed.
  const auto file = parse_number_file("1,2,\n3\r\n4 9 9", layout, kTexts, failure);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->records, (std::vector<std::vector<uint8_t>>{{1, 2}, {3, 4}}));
}

TEST(NumberFile, AMissingFileGivesTheOpenBoxAndTheSystemReason) {
  FileFailure failure;
  EXPECT_FALSE(
      open_number_file("/nonexistent/folder/x.sig", NumberFileLayout{}, kTexts, failure, 0));
  EXPECT_EQ(failure.box.text.rus, "open");
  EXPECT_FALSE(failure.reason.empty());
  // The message shown must carry the system's reason, not just the box text.
  EXPECT_NE(failure.text(0).find(failure.reason), std::string::npos);
}

TEST(NumberFile, AnUnwritableTargetGivesTheSaveBox) {
  FileFailure failure;
  EXPECT_FALSE(save_number_file("/nonexistent/folder/x.sig", NumberFileLayout{}, NumberFile{},
                                kTexts, failure, 0));
  EXPECT_EQ(failure.box.text.rus, "save");
  EXPECT_FALSE(failure.reason.empty());
}

}  // namespace
}  // namespace torven
