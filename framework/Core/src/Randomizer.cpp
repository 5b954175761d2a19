/*
 * Answers timed chance queries per string id and picks random points in a ring. The queries share
 * one process-wide map from id to time stamp, read against the scaled game clock, and a granted
 * query moves its stamp to now. Reset empties that map for every caller.
 */
#include "framework/Core/Randomization/Randomizer.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"

namespace Korvel::Framework::Core::Randomization
{
    std::map<std::string, TimeObject>& Randomizer::m_Dictonary()
    {
        static std::map<std::string, TimeObject> dictionary;
        return dictionary;
    }

    bool Randomizer::SanceInTime(const std::string& id, float maxTime, float sance, bool onlyView)
    {
        const float now = Engine::Time::ScaledTime();
        auto& entries = m_Dictonary();
        auto found = entries.find(id);
        // A new id is backdated just past maxTime, so its first query already goes by chance: at
        // 0.25 with maxTime 10 the stamp is -9.76.
        if (found == entries.end())
            found = entries.emplace(id, TimeObject{now - maxTime - 0.01f}).first;
        TimeObject& entry = found->second;

        bool answer = false;
        // With a stamp of 0 and maxTime 10 the answer is no before 10, by chance from 10, and
        // certain from 20.
        if (now >= entry._time + 2.0f * maxTime)
            answer = true;
        else if (now < entry._time + maxTime)
            answer = false;
        else if (Engine::MathCs::Approximately(1.0f, sance))
            answer = true;
        else
            answer = Engine::Random::Value() < sance;

        // A mere look leaves the stamp alone, though it still files a new id.
        if (answer && !onlyView)
            entry._time = now;
        return answer;
    }

    void Randomizer::SanceInTimeSetExpired(const std::string& id)
    {
        // Files the id if it is new; the wait runs from now.
        m_Dictonary()[id]._time = Engine::Time::ScaledTime();
    }

    bool Randomizer::IsExistSanceInTime(const std::string& id)
    {
        return m_Dictonary().contains(id);
    }

    void Randomizer::SanceInTimeRemove(const std::string& id)
    {
        m_Dictonary().erase(id);
    }

    Engine::Vector2 Randomizer::OutsideCirclePos(float CircleRadius, float MaxDistance)
    {
        const Engine::Vector2 direction = Engine::Random::InsideUnitCircle().Normalized();
        const float distance = Engine::Random::Range(CircleRadius, MaxDistance);
        return Engine::Vector2(direction.x * distance, direction.y * distance);
    }

    void Randomizer::Reset()
    {
        m_Dictonary().clear();
    }
} // namespace Korvel::Framework::Core::Randomization
