#pragma once
// The name entry's panel `managernameentry`: dims the screen beneath, then shows the name as it is
// typed and how long it is. The header opens and closes it with its two buttons.
#include "platform/component.h"

namespace tovik {

// The name length under the typed name: green while the name fits, red when it is too long.
constexpr Color kNameFitsColour = Color::rgb(92, 209, 107);
constexpr Color kNameTooLongColour = Color::rgb(255, 122, 92);

class ManagerNameEntry : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
