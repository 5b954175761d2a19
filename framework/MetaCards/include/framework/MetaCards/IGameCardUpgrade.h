#pragma once

#include "framework/MetaCards/IGameCard.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::MetaCards
{
    // What the next level of a card takes. UpgradeCost is a whole currency amount (the
    // tables hold whole numbers).
    class IGameCardUpgrade
    {
    public:
        virtual ~IGameCardUpgrade() = default;
        // Copies the player must hold in total; upgrades consume none.
        virtual int32_t CardsNeededForNextLevel() const = 0;
        virtual void SetCardsNeededForNextLevel(int32_t value) = 0;
        virtual int64_t UpgradeCost() const = 0;
        virtual void SetUpgradeCost(int64_t value) = 0;
        virtual int32_t MaxLevel() const = 0;
        virtual void SetMaxLevel(int32_t value) = 0;
    };

    // The upgrade rules the card databases ask.
    class IGameCardCalculations
    {
    public:
        virtual ~IGameCardCalculations() = default;
        virtual int32_t GetCardsNeededForLevel(const IGameCard& card, int32_t cardLevel) = 0;
        virtual int64_t GetCardUpgradeCost(const IGameCard& card, int32_t cardLevel) = 0;
        virtual std::shared_ptr<IGameCardUpgrade> GetNextLevelUpgradeDetails(const IGameCard& card,
                                                                             int32_t currentLevel) = 0;
        virtual int32_t GetCardMaxLevel(const IGameCard& card) = 0;
    };

    // The plain upgrade record.
    class CardUpgradeDetails : public IGameCardUpgrade
    {
    public:
        int32_t CardsNeededForNextLevel() const override { return m_CardsNeededForNextLevel; }
        void SetCardsNeededForNextLevel(int32_t value) override { m_CardsNeededForNextLevel = value; }
        int64_t UpgradeCost() const override { return m_UpgradeCost; }
        void SetUpgradeCost(int64_t value) override { m_UpgradeCost = value; }
        int32_t MaxLevel() const override { return m_MaxLevel; }
        void SetMaxLevel(int32_t value) override { m_MaxLevel = value; }

    private:
        int32_t m_CardsNeededForNextLevel = 0;
        int64_t m_UpgradeCost = 0;
        int32_t m_MaxLevel = 0;
    };
} // namespace Korvel::Framework::MetaCards
