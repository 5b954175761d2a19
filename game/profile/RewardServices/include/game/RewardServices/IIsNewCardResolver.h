#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Scripts::Cards
{
    class GameCard;
}

namespace Scripts::Runtime::Rewards
{
    // Whether a card would be new to the player.
    class IIsNewCardResolver : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IIsNewCardResolver, Korvel::Framework::Core::IService);

        virtual bool IsNew(const ::Scripts::Cards::GameCard* card) = 0;
    };
} // namespace Scripts::Runtime::Rewards
