#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Map
{
    // Whether a bought auto-heal period is running: the army is then healed after every battle.
    class IArmyAutoHeal : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IArmyAutoHeal, Korvel::Framework::Core::IService);

        virtual bool IsAutoHealActive() = 0;
    };
} // namespace Scripts::Runtime::Map
