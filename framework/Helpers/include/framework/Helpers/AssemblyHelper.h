#pragma once

#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::Core::Helpers
{
    // The code module that holds the game's own classes. Classes that are looked up by
    // name (the screen classes) are listed in it once, beside their definition.
    class Assembly
    {
    public:
        explicit Assembly(std::string name) : m_Name(std::move(name)) {}

        const std::string& GetName() const { return m_Name; }

        template <typename T> void Register()
        {
            const Engine::TypeInfo& type = Engine::TypeInfo::Of<T>();
            for (const auto* known : m_Types)
                if (known == &type)
                    return;
            m_Types.push_back(&type);
        }

        // In registration order.
        const std::vector<const Engine::TypeInfo*>& GetTypes() const { return m_Types; }
        // By the class's full name ("Ns::Class"); null when not listed.
        const Engine::TypeInfo* GetType(std::string_view fullName) const;

        void Clear() { m_Types.clear(); }

    private:
        std::string m_Name;
        std::vector<const Engine::TypeInfo*> m_Types;
    };

    namespace AssemblyHelper
    {
        inline constexpr std::string_view VeyraDefaultProjectAssembly = "Veyra-Project";

        // The module named VeyraDefaultProjectAssembly.
        Assembly& GetProjectAssembly();
    } // namespace AssemblyHelper
} // namespace Korvel::Framework::Core::Helpers
