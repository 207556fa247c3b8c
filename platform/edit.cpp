#include "platform/edit.h"
