#include "guifixture.h"
