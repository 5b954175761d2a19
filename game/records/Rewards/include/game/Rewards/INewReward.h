#pragma once

namespace Scripts::Runtime::Rewards
{
    // A reward that gives the player something not owned yet (views show a "new" mark).
    class INewReward
    {
    public:
        virtual ~INewReward() = default;
        virtual bool IsNewReward() const = 0;
    };
} // namespace Scripts::Runtime::Rewards
