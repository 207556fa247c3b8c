#include "platform/errorbox.h"
