/*
 * Turns C++ type names into short or dotted ones. Simple drops the namespaces in front of the
 * outermost name, while Full keeps them and writes dots for "::".
 */
#include "framework/Settings/TypeNames.h"

namespace Korvel::Framework::Settings::TypeNames
{
    namespace
    {
        std::string StripNamespaces(const std::string& name)
        {
            // Counts open template brackets so that separators inside them are ignored:
            // "A::B::List<C::D>" gives "List<C::D>". Without the count, the last "::" would win
            // and leave "D>".
            int depth = 0;
            size_t start = 0;
            for (size_t i = 0; i < name.size(); ++i)
            {
                const char c = name[i];
                if (c == '<')
                    ++depth;
                else if (c == '>')
                    --depth;
                else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
                {
                    // Each outer separator moves the start further on, so the last one decides.
                    start = i + 2;
                    ++i;
                }
            }
            return name.substr(start);
        }
    } // namespace

    std::string Simple(const std::type_info& type)
    {
        return StripNamespaces(Engine::DemangledName(type));
    }

    std::string Simple(const Engine::TypeInfo& type)
    {
        return StripNamespaces(type.Name());
    }

    std::string Full(const Engine::TypeInfo& type)
    {
        std::string name = type.Name();
        std::string out;
        out.reserve(name.size());
        for (size_t i = 0; i < name.size(); ++i)
        {
            // Separators in template arguments are replaced too, so "A::B<C::D>" becomes
            // "A.B<C.D>"; a single colon is copied.
            if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            {
                out += '.';
                ++i;
            }
            else
            {
                out += name[i];
            }
        }
        return out;
    }
} // namespace Korvel::Framework::Settings::TypeNames
