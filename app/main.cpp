// The program entry: seed the generator, set up the application, create the
// window (FormCreate runs inside), show it and run until it is closed.
#include "app/unit1.h"
#include "platform/application.h"
#include "platform/random.h"

int main(int argc, char *argv[])
{
    plat::Random::instance().randomize();
    plat::Application app(argc, argv);

    TForm1 form;
    form.show();
    return app.run();
}
