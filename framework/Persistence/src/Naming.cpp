#include "framework/Persistence/detail/Naming.h"

#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"

namespace Korvel::Framework::Persistence::detail
{
    namespace
    {
        // The last name at template depth zero, as [begin, end) of the demangled text.
        std::string LastComponent(const std::string& name)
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
                    start = i + 2;
                    ++i;
                }
            }
            return name.substr(start);
        }

        std::string Dotted(const std::string& name)
        {
            std::string out;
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
    } // namespace

    std::string ShortClassName(const std::type_info& type)
    {
        const std::string last = LastComponent(Engine::DemangledName(type));
        const size_t open = last.find('<');
        if (open == std::string::npos)
            return last;
        int depth = 0;
        int arguments = 1;
        for (size_t i = open; i < last.size(); ++i)
        {
            const char c = last[i];
            if (c == '<' || c == '(')
                ++depth;
            else if (c == '>' || c == ')')
                --depth;
            else if (c == ',' && depth == 1)
                ++arguments;
        }
        return last.substr(0, open) + "`" + std::to_string(arguments);
    }

    std::string FullClassName(const std::type_info& type)
    {
        return Dotted(Engine::DemangledName(type));
    }

    std::string ErrorText(const std::exception& error)
    {
        return Dotted(Engine::DemangledName(typeid(error))) + ": " + error.what();
    }

    std::string ErrorText(const std::exception_ptr& error)
    {
        if (!error)
            return "no error";
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& known)
        {
            return ErrorText(known);
        }
        catch (...)
        {
            return "an unknown error";
        }
    }

    void LogError(const std::string& message)
    {
        Engine::Console::Error(message);
    }
} // namespace Korvel::Framework::Persistence::detail
