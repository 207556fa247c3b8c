#include "platform/hints.h"
