/*
 * Gives the map economy tests a common clock and short names for the shared wallet and timed-event
 * fakes.
 */
#pragma once

#include "framework/Testing/ManualClock.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/TimedEvents/TimedEventsSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MapEconomyTests
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    using Korvel::Framework::Testing::ManualClock;

    // The economy's clock, moved by hand: 10 March 2026 at noon UTC, local time an hour ahead.
    inline ManualClock EconomyClock()
    {
        // The hour between local and UTC time exposes code that mixes Now() with UtcNow(). The UTC
        // day changes after 12 hours, or 43200 s.
        return ManualClock(Engine::DateTime(2026, 3, 10, 12, 0, 0), Engine::TimeSpan::FromSeconds(3600));
    }

    using FakeWallet = Scripts::Testing::FakeWallet;

    // The choosable flag decides whether PlayerMapMovementPointsService can take its prices from
    // this event.
    class FakeEvent final : public Scripts::Testing::FakeTimedEvent
    {
    public:
        FakeEvent(int32_t id, bool choosable) : FakeTimedEvent(id, choosable) {}
    };

    using FakeEvents = Scripts::Testing::FakeTimedEvents;
} // namespace MapEconomyTests
