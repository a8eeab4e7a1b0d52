#pragma once
// The start-up screens and their components: loading, consent, title, the links to the privacy
// policy and the video channel, and the display scaling.
namespace tovik {

class Host;

// Registers the start-up kinds and screens and adds the display scaling to the game start.
void installStartup(Host& host);

}  // namespace tovik
