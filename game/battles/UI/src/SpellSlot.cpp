/*
 * Switches a slot between showing a spell and being empty, and connects its two buttons to the
 * click handlers inherited from SpellView.
 */
#include "game/UI/CombatScreen/SpellSlot.h"

namespace Scripts::UI::CombatScreen
{
    void SpellSlot::Awake()
    {
        // The handlers belong to the base class, so the delegate is given a pointer of that type
        // to match the member pointer.
        SpellView<SpellSlot>* view = this;
        if (auto* button = m_SpellButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(view, &SpellView<SpellSlot>::OnClick));
        if (auto* button = m_InfoButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(view, &SpellView<SpellSlot>::InfoClick));
    }

    void SpellSlot::SetSpell(SpellPtr spell)
    {
        if (auto* graphics = m_SpellGraphics.Get())
            graphics->SetActive(true);
        if (auto* empty = m_EmptySlot.Get())
            empty->SetActive(false);
        // Listeners added for the previous spell are dropped here, so subscribe after SetSpell,
        // not before it.
        OnSpellClick.Clear();
        OnSpellInfoClick.Clear();
        ShowSpell(std::move(spell));
    }

    void SpellSlot::Clear()
    {
        if (auto* empty = m_EmptySlot.Get())
            empty->SetActive(true);
        if (auto* graphics = m_SpellGraphics.Get())
            graphics->SetActive(false);
        if (auto* panel = UnavailablePanel.Get())
            panel->SetActive(false);
        OnSpellClick.Clear();
        OnSpellInfoClick.Clear();
    }
} // namespace Scripts::UI::CombatScreen
