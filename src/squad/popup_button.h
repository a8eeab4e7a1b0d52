#pragma once
// How the card popup's buttons look: a button picture with its label on it.
#include <string>

#include "platform/component.h"

namespace tovik {

void drawPopupButton(Canvas& c, Component& button, const std::string& sprite, const std::string& label);

}  // namespace tovik
