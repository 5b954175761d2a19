#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Players::PlayerAcount
{
    // The account service: it works through messages and has no operations of its own.
    class IPlayerAccount : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerAccount, Korvel::Framework::Core::IService);
    };
} // namespace Scripts::Runtime::Players::PlayerAcount
