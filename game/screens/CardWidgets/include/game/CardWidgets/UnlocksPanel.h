#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Cards/Card.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // One unlocked card: its icon, its name and a frame in its rarity colour.
    class UnlockedCardItem : public Engine::Behaviour<UnlockedCardItem>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Text> NameText;
        Engine::ObjectRef<Engine::UI::Image> RarityFrame;

        void SetCard(const Scripts::Cards::Card& card);
        const Scripts::Cards::Card& Card() const { return m_Card; }

    private:
        Scripts::Cards::Card m_Card;
    };

    // The cards something unlocks, one item each; spells and heroes take their own templates
    // when the panel has them, units (and the others without one) the default template.
    class UnlocksPanel : public Engine::Behaviour<UnlocksPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                                    Scripts::Cards::Card, UnlockedCardItem>>
    {
    public:
        Engine::ObjectRef<UnlockedCardItem> SpellPrefab;
        Engine::ObjectRef<UnlockedCardItem> HeroPrefab;

        void Clear() override;

    protected:
        UnlockedCardItem* Instantiete(const Scripts::Cards::Card& setupObject) override;
        void SetupPrefab(const Scripts::Cards::Card& setupObject, UnlockedCardItem* prefab) override;
    };
} // namespace Scripts::Runtime::Screens
