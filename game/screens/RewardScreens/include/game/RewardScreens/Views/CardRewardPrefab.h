#pragma once

#include "game/CardWidgets/GameCardHeader.h"
#include "game/RewardScreens/Views/RarityColouring.h"
#include "game/Rewards/Views/RewardPrefab.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // Copies of a unit or spell card: the card's name, "×{0}" and icon, its header, and the rarity
    // colouring. A preview shows the card it names.
    class CardRewardPrefab : public Scripts::Runtime::Rewards::Views::RewardPrefab
    {
    public:
        RarityColouring Rarity;
        Engine::ObjectRef<GameCardHeader> Header;

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview& preview) override;
    };

    class UnitCardRewardPrefab final : public Engine::Behaviour<UnitCardRewardPrefab, CardRewardPrefab>
    {
    };

    class SpellRewardPrefab final : public Engine::Behaviour<SpellRewardPrefab, CardRewardPrefab>
    {
    };
} // namespace Scripts::Runtime::Screens::Rewards
