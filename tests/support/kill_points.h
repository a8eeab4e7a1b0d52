#pragma once
// A kill at any write of an action, simulated: from that write on nothing reaches the disk, and
// the game starts again on what did.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/storage.h"
#include "support/test_world.h"

namespace tovik::test {

// Runs `act` in a world made by `make` and readied by `setUp` once, to count the writes it makes;
// then again for each number of writes kept, from none to all of them: every write after those
// fails, as if the run were killed there. `check` gets the world started anew on that save folder
// and whether every write was kept.
inline void atEveryWrite(const std::function<TestWorldOptions()>& make,
                         const std::function<void(TestWorld&)>& setUp,
                         const std::function<void(TestWorld&)>& act,
                         const std::function<void(TestWorld&, bool whole)>& check) {
  int writes = 0;
  {
    TestWorld tw(make());
    setUp(tw);
    tw.storage().setWriteObserver([&](const std::string&, bool) { ++writes; });
    act(tw);
  }
  ASSERT_GE(writes, 1);
  for (int kept = 0; kept <= writes; ++kept) {
    SCOPED_TRACE("writes kept: " + std::to_string(kept) + " of " + std::to_string(writes));
    TestWorld tw(make());
    setUp(tw);
    Storage& st = tw.storage();
    int seen = 0;
    if (kept == 0) st.failNextWriteAfter(7);
    st.setWriteObserver([&](const std::string&, bool) {
      if (++seen >= kept) st.failNextWriteAfter(7);
    });
    act(tw);
    tw.restart();
    check(tw, kept == writes);
  }
}

}  // namespace tovik::test
