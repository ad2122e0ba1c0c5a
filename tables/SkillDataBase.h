/*
 * Binds ConfigDataBase to SkillConfigTable and adds no members of its own.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/SkillConfigTable.h"

class SkillDataBase : public ConfigDataBase<SkillConfigTable> {};
