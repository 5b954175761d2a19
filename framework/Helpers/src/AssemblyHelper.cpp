/*
 * Keeps name lookup to a linear scan that returns the first match or null, over one project module
 * built on the first request and then shared.
 */
#include "framework/Helpers/AssemblyHelper.h"

namespace Korvel::Framework::Core::Helpers
{
    const Engine::TypeInfo* Assembly::GetType(std::string_view fullName) const
    {
        for (const auto* type : m_Types)
            if (type->Name() == fullName)
                return type;
        return nullptr;
    }

    Assembly& AssemblyHelper::GetProjectAssembly()
    {
        static Assembly project{std::string(VeyraDefaultProjectAssembly)};
        return project;
    }
} // namespace Korvel::Framework::Core::Helpers
