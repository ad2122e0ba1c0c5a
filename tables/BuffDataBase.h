/*
 * Binds the generic ConfigDataBase loader to BuffConfigTable, adding nothing else.
 */
#pragma once

#include "tables/BuffConfigTable.h"
#include "tables/ConfigDataBase.h"

class BuffDataBase : public ConfigDataBase<BuffConfigTable> {};
