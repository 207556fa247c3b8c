#include "platform/trackbar.h"
