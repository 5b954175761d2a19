#pragma once

#include "engine/core/Event.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/Prefabs/CardBasePrefab.h"

#include <memory>

namespace Scripts::UI::Prefabs
{
    // A card view of the collection, the kind the card slots hold: it reports a click on
    // itself.
    class ConcreteCardPrefab
        : public Engine::Behaviour<ConcreteCardPrefab,
                                   CardBasePrefab<std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard>>>
    {
    public:
        // (view, view).
        Engine::Event<ConcreteCardPrefab*, ConcreteCardPrefab*> OnUnitClick;

        // Bound to the view's own control.
        void Click() { OnUnitClick.Invoke(this, this); }
    };
} // namespace Scripts::UI::Prefabs
