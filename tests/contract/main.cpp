// The suite's entry: the port's application first, then every rule.
#define DOCTEST_CONFIG_IMPLEMENT
#include "contract/driver.h"

#include <doctest/doctest.h>

int main(int argc, char **argv)
{
    contract::start(argc, argv);
    doctest::Context context(argc, argv);
    return context.run();
}
