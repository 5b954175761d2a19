#pragma once

#include "engine/core/Event.h"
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
        // (view, view).
        Engine::Event<ConcreteCardPrefab*, ConcreteCardPrefab*> OnUnitClick;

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
