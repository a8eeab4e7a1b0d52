#pragma once
// The home panel `homeUI`: a new manager's checklist of five first tasks with the promise of a
// 50,000,000 bonus, then, once the bonus is claimed, the career statistics. It also draws the
// backing of the notice panel (by that panel's mode) and the home screen's frame. The tasks are
// settings written where each is done; the panel reads them when the home screen opens.
#include <array>
#include <string>

#include "platform/component.h"

namespace tovik {

class World;

// One first task: its line on the panel, its settings key, and the blanks before its status.
struct FirstTask {
  const char* line;
  const char* key;
  int blanks;
};
inline constexpr int kFirstTasks = 5;
extern const std::array<FirstTask, kFirstTasks> kTasks;
// 1 once the checklist's bonus was claimed.
inline constexpr char kTasksClaimedKey[] = "tutorialcompleted";

class HomeUI : public Component {
public:
  static constexpr const char* kHelpText = "TAP FOR HELP";
  static constexpr const char* kToDo = "TO DO";
  static constexpr const char* kDone = "DONE";

  std::array<std::string, kFirstTasks> status;  // each with its blanks before it
  std::array<bool, kFirstTasks> done{};
  int donecount = 0;
  bool claimed = false;
  std::string helptext = kHelpText;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // While the checklist shows, the squad's star rating is not on the home screen.
  static void hideSquadRating(World& w);

private:
  void drawChecklist(Canvas& c);
  void drawStatistics(Canvas& c);
};

}  // namespace tovik
