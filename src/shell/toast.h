#pragma once
// The notification `toast`: the game's one way of telling the player something.
#include <string>

namespace tovik {

class World;
class Component;

// Raises a notification (replacing any on screen) with its two lines and optional type
// ("transfer" or "lost").
Component* raiseToast(World& w, const std::string& message, const std::string& message2, const std::string& type = "");

}  // namespace tovik
