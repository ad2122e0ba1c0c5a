#include "scene/Enemy01.h"
