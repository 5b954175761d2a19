#pragma once

#include "engine/core/TypeInfo.h"

#include <string>
#include <typeinfo>

namespace Korvel::Framework::Screens::ScreenTypeNames
{
    // A class's full name as the messages show it: "Scripts.Runtime.Screens.BattleScreen".
    std::string Full(const Engine::TypeInfo& type);
    std::string Full(const std::type_info& type);
} // namespace Korvel::Framework::Screens::ScreenTypeNames
