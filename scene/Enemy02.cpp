#include "scene/Enemy02.h"
