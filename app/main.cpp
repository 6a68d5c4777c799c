#include "gui/common/player_prompt.h"
#include "gui/common/print_queue.h"
#include "gui/common/program.h"
#include "core/support/random_source.h"
#include "gui/common/screen_look.h"
#include "app/screen_registry.h"
#include "gui/shell/splash_screen.h"
#include "gui/common/wave_cue_player.h"
#include "gui/frame/screen_switcher.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizzora"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(screen_look::window_icon));
    // The program ends only through the goodbye screen (or a No at start-up),
    // never because the screen in front happened to close.
    QApplication::setQuitOnLastWindowClosed(false);

    Program program;
    program.working_dir = QDir::currentPath();
    ClockRandomSource random;
    WaveCuePlayer cues(program.working_dir);
    MessageBoxPrompt prompt;
    ScreenSwitcher screens(program);
    program.random = &random;
    program.cues = &cues;
    program.prompt = &prompt;
    program.printers = std::make_shared<CupsPrintQueue>();
    program.screens = &screens;
    register_screens(screens);

    // The splash loads inside the event loop, so that a No at its question
    // leaves the loop like every other ending.
    QTimer::singleShot(0, [&program] {
        auto* splash = new SplashScreen(program);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->load();
    });
    return app.exec();
}
