/*
 * Builds the list of unit cards an opponent may field from the cards unlocked up to a rank. The
 * plain overload gathers that pool and either returns it whole or draws a random selection. The
 * selector overload fetches the whole pool, serves the type rules in order and fills the remaining
 * slots from what is left. Picked cards leave the local pool, so the unlock configuration is not
 * touched and a pool entry is handed out at most once. The order of the draws decides the result
 * for a given random sequence.
 */
#include "game/OpponentGeneration/UnlockedCardsUnitArmySelector.h"

#include "framework/Extensions/ListExtensions.h"
#include "game/Units/UnitType.h"

#include <utility>

namespace Scripts::AI::Opponents
{
    using Scripts::Cards::UnitCardReference;
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;

    namespace
    {
        // The list must not be empty, which the callers check first. The card is copied out before
        // the erase, because erasing shifts the later cards into its place.
        UnitCardReference PickAt(std::vector<UnitCardReference>& list,
                                 Korvel::Framework::Core::Randomization::IRandom* random)
        {
            const auto index =
                static_cast<size_t>(ListExtensions::detail::DrawIndex(random, static_cast<int32_t>(list.size())));
            UnitCardReference picked = list[index];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            return picked;
        }

        // Matches by id and stops at the first hit, so a card that the pool holds twice loses one
        // entry per pick. An id that is not found leaves the list as it is.
        void RemoveFirst(std::vector<UnitCardReference>& list, const UnitCardReference& card)
        {
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->Id() == card.Id())
                {
                    list.erase(it);
                    return;
                }
        }

        // A card without an asset, or whose type is not a UnitType, is compared as a null type
        // instead of being dereferenced.
        bool IsOfType(const UnitCardReference& card, const Scripts::Runtime::Units::UnitType* type)
        {
            const auto asset = card.Asset();
            const auto* cardType =
                asset != nullptr ? dynamic_cast<const Scripts::Runtime::Units::UnitType*>(asset->Type()) : nullptr;
            return Scripts::Runtime::Units::Equals(cardType, type);
        }
    } // namespace

    UnlockedCardsUnitArmySelector::UnlockedCardsUnitArmySelector(
        std::function<const Scripts::Cards::CardUnlocking*()> unlocking)
        : m_Unlocking(std::move(unlocking))
    {
    }

    std::vector<UnitCardReference> UnlockedCardsUnitArmySelector::GetAvailableCards(
        int32_t rank, int32_t slotCount, Korvel::Framework::Core::Randomization::IRandom* random)
    {
        std::vector<UnitCardReference> cards;
        // An empty function or a null result leaves the pool empty; it is not an error here.
        const Scripts::Cards::CardUnlocking* unlocking = m_Unlocking ? m_Unlocking() : nullptr;
        if (unlocking != nullptr)
            for (const auto* entry : unlocking->GetUnlockedCardsToRank(rank + 1))
                cards.insert(cards.end(), entry->UnitCards.begin(), entry->UnitCards.end());
        // -1 asks for the whole pool in unlock order and makes no random draw, which the selector
        // overload relies on.
        if (slotCount == -1)
            return cards;
        return ListExtensions::SelectRandom(cards, slotCount, random);
    }

    std::vector<UnitCardReference> UnlockedCardsUnitArmySelector::GetAvailableCards(
        const ArmySelector& selector, int32_t rank, int32_t slotCount,
        Korvel::Framework::Core::Randomization::IRandom* random)
    {
        std::vector<UnitCardReference> pool = GetAvailableCards(rank, -1, random);
        std::vector<UnitCardReference> result;
        // Counts the cards the rules ask for, not those found. With a rule for 2 and a slotCount
        // of 4, the last loop runs for i = 2 and 3.
        int32_t asked = 0;
        for (const UnitTypeCount& rule : selector.TypesSelector)
        {
            // Rebuilt for each rule from the pool as the earlier rules left it, so two rules of
            // the same type do not share a card.
            std::vector<UnitCardReference> matches;
            for (const auto& card : pool)
                if (IsOfType(card, rule.Condition.Get()))
                    matches.push_back(card);
            for (int32_t i = 0; i < rule.Count; ++i)
            {
                if (!matches.empty())
                {
                    UnitCardReference picked = PickAt(matches, random);
                    // The pick came from the copy in matches, so the pool has to lose it too;
                    // otherwise a later draw could return the same entry again.
                    RemoveFirst(pool, picked);
                    result.push_back(std::move(picked));
                }
                else if (!pool.empty())
                    result.push_back(PickAt(pool, random));
            }
            asked += rule.Count;
        }
        for (int32_t i = asked; i < slotCount && !pool.empty(); ++i)
            result.push_back(PickAt(pool, random));
        return result;
    }
} // namespace Scripts::AI::Opponents
