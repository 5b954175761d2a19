/*
 * Writes C++ type names with dots in place of "::".
 */
#include "ScreenTypeNames.h"

namespace Korvel::Framework::Screens::ScreenTypeNames
{
    namespace
    {
        std::string Dotted(std::string name)
        {
            // "A::B" is found at 1, becomes "A.B", and the search goes on at 2, behind the new
            // dot.
            for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
                name.replace(at, 2, ".");
            return name;
        }
    } // namespace

    std::string Full(const Engine::TypeInfo& type)
    {
        return Dotted(type.Name());
    }

    std::string Full(const std::type_info& type)
    {
        return Dotted(Engine::DemangledName(type));
    }
} // namespace Korvel::Framework::Screens::ScreenTypeNames
