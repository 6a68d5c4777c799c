#include "app/screen_registry.h"

#include "app/program.h"
#include "app/welcome_form.h"
#include "frame/screen_switcher.h"
#include "frame/show_scores_form.h"
#include "levels/vocab_normal_mc_share.h"

// One line per screen; the goodbye screen is the switcher's own.
void register_screens(ScreenSwitcher& screens)
{
    screens.set_level_screen(1, [](Program& program) -> QWidget* { return new VocabNormalMcShare(program); });
    screens.set_scores_screen([](Program& program) -> QWidget* { return new ShowScoresForm(program); });
    screens.set_welcome_screen([](Program& program) -> QWidget* { return new WelcomeForm(program); });
}
