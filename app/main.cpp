// The program entry: seed the generator, set up the application, create the
// window (FormCreate runs inside), show it and run until it is closed.
#include "app/unit1.h"
#include "platform/application.h"
#include "platform/random.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    plat::Random::instance().randomize();
    plat::Application::beginOpeningDisplay(argc > 0 ? argv[0] : nullptr);
    QApplication app(argc, argv);
    plat::Application::displayOpened();
    // The window is the program: closing it quits, also while an error box
    // shown before the window (a missing instructions file) is the only one.
    plat::Application::initialize();

    TForm1 form;
    form.show();
    return QApplication::exec();
}
