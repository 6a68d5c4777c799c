#pragma once

class ScreenSwitcher;

// Tells the switcher which screen to build for each target: the six level
// screens (level_screens), the scores screen and the welcome screen.
void register_screens(ScreenSwitcher& screens);
