/*
 * Loads the item table as ConfigDataBase does, without the id index that HeroDataBase adds.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/ItemConfigTable.h"

class ItemDataBase : public ConfigDataBase<ItemConfigTable> {};
