/*
 * Gives the ConfigDataBase instantiation for LimitConfigTable its own type, adding no members.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/LimitConfigTable.h"

class LimitDataBase : public ConfigDataBase<LimitConfigTable> {};
