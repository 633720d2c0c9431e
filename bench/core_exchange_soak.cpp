// A long soak of every editor's read and write against the simulated radio with a fault
// drawn at random for each exchange, in virtual time; prints the counts.
#include <cstdio>
#include <cstdlib>

#include "exchange_soak.h"

using namespace torven::test;

int main(int argc, char** argv) {
  const int exchanges = argc > 1 ? std::atoi(argv[1]) : 400;
  std::vector<SoakCounts> all;
  uint32_t seed = 0x5A0C;
  for (const SoakEditorMaker& make : soak_editors())
    all.push_back(run_exchange_soak(make, exchanges, seed++));
  std::printf("%d exchanges per editor (virtual time)\n%s", exchanges,
              format_soak_counts(all).c_str());
  int mismatches = 0;
  for (const SoakCounts& c : all) mismatches += c.mismatches;
  return mismatches == 0 ? 0 : 1;
}
