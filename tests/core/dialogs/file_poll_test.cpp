/*
 * Checks how a request from a file dialog reaches the editor that asked for it. All editors share
 * one FileRequests; raise() notes a path for an editor's id and sets the flag to -1. Each editor's
 * FilePoll has its own id, and its tick() serves just the requests made for that id, open before
 * save, with File_Name set to the path being served. The flag returns to 0 once no request on it
 * is waiting.
 */
#include "dialogs/file_poll.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace torven {
namespace {

// What an editor's open and save did, with File_Name as each saw it.
struct Log {
  // A reference, so each action reads File_Name as it is while the action runs. The actions keep a
  // pointer to the Log, which must outlive them.
  FileRequests& files;
  std::vector<std::string> runs;
  FileAction open() {
    return [this](const std::string& n) { runs.push_back("open " + n + " " + files.File_Name); };
  }
  FileAction save() {
    return [this](const std::string& n) { runs.push_back("save " + n + " " + files.File_Name); };
  }
};

TEST(FilePoll, OnlyTheLastRequesterServesItsRequest) {
  FileRequests files;
  FilePoll chann(files, RequestGroup::Chann), fm(files, RequestGroup::Chann);
  Log log{files, {}};
  // The channel editor showed the dialog, then the FM editor showed it before OK.
  files.raise(RequestFlag::Open_Chann_Ok, fm.id(), "/r/a.chann");
  // The wrong editor ticks first on purpose: it must leave the request in place for its owner.
  EXPECT_FALSE(chann.tick(false, log.open(), log.save()).opened);
  EXPECT_TRUE(log.runs.empty());
  EXPECT_TRUE(fm.tick(false, log.open(), log.save()).opened);
  EXPECT_EQ(log.runs, std::vector<std::string>{"open /r/a.chann /r/a.chann"});
  EXPECT_EQ(files.flag(RequestFlag::Open_Chann_Ok), 0);
}

TEST(FilePoll, AClosedEditorsRequestIsNeverServed) {
  FileRequests files;
  Log log{files, {}};
  // Held by pointer so that the editor can be closed in the middle of the test.
  auto first = std::make_unique<FilePoll>(files, RequestGroup::Chann);
  FilePoll fm(files, RequestGroup::Chann);
  files.raise(RequestFlag::Save_Chann_Ok, first->id(), "/r/a.chann");
  // Copied now, because the poll that knows the id is about to be destroyed.
  const EditorId closed_id = first->id();
  first.reset();  // the editor closes before its tick
  EXPECT_EQ(files.flag(RequestFlag::Save_Chann_Ok), 0);
  // A dialog still open for the closed editor accepts a name afterwards.
  files.raise(RequestFlag::Save_Chann_Ok, closed_id, "/r/b.chann");
  // A request for an id that no longer has an editor is ignored, so the flag cannot stay raised
  // with nobody to clear it.
  EXPECT_EQ(files.flag(RequestFlag::Save_Chann_Ok), 0);

  FilePoll reopened(files, RequestGroup::Chann);
  // If ids were reused, a late request from the old dialog would be served by the reopened editor.
  EXPECT_NE(reopened.id(), closed_id);
  reopened.tick(false, log.open(), log.save());
  fm.tick(false, log.open(), log.save());
  EXPECT_TRUE(log.runs.empty());
}

TEST(FilePoll, OpenRunsBeforeSaveInOneTickEachWithItsOwnName) {
  FileRequests files;
  FilePoll settings(files, RequestGroup::Menu);
  Log log{files, {}};
  // Save is raised first, so the order seen below comes from tick() and not from the order of the
  // requests.
  files.raise(RequestFlag::Save_Menu_Ok, settings.id(), "/r/s.menu");
  files.raise(RequestFlag::Open_Menu_Ok, settings.id(), "/r/o.menu");
  const auto result = settings.tick(false, log.open(), log.save());
  EXPECT_TRUE(result.opened && result.saved);
  // File_Name changes between the two actions; neither sees the other's path.
  EXPECT_EQ(log.runs,
            (std::vector<std::string>{"open /r/o.menu /r/o.menu", "save /r/s.menu /r/s.menu"}));
}

TEST(FilePoll, TwoEditorsSharingAFlagEachKeepTheirRequest) {
  FileRequests files;
  FilePoll settings(files, RequestGroup::Menu), dtmf(files, RequestGroup::Menu);
  Log log{files, {}};
  // Form_open_menu and Form_open_sig both raise Open_Menu_Ok before either tick.
  files.raise(RequestFlag::Open_Menu_Ok, settings.id(), "/r/a.menu");
  files.raise(RequestFlag::Open_Menu_Ok, dtmf.id(), "/r/b.sig");
  dtmf.tick(false, log.open(), log.save());
  // One request is served but the other still waits, so the shared flag stays at -1.
  EXPECT_EQ(files.flag(RequestFlag::Open_Menu_Ok), -1);
  settings.tick(false, log.open(), log.save());
  EXPECT_EQ(log.runs,
            (std::vector<std::string>{"open /r/b.sig /r/b.sig", "open /r/a.menu /r/a.menu"}));
  EXPECT_EQ(files.flag(RequestFlag::Open_Menu_Ok), 0);
}

TEST(FilePoll, ABusyEditorsRequestWaitsForTheExchangeToEnd) {
  FileRequests files;
  FilePoll chann(files, RequestGroup::Chann);
  Log log{files, {}};
  files.raise(RequestFlag::Open_Chann_Ok, chann.id(), "/r/a.chann");
  // The first argument says that the editor is busy. The request is kept, not dropped, however
  // many busy ticks pass.
  EXPECT_FALSE(chann.tick(true, log.open(), log.save()).opened);
  EXPECT_FALSE(chann.tick(true, log.open(), log.save()).opened);
  EXPECT_EQ(files.flag(RequestFlag::Open_Chann_Ok), -1);
  EXPECT_TRUE(chann.tick(false, log.open(), log.save()).opened);
  EXPECT_EQ(log.runs.size(), 1u);
}

TEST(FilePoll, ATickDuringTheOpensMessageBoxDoesNothing) {
  FileRequests files;
  FilePoll settings(files, RequestGroup::Menu);
  std::vector<std::string> runs;
  FileAction save = [&](const std::string& n) { runs.push_back("save " + n); };
  FileAction open = [&](const std::string& n) {
    runs.push_back("open " + n);
    // The open's message box runs an event loop in which Timer4 ticks again.
    EXPECT_FALSE(settings.tick(false, nullptr, save).saved);
    runs.push_back("open done");
  };
  files.raise(RequestFlag::Open_Menu_Ok, settings.id(), "o.menu");
  files.raise(RequestFlag::Save_Menu_Ok, settings.id(), "s.menu");
  settings.tick(false, open, save);
  // The save comes after "open done", so it was run by the outer tick once the open had returned.
  EXPECT_EQ(runs, (std::vector<std::string>{"open o.menu", "open done", "save s.menu"}));
}

}  // namespace
}  // namespace torven
