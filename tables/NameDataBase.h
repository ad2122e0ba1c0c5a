/*
 * Binds ConfigDataBase to NameConfigTable and adds no members of its own.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/NameConfigTable.h"

class NameDataBase : public ConfigDataBase<NameConfigTable> {};
