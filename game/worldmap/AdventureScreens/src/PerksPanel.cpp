/*
 * Drives a row of perk cards, matching perks to cards by index. Saved perks are uncovered at once,
 * while rolled ones are turned one after another with a delay between them. The coroutines work on
 * copies of the card list and the delays, so they do not read the panel's members after a wait.
 */
#include "game/AdventureScreens/PerksPanel.h"

#include "game/Rewards/Perk.h"
#include "game/Utils/TaskHelper.h"

#include <algorithm>
#include <utility>

namespace Scripts::Runtime::AdventureScreens
{
    using Utils::TaskHelper::DelayUnScaled;

    // Unresolved cards stay in the list as null. Dropping them would shift the later cards and
    // give them the wrong perks.
    std::vector<AdventurePerkVisualAnimated*> PerksPanel::Cards() const
    {
        std::vector<AdventurePerkVisualAnimated*> cards;
        for (const auto& visual : m_PerkVisuals)
            cards.push_back(visual.Get());
        return cards;
    }

    void PerksPanel::ShowPreRolledPerks(const PerkList& perks)
    {
        const std::vector<AdventurePerkVisualAnimated*> cards = Cards();
        // The shorter list sets the count: with three perks and two cards, the third perk is not
        // shown.
        for (size_t i = 0; i < std::min(perks.size(), cards.size()); ++i)
        {
            if (cards[i] == nullptr || perks[i] == nullptr)
                continue;
            cards[i]->Setup(*perks[i]);
            cards[i]->ForceUncover();
        }
    }

    void PerksPanel::Refresh()
    {
        for (AdventurePerkVisualAnimated* card : Cards())
            if (card != nullptr)
                card->ResetAnim();
    }

    Engine::Task<> PerksPanel::PrepareReroll()
    {
        const float delay = m_AnimationDelay;
        const std::vector<Engine::ObjectRef<AdventurePerkVisualAnimated>> visuals = m_PerkVisuals;
        for (const auto& visual : visuals)
        {
            if (AdventurePerkVisualAnimated* card = visual.Get())
                card->Reroll();
            // The wait also follows an unresolved card and the last card, so the total time
            // depends only on the number of slots.
            co_await DelayUnScaled(delay);
        }
    }

    Engine::Task<> PerksPanel::AnimatePerksRoll(PerkList perks)
    {
        const float delay = m_AnimationDelay;
        const float afterDelay = m_AfterAnimationDelay;
        const std::vector<Engine::ObjectRef<AdventurePerkVisualAnimated>> visuals = m_PerkVisuals;
        for (size_t i = 0; i < perks.size() && i < visuals.size(); ++i)
        {
            // Not awaited, so the next card starts after the delay whether or not this one has
            // finished turning.
            AnimatePerk(visuals[i].Get(), perks[i]).Forget();
            co_await DelayUnScaled(delay);
        }
        co_await DelayUnScaled(afterDelay);
    }

    // Has no wait inside, so the raw card pointer is not held across a suspension. A null perk
    // still turns the card, with whatever it showed before.
    Engine::Task<> PerksPanel::AnimatePerk(AdventurePerkVisualAnimated* visual, std::shared_ptr<Settings::Perk> perk)
    {
        if (visual == nullptr)
            co_return;
        if (perk != nullptr)
            visual->Setup(*perk);
        visual->Ready();
        visual->Uncover();
        co_return;
    }
} // namespace Scripts::Runtime::AdventureScreens
