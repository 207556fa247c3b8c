#include "platform/groupbox.h"
