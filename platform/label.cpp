#include "platform/label.h"
