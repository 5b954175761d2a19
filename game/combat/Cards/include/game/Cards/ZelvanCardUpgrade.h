#pragma once

#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaCards/IGameCardUpgrade.h"

#include <cstdint>
#include <vector>

namespace Scripts::Cards
{
    // What the next level of a unit, spell or hero card takes. UpgradeCost is the amount of
    // the currency with id 2 in the price; Resources is the whole price (empty at the top).
    class ZelvanCardUpgrade : public Korvel::Framework::MetaCards::IGameCardUpgrade
    {
    public:
        int32_t CardsNeededForNextLevel() const override { return m_CardsNeededForNextLevel; }
        void SetCardsNeededForNextLevel(int32_t value) override { m_CardsNeededForNextLevel = value; }
        int64_t UpgradeCost() const override { return m_UpgradeCost; }
        void SetUpgradeCost(int64_t value) override { m_UpgradeCost = value; }
        int32_t MaxLevel() const override { return m_MaxLevel; }
        void SetMaxLevel(int32_t value) override { m_MaxLevel = value; }

        std::vector<Korvel::Framework::Currencies::CurrencyChange> Resources;
        // The first stored level an unpromoted unit card cannot reach by upgrading.
        int32_t PromotionRequiredFromLevel = 0;

    private:
        int32_t m_CardsNeededForNextLevel = 0;
        int64_t m_UpgradeCost = 0;
        int32_t m_MaxLevel = 0;
    };
} // namespace Scripts::Cards
