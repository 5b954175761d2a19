#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::AdventureScreens
{
    // A fixed row of animated perk cards that plays the roll and the reroll. Perks beyond the
    // cards are not shown; cards beyond the perks are left as they were.
    class PerksPanel : public Engine::Behaviour<PerksPanel>
    {
    public:
        using PerkList = std::vector<std::shared_ptr<Settings::Perk>>;

        std::vector<Engine::ObjectRef<AdventurePerkVisualAnimated>> m_PerkVisuals;
        // Seconds between two cards.
        float m_AnimationDelay = 0.2f;
        // Seconds after the last card of a roll.
        float m_AfterAnimationDelay = 0.8f;

        // The perks on their cards at once, uncovered.
        void ShowPreRolledPerks(const PerkList& perks);
        // Every card back to its start.
        void Refresh();
        // Every card turns for the reroll, one after another.
        Engine::Task<> PrepareReroll();
        // Each card in turn gets its perk and uncovers; ends a while after the last one.
        Engine::Task<> AnimatePerksRoll(PerkList perks);
        Engine::Task<> AnimatePerk(AdventurePerkVisualAnimated* visual, std::shared_ptr<Settings::Perk> perk);

    private:
        // The cards in order, those destroyed left out.
        std::vector<AdventurePerkVisualAnimated*> Cards() const;
    };
} // namespace Scripts::Runtime::AdventureScreens
