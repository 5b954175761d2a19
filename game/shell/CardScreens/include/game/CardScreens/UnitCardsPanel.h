#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/CardScreens/UnitTierCardsPanel.h"

#include <vector>

namespace Scripts::Runtime::CardScreens
{
    // The owned cards in tiers (one tier today), tall enough for all of them.
    class UnitCardsPanel : public Engine::Behaviour<UnitCardsPanel>
    {
    public:
        // How long after being shown the panel takes its tiers' height: they lay out first.
        static constexpr float FitDelay = 0.1f;

        Engine::ObjectRef<UnitTierCardsPanel> CardsPrefab;
        Engine::ObjectRef<Engine::SceneObject> Parent;
        Engine::ObjectRef<Engine::UI::Text> Caption;

        Engine::Event<ConcreteCardPrefab*, ConcreteCardPrefab*> OnUnitClick;

        void Initialise(const UnitTierCardsPanel::Cards& cards);
        void Refresh(const UnitTierCardsPanel::Cards& cards);

        std::vector<UnitTierCardsPanel*> Tiers() const;

    protected:
        void OnEnable() override;
        void OnDestroy() override;

    private:
        void Clicked(ConcreteCardPrefab* sender, ConcreteCardPrefab* view) { OnUnitClick.Invoke(sender, view); }
        void FitHeight();

        Engine::Transient<std::vector<Engine::ObjectRef<UnitTierCardsPanel>>> m_Tiers;
        Engine::Transient<Engine::Tween> m_Fit;
    };
} // namespace Scripts::Runtime::CardScreens
