// The program entry: answer --help and --version, seed the generator, set up
// the application, create the window (FormCreate runs inside), show it and
// run until it is closed.
#include "app/unit1.h"
#include "platform/application.h"
#include "platform/random.h"

#include <cstdio>
#include <cstring>

namespace {

// Prints the answer to --help or --version; false when neither was asked.
// Any other argument is ignored, as it always was.
bool answeredOption(int argc, char *argv[])
{
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--help") == 0) {
            std::puts("Usage: stpole [--help | --version]\n"
                      "A lesson on the static array; reads StPoleInstr.txt and "
                      "StPoleNapoveda1.txt from the working folder.");
            return true;
        }
        if (std::strcmp(argv[n], "--version") == 0) {
            std::puts("stpole " STPOLE_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (answeredOption(argc, argv))
        return 0;
    plat::Random::instance().randomize();
    plat::Application app(argc, argv);

    TForm1 form;
    form.show();
    return app.run();
}
