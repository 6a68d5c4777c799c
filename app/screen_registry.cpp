#include "app/screen_registry.h"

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

// One line per screen.
void register_screens(ScreenSwitcher& screens)
{
    screens.set_level_screen(0, [](Program& program) -> QWidget* { return new StudyWordsScreen(program); });
    screens.set_level_screen(1, [](Program& program) -> QWidget* { return new LevelOneScreen(program); });
    screens.set_level_screen(2, [](Program& program) -> QWidget* { return new LevelTwoScreen(program); });
    screens.set_level_screen(3, [](Program& program) -> QWidget* { return new LevelThreeScreen(program); });
    screens.set_level_screen(4, [](Program& program) -> QWidget* { return new LevelFourScreen(program); });
    screens.set_level_screen(5, [](Program& program) -> QWidget* { return new LevelFiveScreen(program); });
    screens.set_scores_screen([](Program& program) -> QWidget* { return new ScoresScreen(program); });
    screens.set_welcome_screen([](Program& program) -> QWidget* { return new WelcomeScreen(program); });
    screens.set_goodbye_screen([](Program& program) -> QWidget* { return new GoodbyeScreen(program); });
}
