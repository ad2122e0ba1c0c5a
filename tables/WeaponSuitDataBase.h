/*
 * Applies ConfigDataBase to WeaponSuitConfigTable and adds nothing of its own.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/WeaponSuitConfigTable.h"

class WeaponSuitDataBase : public ConfigDataBase<WeaponSuitConfigTable> {};
