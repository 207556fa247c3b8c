#include "platform/memo.h"
