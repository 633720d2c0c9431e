/*
 * Checks how editors hand file requests over: raising one stores a path and its requester under a
 * flag, and taking it as that requester returns the path and clears the flag.
 */
#include "shared/file_request.h"

#include <gtest/gtest.h>

namespace torven {
namespace {

TEST(FileRequests, OnlyTheRequesterServesAndEachRequestKeepsItsName) {
  FileRequests files;
  const EditorId chann = files.new_editor_id();
  const EditorId fm = files.new_editor_id();
  files.raise(RequestFlag::Open_Chann_Ok, fm, "/d/a.chann");
  files.raise(RequestFlag::Save_Menu_Ok, chann, "/d/b.menu");

  // A refused take must leave the request pending, with the flag still at -1, or its real owner
  // would lose it.
  EXPECT_FALSE(files.take(RequestFlag::Open_Chann_Ok, chann));
  EXPECT_EQ(files.flag(RequestFlag::Open_Chann_Ok), -1);
  EXPECT_EQ(files.take(RequestFlag::Open_Chann_Ok, fm), "/d/a.chann");
  EXPECT_EQ(files.File_Name, "/d/a.chann");
  EXPECT_EQ(files.flag(RequestFlag::Open_Chann_Ok), 0);
  EXPECT_FALSE(files.take(RequestFlag::Open_Chann_Ok, fm));  // served once
  EXPECT_EQ(files.take(RequestFlag::Save_Menu_Ok, chann), "/d/b.menu");
}

TEST(FileRequests, AClosedEditorsRequestIsDropped) {
  FileRequests files;
  const EditorId first = files.new_editor_id();
  files.raise(RequestFlag::Save_Chann_Ok, first, "x.chann");
  files.drop(first);
  // Ids are not reused after a drop; otherwise a reopened editor could serve its predecessor's
  // request.
  const EditorId reopened = files.new_editor_id();
  EXPECT_NE(first, reopened);
  EXPECT_FALSE(files.take(RequestFlag::Save_Chann_Ok, reopened));
  EXPECT_FALSE(files.take(RequestFlag::Save_Chann_Ok, first));
  EXPECT_EQ(files.flag(RequestFlag::Save_Chann_Ok), 0);
}

}  // namespace
}  // namespace torven
