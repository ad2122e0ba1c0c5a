/*
 * Gives the ConfigDataBase instantiation for LanguageConfigTable its own type, adding no members.
 */
#pragma once

#include "tables/ConfigDataBase.h"
#include "tables/LanguageConfigTable.h"

class LanguageDataBase : public ConfigDataBase<LanguageConfigTable> {};
