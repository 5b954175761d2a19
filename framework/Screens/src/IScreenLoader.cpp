#include "framework/Screens/Core/IScreenLoader.h"

#include "ScreenTypeNames.h"
#include "engine/log/Log.h"
#include "framework/Screens/Screen.h"

namespace Korvel::Framework::Screens::Core
{
    void IScreenLoader::ReportOtherClass(const Screen& copy, const Engine::TypeInfo& expected)
    {
        Engine::Console::Error("Given prefab " + copy.Name() + " doesn't have component " +
                               ScreenTypeNames::Full(expected) + " but has " + ScreenTypeNames::Full(typeid(copy)));
    }
} // namespace Korvel::Framework::Screens::Core
