#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::DebugService
{
    // The in-game debug menu. This build has none: services that would add actions to it add
    // nothing, and no service of this kind is registered.
    class IDebugService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDebugService, Korvel::Framework::Core::IService);

        // Removes a group of debug actions.
        virtual void RemoveGroup(const std::string& name) = 0;
    };
} // namespace Scripts::Runtime::DebugService
