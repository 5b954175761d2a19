#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/Prefabs/CardBasePrefab.h"

#include <memory>

namespace Scripts::UI::Prefabs
{
    // A card view of the collection, the kind the card slots hold: it reports a click on
    // itself and can be shown greyed out.
    class ConcreteCardPrefab
        : public Engine::Behaviour<ConcreteCardPrefab,
                                   CardBasePrefab<std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>>>
    {
    public:
        using CardPointer = std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>;

        // Optional: over a card the player cannot use yet.
        Engine::ObjectRef<Engine::UI::Image> LockedOverlay;

        // (view, view).
        Engine::Event<ConcreteCardPrefab*, ConcreteCardPrefab*> OnUnitClick;

        int32_t CardId() const { return card != nullptr ? card->Id() : 0; }

        // The card with the player's level and copies; a card not unlocked shows its lock and no
        // level. The view ends enabled.
        void SetCard(CardPointer shown, bool unlocked);
        using CardBasePrefab<CardPointer>::SetCard;
        void SetLocked(bool locked);

        // Bound to the view's own control.
        void Click() { OnUnitClick.Invoke(this, this); }

        // Greys the card's picture and rarity panel and hides its level. Enabling again gives
        // back full colour only to the pictures this greyed: others keep their own look.
        virtual void SetDisabled(bool disabled);
        bool Disabled() const { return m_Disabled; }

    private:
        bool m_Disabled = false;
    };
} // namespace Scripts::UI::Prefabs
