#pragma once

#include "engine/ui/Text.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/RewardScreens/Views/RarityColouring.h"
#include "game/Rewards/Views/RewardPrefab.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // A hero: its header and rarity colouring, marked "New" for a hero not owned yet and
    // "Level up" otherwise.
    class HeroRewardPrefab final
        : public Engine::Behaviour<HeroRewardPrefab, Scripts::Runtime::Rewards::Views::RewardPrefab>
    {
    public:
        Engine::ObjectRef<HeroHeader> Header;
        Engine::ObjectRef<Engine::UI::Text> NewLabel;
        RarityColouring Rarity;

        void SetNew(bool isNew) override;

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview& preview) override;
    };
} // namespace Scripts::Runtime::Screens::Rewards
