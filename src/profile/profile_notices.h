#pragma once
// What the profile tells the player. The game hands it a way to show a notification when it wires
// the areas together, so the profile knows nothing of the screens that show it.
#include <functional>
#include <string>

namespace tovik {

class World;

// Shows a notification of two lines.
using ProfileNotify = std::function<void(World&, const std::string& message, const std::string& message2)>;

// One for the whole run (it outlives the profiles that restarts of the game create): it remembers
// whether the club's saves are failing, so the player hears of it once per run of failures.
class ProfileNotices {
public:
  static constexpr const char* kSavesFailing = "Progress can't be saved!";
  static constexpr const char* kSavesFailing2 = "We'll keep trying...";

  explicit ProfileNotices(ProfileNotify notify = {}) : notify_(std::move(notify)) {}

  void tell(World& w, const std::string& message, const std::string& message2);
  // The outcome of a save of the club. A failure after a save that worked (or the first of the run)
  // is to be told; later failures are not, until a save works again.
  void saved(bool ok);
  // Tells a failure not told yet. A save followed by a restart of the game leaves it to the
  // profile created next, as the restart removes every notification.
  void tellPending(World& w);

private:
  ProfileNotify notify_;
  bool failing_ = false;
  bool untold_ = false;
};

}  // namespace tovik
