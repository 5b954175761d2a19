#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/Prefabs/CardBasePrefab.h"
#include "game/SpellCards/ZelvanSpellCard.h"

#include <memory>

namespace Scripts::Runtime::CardScreens
{
    // An owned spell card of the library: the card with its level and copies, and its mana cost.
    class HeroSpellCardPrefab
        : public Engine::Behaviour<HeroSpellCardPrefab,
                                   Scripts::UI::Prefabs::CardBasePrefab<std::shared_ptr<Spells::ZelvanSpellCard>>>
    {
    public:
        using CardPointer = std::shared_ptr<Spells::ZelvanSpellCard>;

        Engine::ObjectRef<Engine::UI::Text> ManaCost;

        // Shows the card lowered.
        void SetSpellCard(CardPointer shown);
    };
} // namespace Scripts::Runtime::CardScreens
