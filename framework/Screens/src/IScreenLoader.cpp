#include "framework/Screens/Core/IScreenLoader.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Screens/Screen.h"

namespace Korvel::Framework::Screens::Core
{
    void IScreenLoader::ReportOtherClass(const Screen& copy, const Engine::TypeInfo& expected)
    {
        Engine::Console::Error("Given prefab " + copy.Name() + " doesn't have component " +
                               Engine::Reflect::TypeNames::Full(expected) + " but has " +
                               Engine::Reflect::TypeNames::Full(typeid(copy)));
    }
} // namespace Korvel::Framework::Screens::Core
