/*
 * Gives the screen switcher a factory for every screen it can open, so each screen is built fresh
 * from the shared Program when it is opened.
 */
#include "app/screen_registry.h"

#include "core/game/level_rules.h"

#include "gui/common/program.h"
#include "gui/shell/welcome_screen.h"
#include "gui/frame/screen_switcher.h"
#include "gui/frame/scores_screen.h"
#include "gui/shell/goodbye_screen.h"
#include "gui/levels/level_five_screen.h"
#include "gui/levels/level_four_screen.h"
#include "gui/levels/level_one_screen.h"
#include "gui/levels/level_three_screen.h"
#include "gui/levels/level_two_screen.h"
#include "gui/levels/study_words_screen.h"

namespace {

// Each factory is a captureless lambda that builds a new Screen from the Program on every call, so
// Screen must be constructible from a Program&.
template <typename Screen>
ScreenSwitcher::Factory build()
{
    return [](Program& program) -> QWidget* { return new Screen(program); };
}

}  // namespace

// One line per screen.
void register_screens(ScreenSwitcher& screens)
{
    // The level screens are keyed by their level number, and the other screens each get their own
    // setter.
    screens.set_level_screen(levels::study_words, build<StudyWordsScreen>());
    screens.set_level_screen(levels::level_one, build<LevelOneScreen>());
    screens.set_level_screen(levels::level_two, build<LevelTwoScreen>());
    screens.set_level_screen(levels::level_three, build<LevelThreeScreen>());
    screens.set_level_screen(levels::level_four, build<LevelFourScreen>());
    screens.set_level_screen(levels::level_five, build<LevelFiveScreen>());
    screens.set_scores_screen(build<ScoresScreen>());
    screens.set_welcome_screen(build<WelcomeScreen>());
    screens.set_goodbye_screen(build<GoodbyeScreen>());
}
