#pragma once

#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <memory>

namespace RewardRevealTesting
{
    // A unit card service whose player owns one card, whatever id is asked for.
    class OneUnitCard final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(OneUnitCard, Scripts::Testing::UnitCardServiceStub);
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> Owned;
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> GetZelvanCard(int32_t) override
        {
            return Owned;
        }
    };

    // The player's instance of the card at level 1: `count` copies, `needed` for the next level.
    inline std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitCard> OwnedUnitCard(
        const std::shared_ptr<Scripts::Cards::UnitCard>& card, int count, int needed)
    {
        auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
        stats->count = count;
        auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
        upgrade->SetCardsNeededForNextLevel(needed);
        upgrade->SetMaxLevel(5);
        auto owned = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
        owned->Setup(card, stats, upgrade);
        return owned;
    }
} // namespace RewardRevealTesting
