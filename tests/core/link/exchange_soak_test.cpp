// Every editor's read and write against a simulated radio that misbehaves at random: no
// exchange may leave the radio or the window holding bytes other than the plan says.
#include <gtest/gtest.h>

#include <cstdio>

#include "exchange_soak.h"
#include "link/link_engine.h"

namespace torven::test {
namespace {

TEST(ExchangeSoak, EveryEditorUnderRandomFaultsLeavesNoMismatch) {
  std::vector<SoakCounts> all;
  uint32_t seed = 0x15;
  for (const SoakEditorMaker& make : soak_editors()) {
    SoakCounts c = run_exchange_soak(make, 100, seed++);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mismatches, 0);
    for (const std::string& note : c.notes) ADD_FAILURE() << note;
    EXPECT_GT(c.completed, 0);
    EXPECT_GT(c.given_up, 0);
    all.push_back(std::move(c));
  }
  std::printf("%s", format_soak_counts(all).c_str());
}

// The checks bite: a window that shows a byte other than the radio sent is caught.
TEST(ExchangeSoak, SeesAReadShownWrong) {
  const SoakEditorMaker settings = soak_editors().front();
  const SoakEditorMaker scribbler = [settings](const std::shared_ptr<SoakHost>& host) {
    SoakEditor e = settings(host);
    e.profile.decode = [host](ExchangeBase) { host->engine->rx()[3][9] ^= 0x10; };
    return e;
  };
  const SoakCounts c = run_exchange_soak(scribbler, 20, 7);
  EXPECT_GT(c.mismatches, 0);
  EXPECT_EQ(c.mismatches, c.completed_reads);
}

}  // namespace
}  // namespace torven::test
