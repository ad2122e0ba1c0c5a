/*
 * Binds ConfigDataBase to MapConfigTable and adds no members of its own.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/MapConfigTable.h"

class MapDataBase : public ConfigDataBase<MapConfigTable> {};
