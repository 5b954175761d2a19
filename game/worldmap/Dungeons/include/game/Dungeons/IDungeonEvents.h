/*
 * Lets listeners follow dungeon entries, exits and unlocks without depending on the operations
 * behind them. DungeonService implements it and passes pointers to its own saved records, so a
 * listener sees the live record and not a snapshot.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Dungeons/DungeonData.h"

namespace Scripts::Runtime::Dungeons
{
    // Raised synchronously, in subscription order.
    class IDungeonEvents : public virtual Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDungeonEvents, Korvel::Framework::Core::IService);

        virtual Engine::Event<DungeonData*>& OnDungeonEnter() = 0;
        virtual Engine::Event<DungeonData*>& OnDungeonExit() = 0;
        virtual Engine::Event<DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&>&
        OnDungeonUnlocked() = 0;
    };
} // namespace Scripts::Runtime::Dungeons
