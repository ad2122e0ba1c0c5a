#include "scene/Enemy07.h"
