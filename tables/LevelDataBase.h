/*
 * Gives the ConfigDataBase instantiation for LevelConfigTable its own type, adding no members.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/LevelConfigTable.h"

class LevelDataBase : public ConfigDataBase<LevelConfigTable> {};
