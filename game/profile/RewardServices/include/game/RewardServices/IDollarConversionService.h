#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Cards/Card.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // Turns a reward priced in dollars into a count of a currency or of card copies, by the
    // exchange rates of an arena rank (-1: the highest reached) and the rounding table.
    class IDollarConversionService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDollarConversionService, Korvel::Framework::Core::IService);

        virtual int32_t GetCount(const Korvel::Framework::Currencies::GameCurrency* currency, float dollars,
                                 int32_t toArena) = 0;
        virtual int32_t GetCount(::Scripts::Cards::CardType cardType,
                                 const Korvel::Framework::MetaCards::GameCardRarity* rarity, float dollars,
                                 int32_t toArena) = 0;
    };
} // namespace Scripts::Runtime::Rewards
