#include "platform/button.h"
