#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Cards/Card.h"
#include "game/Screens/UsedCardPrefab.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // The cards something unlocks, one item each; spells and heroes take their own templates
    // when the panel has them, units (and the others without one) the default template.
    class UnlocksPanel : public Engine::Behaviour<UnlocksPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                                    Scripts::Cards::Card, UsedCardPrefab>>
    {
    public:
        Engine::ObjectRef<UsedCardPrefab> SpellPrefab;
        Engine::ObjectRef<UsedCardPrefab> HeroPrefab;

        void Clear() override;

    protected:
        UsedCardPrefab* Instantiete(const Scripts::Cards::Card& setupObject) override;
        void SetupPrefab(const Scripts::Cards::Card& setupObject, UsedCardPrefab* prefab) override;
    };
} // namespace Scripts::Runtime::Screens
