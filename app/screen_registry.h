#pragma once

class ScreenSwitcher;

// Tells the switcher which screen to build for each target: the six level
// screens, the scores screen, the welcome screen and the goodbye screen.
void register_screens(ScreenSwitcher& screens);
