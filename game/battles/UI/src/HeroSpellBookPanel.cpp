/*
 * Pages a hero's spells through a fixed set of slots and passes clicks on them to its own events.
 * Awake connects the swipe and the buttons to the page methods. Init stores the spells and the
 * mana state and shows page zero, and page turns change the current index and refill the slots
 * through ShowPage. Show and Close drive the animator, and closing switches the object off after a
 * delay that Show can cancel.
 */
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"

#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"

#include <algorithm>

namespace Scripts::UI::CombatScreen
{
    float HeroSpellBookPanel::ManaFraction(int mana, int total)
    {
        // The casts keep the fraction that integer division would drop: 30 of 120 gives 0.25. A
        // total of 0 gives an empty bar instead of a division by zero.
        return total > 0 ? static_cast<float>(mana) / static_cast<float>(total) : 0.0f;
    }

    void HeroSpellBookPanel::Play(const Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>& sound)
    {
        if (auto* present = sound.Get())
            present->Play();
    }

    void HeroSpellBookPanel::Awake()
    {
        if (auto* swipe = m_PageSwipe.Get())
        {
            swipe->OnDragLeft.Add(Engine::Delegate<void()>(this, &HeroSpellBookPanel::NextPage));
            swipe->OnDragRight.Add(Engine::Delegate<void()>(this, &HeroSpellBookPanel::PreviousPage));
        }
        if (auto* button = m_PreviousButton.Get())
        {
            // Listeners added earlier are dropped, so one click turns one page.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(Engine::Delegate<void()>(this, &HeroSpellBookPanel::PreviousPage));
        }
        if (auto* button = m_NextButton.Get())
        {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(Engine::Delegate<void()>(this, &HeroSpellBookPanel::NextPage));
        }
        // Unlike the page buttons, this one keeps the listeners it already has.
        if (auto* button = m_CloseButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &HeroSpellBookPanel::Close));
    }

    void HeroSpellBookPanel::OnDestroy()
    {
        if (auto* swipe = m_PageSwipe.Get())
        {
            // The delegates are built anew from the same object and method, so removal relies on
            // their comparing equal to those added in Awake. Changing a handler there means
            // changing it here too.
            swipe->OnDragLeft.Remove(Engine::Delegate<void()>(this, &HeroSpellBookPanel::NextPage));
            swipe->OnDragRight.Remove(Engine::Delegate<void()>(this, &HeroSpellBookPanel::PreviousPage));
        }
        for (auto& slot : m_SpellSlots)
            if (auto* present = slot.Get())
            {
                present->OnSpellClick.Remove(
                    Engine::Delegate<void(SpellSlot*, SpellPtr)>(this, &HeroSpellBookPanel::SlotSpellClicked));
                present->OnSpellInfoClick.Remove(
                    Engine::Delegate<void(SpellSlot*, SpellPtr)>(this, &HeroSpellBookPanel::SlotInfoClicked));
            }
    }

    void HeroSpellBookPanel::Init(std::vector<SpellPtr> spells, int manaRemaining, int manaTotal, bool turnAlreadyCast)
    {
        if (auto* mana = Mana.Get())
            mana->SetText(Engine::Text::Format("{0}", {manaRemaining}));
        // The mana state must be stored before the other Init runs, because that one draws the
        // first page with it.
        m_TurnAlreadyCast = turnAlreadyCast;
        m_ManaRemaining = manaRemaining;
        if (auto* fill = ManaFill.Get())
            Engine::Tweening::FillAmountTo(fill, ManaFraction(manaRemaining, manaTotal), 0.5f);
        if (auto* castLock = CastLock.Get())
            castLock->SetActive(turnAlreadyCast);
        Init(std::move(spells));
    }

    void HeroSpellBookPanel::Init(std::vector<SpellPtr> spells)
    {
        m_Spells = std::move(spells);
        // A page holds as many spells as there are slots, so the page size follows the slot list.
        m_SlotsOnPage = static_cast<int>(m_SpellSlots.size());
        m_CurrentPage = 0;
        ShowPage(0);
    }

    void HeroSpellBookPanel::ShowPage(int page)
    {
        const int size = m_SlotsOnPage;
        const int count = static_cast<int>(m_Spells.size());
        // With 8 slots and 19 spells, page 2 starts at index 16 and last is min(24, 19) = 19, so
        // three slots are filled and the other five are cleared.
        const int last = std::min(size + page * size, count);
        for (int i = 0; i < size; ++i)
        {
            SpellSlot* slot = m_SpellSlots[static_cast<size_t>(i)].Get();
            if (slot == nullptr)
                continue;
            const int index = page * size + i;
            if (index < last)
            {
                slot->SetSpell(m_Spells[static_cast<size_t>(index)]);
                // When the turn's cast is already used, the slots are told that no mana is left,
                // so they need no separate flag for it.
                slot->SetRemainingMana(m_TurnAlreadyCast ? 0 : m_ManaRemaining);
                slot->OnSpellClick.Add(
                    Engine::Delegate<void(SpellSlot*, SpellPtr)>(this, &HeroSpellBookPanel::SlotSpellClicked));
                slot->OnSpellInfoClick.Add(
                    Engine::Delegate<void(SpellSlot*, SpellPtr)>(this, &HeroSpellBookPanel::SlotInfoClicked));
            }
            else
                slot->Clear();
        }
        // Both button checks read m_CurrentPage rather than the page argument, so callers must
        // update that field before calling.
        if (auto* next = m_NextButton.Get())
            next->SetInteractable(HasSpellsForNextPage());
        if (auto* previous = m_PreviousButton.Get())
            previous->SetInteractable(HasSpellsForPreviousPage());
    }

    bool HeroSpellBookPanel::HasSpellsForNextPage() const
    {
        // Compares the end of the current page with the spell count. With 8 slots, page 1 ends at
        // 16, so 19 spells allow another page and 16 do not.
        return m_SlotsOnPage + m_SlotsOnPage * m_CurrentPage < static_cast<int>(m_Spells.size());
    }

    void HeroSpellBookPanel::NextPage()
    {
        // Swipes also arrive here and do not pass through the button, so its interactable state
        // alone would not stop a turn past the last page.
        if (!HasSpellsForNextPage())
            return;
        if (auto* effect = m_NextPageEffect.Get())
            effect->Play();
        Play(SwipeSFX);
        // The index is raised before the call, so the button states are worked out for the new
        // page.
        ShowPage(++m_CurrentPage);
    }

    void HeroSpellBookPanel::PreviousPage()
    {
        if (!HasSpellsForPreviousPage())
            return;
        if (auto* effect = m_PreviousPageEffect.Get())
            effect->Play();
        Play(SwipeSFX);
        ShowPage(--m_CurrentPage);
    }

    std::vector<SpellSlot*> HeroSpellBookPanel::Spells() const
    {
        std::vector<SpellSlot*> slots;
        // Unassigned slots come back as null entries, which keeps positions equal to those in
        // m_SpellSlots. Callers must check for null.
        for (const auto& slot : m_SpellSlots)
            slots.push_back(slot.Get());
        return slots;
    }

    void HeroSpellBookPanel::Show()
    {
        // A book opened again before its close delay ran out stays open.
        if (m_Deactivation->IsActive())
            m_Deactivation->Kill();
        if (auto* animator = Animator.Get())
            animator->SetTrigger(ResetTrigger);
        Owner()->SetActive(true);
        Play(OpenSFX);
    }

    void HeroSpellBookPanel::Close()
    {
        Play(CloseSFX);
        if (auto* animator = Animator.Get())
            animator->SetTrigger(CloseTrigger);
        // The object stays active for DisableWait so that the closing animation can be seen. The
        // reference is looked up when the delay ends, so a book destroyed in the meantime is left
        // alone.
        Engine::ObjectRef<Engine::SceneObject> book(Owner());
        *m_Deactivation = Engine::Tweening::DelayedCall(DisableWait,
                                                        [book]
                                                        {
                                                            if (auto* present = book.Get())
                                                                present->SetActive(false);
                                                        });
        m_Deactivation->Target(this);
    }

    void HeroSpellBookPanel::SlotSpellClicked(SpellSlot* slot, SpellPtr spell)
    {
        OnSpellClick.Invoke(slot, std::move(spell));
    }

    void HeroSpellBookPanel::SlotInfoClicked(SpellSlot* slot, SpellPtr spell)
    {
        OnSpellInfoClick.Invoke(slot, std::move(spell));
    }
} // namespace Scripts::UI::CombatScreen
