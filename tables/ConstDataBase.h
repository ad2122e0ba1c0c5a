/*
 * Names the ConfigDataBase instance for ConstConfigTable and adds no members of its own.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/ConstConfigTable.h"

class ConstDataBase : public ConfigDataBase<ConstConfigTable> {};
