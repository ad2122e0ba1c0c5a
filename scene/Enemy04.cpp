#include "scene/Enemy04.h"
