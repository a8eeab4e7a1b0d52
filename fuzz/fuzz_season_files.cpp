// The files of the cups and the elite leagues come back from the save folder as outside bytes:
// tourney.dat (a stage's result) and es.dat (the season). Whatever they hold, a read never
// crashes, a season is held to what the game writes, and what a writer puts into a file it could
// read is read back. Each input is both files' bytes as they are on disk, and then both files'
// body behind a right header, so that the readers of the values are reached.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "competitions/elite/elite_file.h"
#include "competitions/tourney_file.h"
#include "fuzz_files.h"
#include "platform/storage.h"

namespace {

using namespace tovik;

bool held(const EliteSeason& s) {
  auto count = [](std::int64_t v) { return v >= 0 && v <= 1000; };
  return count(s.lost) && count(s.won) && count(s.draw) && s.currentdiv >= kTopDivision &&
         s.currentdiv <= kEntryDivision && s.seasoncount >= 1 && s.seasoncount <= 1000000000;
}

bool operator==(const EliteSeason& a, const EliteSeason& b) {
  return a.lost == b.lost && a.won == b.won && a.draw == b.draw && a.currentdiv == b.currentdiv &&
         a.seasoncount == b.seasoncount;
}

void checkTourney(Storage& st) {
  const bool readable = st.loadMap(kTourneyFile).has_value();
  for (int stage = 0; stage <= 11; ++stage) stageResult(st, std::to_string(stage));
  recordStageResult(st, 3, "2 - 1");
  const std::optional<std::string> got = stageResult(st, "3");
  if (readable != got.has_value() || (got && *got != "2 - 1")) std::abort();
}

void checkSeason(Storage& st) {
  const std::optional<EliteSeason> before = loadEliteSeason(st);
  if (!before) {
    if (addSeasonResult(st, SeasonResult::won) || saveEliteSeason(st, EliteSeason{})) std::abort();
    return;
  }
  if (!held(*before)) std::abort();
  if (!addSeasonResult(st, SeasonResult::won) || !addSeasonResult(st, SeasonResult::lost)) std::abort();
  const std::optional<EliteSeason> after = loadEliteSeason(st);
  if (!after || !held(*after)) std::abort();
  if (after->won != std::min<std::int64_t>(before->won, 999) + 1 ||
      after->lost != std::min<std::int64_t>(before->lost, 999) + 1 || after->draw != before->draw ||
      after->currentdiv != before->currentdiv || after->seasoncount != before->seasoncount)
    std::abort();
  if (!saveEliteSeason(st, *before)) std::abort();
  const std::optional<EliteSeason> again = loadEliteSeason(st);
  if (!again || !(*again == *before)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::SaveFolder folder("fuzz-season-files");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& file : {bytes, Storage::sealMapBody(bytes)}) {
    folder.clear();
    folder.put(kTourneyFile, file);
    folder.put(kEliteFile, file);
    Storage st(folder.path(), static_cast<const DataFiles*>(nullptr));
    checkTourney(st);
    checkSeason(st);
  }
  return 0;
}
