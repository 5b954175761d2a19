/*
 * Builds the list of army cards offered for one slot and moves the chosen card into that slot.
 * Opening the selector stores the slot, the callback and the modifications, then scores, bars and
 * sorts a fresh set of entries. Picking works on those stored values, so it depends on an earlier
 * opening. The marks for cards already in the hero's army are computed separately, which lets them
 * be refreshed without rebuilding the list.
 */
#include "game/Prefabs/UnitCardSelector.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Guard.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/UnitConditions.h"

#include <algorithm>

namespace Scripts::UI::Prefabs
{
    void UnitCardSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Army = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_Heroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_Power = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        // The army and the heroes are required. The power service is not checked here: without it
        // each entry keeps a power of 0 and the list stays in army order.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_Army);
        Korvel::Framework::Core::Guard::ThrowIfNull(m_Heroes);
    }

    void UnitCardSelector::SetModificators(Modifications modifications)
    {
        m_Modifications = std::move(modifications);
    }

    void UnitCardSelector::ShowSelectorFor(HeroArmyCardSlot* slot, Refreshed refreshed, Modifications modifications)
    {
        m_Slot = Engine::ObjectRef<HeroArmyCardSlot>(slot);
        *m_Refreshed = std::move(refreshed);
        // Stored before the loop because scoring and barring both read the member, and Pick later
        // hands the same rules to the slot.
        m_Modifications = std::move(modifications);
        m_Entries->clear();
        if (m_Army != nullptr)
            for (auto& card : m_Army->GetCardArmy())
            {
                Entry entry;
                entry.Card = std::move(card);
                const auto* stack = entry.Card.Stack.get();
                const auto* unit = stack != nullptr ? stack->UnitTemplate().get() : nullptr;
                if (m_Power != nullptr && stack != nullptr)
                {
                    const int level = entry.Card.Card != nullptr && entry.Card.Card->CurrentState() != nullptr
                                          ? entry.Card.Card->CurrentState()->Level()
                                          : 1;
                    entry.Power = m_Power->ComputeUnitScore(unit, stack->MaxCount(), level, &m_Modifications);
                }
                // Only modifications that are also unit constraints can bar a card, and a met
                // condition means barred. One match is enough; nothing later in the loop enables
                // the entry again.
                for (const auto& modification : m_Modifications)
                    if (auto* barred =
                            dynamic_cast<Scripts::Runtime::Units::UnitTemplateConstrain*>(modification.get()))
                        if (unit != nullptr && barred->IsConditionMet(unit))
                            entry.Enabled = false;
                m_Entries->push_back(std::move(entry));
            }
        // Strongest first, with equal powers left in army order: powers 5, 9, 5 become 9, then the
        // first 5, then the second.
        std::stable_sort(m_Entries->begin(), m_Entries->end(),
                         [](const Entry& left, const Entry& right) { return left.Power > right.Power; });
        RefreshFilled();
        Owner()->SetActive(true);
    }

    void UnitCardSelector::RefreshFilled()
    {
        // Collects the ids first, so each entry needs one lookup and not a walk through the hero's
        // army.
        std::set<int32_t> inArmy;
        if (m_Heroes != nullptr)
            for (const auto& card : m_Heroes->GetHeroCardArmy())
                inArmy.insert(card.Id);
        for (Entry& entry : *m_Entries)
            entry.InHeroArmy = inArmy.count(entry.Card.Id) > 0;
    }

    void UnitCardSelector::Hide()
    {
        Owner()->SetActive(false);
    }

    bool UnitCardSelector::Pick(int32_t cardId)
    {
        HeroArmyCardSlot* slot = m_Slot.Get();
        if (slot == nullptr)
            return false;
        auto found = std::find_if(m_Entries->begin(), m_Entries->end(),
                                  [cardId](const Entry& entry) { return entry.Card.Id == cardId; });
        if (found == m_Entries->end() || !found->Enabled)
            return false;
        // Copied, not referenced, because emptying and filling the slot raise events, and a
        // listener that reopens the selector would rebuild the entries under the iterator.
        const Scripts::Runtime::Player::ArmyStackCard card = found->Card;
        slot->EmptySlot();
        // Has to precede filling: the slot's FillCard scores with these modifications, so the
        // placed card is judged by the rules used for the list.
        slot->CombatModifications = m_Modifications;
        slot->FillSlot(card);
        if (*m_Refreshed)
            (*m_Refreshed)(slot->CardFill.Get());
        RefreshFilled();
        Hide();
        return true;
    }
} // namespace Scripts::UI::Prefabs
