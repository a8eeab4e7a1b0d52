#include "profile/profile_notices.h"

namespace tovik {

void ProfileNotices::tell(World& w, const std::string& message, const std::string& message2) {
  if (notify_) notify_(w, message, message2);
}

void ProfileNotices::saved(bool ok) {
  if (!ok && !failing_) untold_ = true;
  failing_ = !ok;
  // A save that worked makes the warning old news, told or not.
  if (ok) untold_ = false;
}

void ProfileNotices::tellPending(World& w) {
  if (!untold_) return;
  untold_ = false;
  tell(w, kSavesFailing, kSavesFailing2);
}

}  // namespace tovik
