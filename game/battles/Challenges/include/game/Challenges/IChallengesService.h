#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <vector>

namespace Scripts::Runtime::Challenges
{
    class ChallengeSettings;
    class IChallenge;
    class ITimeScheduler;

    // One row of the challenge list: a running challenge, or one still to come.
    struct ChallengeData
    {
        ChallengeSettings* Settings = nullptr;
        IChallenge* ActiveChallenge = nullptr;
        ITimeScheduler* Scheduler = nullptr;

        bool Active() const { return ActiveChallenge != nullptr; }
    };

    // The scheduled challenges.
    class IChallengesService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IChallengesService, Korvel::Framework::Core::IService);

        // The unlock condition, asked now: the challenges are open to the player.
        virtual bool Active() const = 0;
        // The running challenges, then the next ones to come, each group soonest first.
        virtual std::vector<ChallengeData> GetChallenges() = 0;
    };
} // namespace Scripts::Runtime::Challenges
