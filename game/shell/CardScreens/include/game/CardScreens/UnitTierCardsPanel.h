#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prefabs/ConcreteCardPrefab.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Runtime::CardScreens
{
    using Scripts::UI::Prefabs::ConcreteCardPrefab;

    // One tier of owned cards: the held ones first, the commoner before the rarer, then those
    // not held.
    class UnitTierCardsPanel : public Engine::Behaviour<UnitTierCardsPanel>
    {
    public:
        using Cards = std::vector<ConcreteCardPrefab::CardPointer>;

        Engine::ObjectRef<ConcreteCardPrefab> CardPrefab;
        // Optional: kept under the cards.
        Engine::ObjectRef<Engine::UI::Image> Background;
        // Where the card views go.
        Engine::ObjectRef<Engine::SceneObject> Parent;
        Engine::ObjectRef<Engine::UI::Text> Caption;
        int32_t Id = 0;

        // (clicked view, clicked view).
        Engine::Event<ConcreteCardPrefab*, ConcreteCardPrefab*> OnUnitClick;

        void Initialise(const Cards& cards, int32_t id);
        // The tier of one rarity, captioned with its name; left in the given order.
        void Initialise(const Cards& cards, const Korvel::Framework::MetaCards::GameCardRarity& rarity);
        // Shows each card again on its view (cards without one are skipped), then orders.
        void Refresh(const Cards& cards);
        void Order();
        float GetHeight() const;

        const std::vector<ConcreteCardPrefab*> Views() const;

    protected:
        void OnDestroy() override;

    private:
        void Add(const Cards& cards);
        void Clicked(ConcreteCardPrefab* sender, ConcreteCardPrefab* view) { OnUnitClick.Invoke(sender, view); }

        Engine::Transient<std::vector<Engine::ObjectRef<ConcreteCardPrefab>>> cards;
    };
} // namespace Scripts::Runtime::CardScreens
