// The page's entry. A page has no command line and no message loop of its
// own: main makes the application and the window, shows it and returns,
// and the browser runs the page from then on. The two live as long as the
// page does: the runtime never exits, so nothing static is destroyed.
// Returning, rather than leaving main's frame standing by throwing past
// it, spares the page the cost of an exception at its start.
#include "app/unit1.h"
#include "platform/application.h"
#include "platform/random.h"

int main()
{
    plat::Random::instance().randomize();
    static int argc = 1;
    static char program[] = "stpole";
    static char *argv[] = {program, nullptr};
    static plat::Application app(argc, argv);
    static TForm1 form;
    form.show();
    return 0;
}
