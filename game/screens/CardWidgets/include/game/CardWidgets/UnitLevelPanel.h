#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/IGameCard.h"

#include <cstdint>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Runtime::Screens
{
    // The level text of a card view.
    class UnitLevelPanel : public Engine::Behaviour<UnitLevelPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> LevelText;
        // A hero's level is shown elsewhere: the panel stays as it is.
        bool IsHeroPanel = false;

        // The card's visual level, or "MAX" once it cannot be upgraded further.
        void Show(const Korvel::Framework::MetaCards::IConcreteCard& card);
        void SetLevel(int32_t level);
        // The visual level of a new card of that rarity.
        void SetLevel(const Korvel::Framework::MetaCards::GameCardRarity* cardRarity);
    };
} // namespace Scripts::Runtime::Screens
