/*
 * Logs an error when a screen copied from a prefab is of another class than the one expected; it
 * neither throws nor changes the copy.
 */
#include "framework/Screens/Core/IScreenLoader.h"

#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/Screen.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Screens::Core
{
    void IScreenLoader::ReportOtherClass(const Screen& copy, const Engine::TypeInfo& expected)
    {
        // Screen is polymorphic, so typeid gives the class the copy really has, not Screen.
        LoggingConfiguration::GetLogger<IScreenLoader>().Error("Given prefab {} doesn't have component {} but has {}",
                                                               copy.Name(), Engine::Reflect::TypeNames::Full(expected),
                                                               Engine::Reflect::TypeNames::Full(typeid(copy)));
    }
} // namespace Korvel::Framework::Screens::Core
