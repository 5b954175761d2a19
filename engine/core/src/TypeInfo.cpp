/*
 * Turns a std::type_info into a readable type name, or the raw name if demangling fails.
 */
#include "engine/core/TypeInfo.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine
{
    std::string DemangledName(const std::type_info& type)
    {
        int status = 0;
        // The demangler allocates with malloc, hence std::free as deleter.
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         std::free);
        return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    }
} // namespace Engine
