/*
 * Turns C++ type names into two display forms: the bare name with its enclosing namespaces cut
 * off, and the whole name with dots in place of "::". Both forms accept a std::type_info, which is
 * demangled first, or an Engine::TypeInfo, whose own name is used.
 */
#include "engine/reflect/TypeNames.h"

namespace Engine::Reflect::TypeNames
{
    std::string WithoutNamespaces(const std::string& name)
    {
        int depth = 0;
        size_t start = 0;
        for (size_t i = 0; i < name.size(); ++i)
        {
            const char c = name[i];
            if (c == '<' || c == '(')
                ++depth;
            else if (c == '>' || c == ')')
                --depth;
            else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            {
                // Only a "::" outside all brackets moves the start, and the last one wins, so
                // "a::B<c::D>" gives "B<c::D>".
                start = i + 2;
                ++i;
            }
        }
        return name.substr(start);
    }

    // Unlike WithoutNamespaces this ignores brackets: "a::B<c::D>" becomes "a.B<c.D>". A single
    // colon is kept.
    std::string Dotted(const std::string& name)
    {
        std::string out;
        out.reserve(name.size());
        for (size_t i = 0; i < name.size(); ++i)
        {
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

    std::string Simple(const std::type_info& type)
    {
        return WithoutNamespaces(Engine::DemangledName(type));
    }

    std::string Simple(const Engine::TypeInfo& type)
    {
        return WithoutNamespaces(type.Name());
    }

    std::string Full(const std::type_info& type)
    {
        return Dotted(Engine::DemangledName(type));
    }

    std::string Full(const Engine::TypeInfo& type)
    {
        return Dotted(type.Name());
    }
} // namespace Engine::Reflect::TypeNames
