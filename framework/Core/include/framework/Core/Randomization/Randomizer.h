#pragma once

#include "engine/core/Vector2.h"
#include "framework/Core/Randomization/TimeObject.h"

#include <map>
#include <string>

namespace Korvel::Framework::Core::Randomization
{
    // Chance-in-time bookkeeping per text id on the engine's frame clock (needs a current
    // runtime), and a random point around a circle; draws from the engine's global random.
    class Randomizer
    {
    public:
        // Whether an event may happen now: never within `maxTime` seconds of the last yes,
        // with chance `sance` after that, and surely from twice that on. A new id may answer
        // yes at once. A yes restarts the wait unless `onlyView`.
        static bool SanceInTime(const std::string& id, float maxTime, float sance, bool onlyView);
        static void SanceInTimeSetExpired(const std::string& id);
        static bool IsExistSanceInTime(const std::string& id);
        static void SanceInTimeRemove(const std::string& id);

        // A random direction times a distance drawn uniformly between the two.
        static Engine::Vector2 OutsideCirclePos(float CircleRadius, float MaxDistance);

        // Forgets every id; for test fixtures.
        static void Reset();

    private:
        static std::map<std::string, TimeObject>& m_Dictonary();
    };
} // namespace Korvel::Framework::Core::Randomization
