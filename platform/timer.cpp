#include "platform/timer.h"
