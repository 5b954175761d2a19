/*
 * Lists spells grouped by level and shows the details of a chosen one. A click travels from the
 * spell book to its SpellChosePanel, which adds itself as sender, and from there to the
 * SpellLibraryPanel that subscribed in SetupPrefab. The magic stat goes the other way, from
 * SetMagicStat to Refresh on each live level panel. SpellInfoDetail stands apart and only displays
 * what it is given.
 */
#include "game/CardScreens/SpellLibraryPanel.h"

#include "engine/text/NumberFormat.h"

#include <utility>

namespace Scripts::Runtime::CardScreens
{
    void SpellChosePanel::Setup(std::vector<SpellPtr> spells, int level)
    {
        spellLevel = level;
        if (auto* text = SpellLevel.Get())
            text->SetText(Engine::Text::Format("Spell Level {0}", {level}));
        auto* book = SpellBookPanel.Get();
        if (book == nullptr)
            return;
        book->Init(std::move(spells));
        // Setup can run again with other spells. The flag keeps the handler from being added
        // twice, which would report one click two times.
        if (!m_Listening)
        {
            book->OnSpellClick.Add({this, &SpellChosePanel::SpellClicked});
            m_Listening = true;
        }
    }

    void SpellChosePanel::Refresh(int magiStat)
    {
        if (auto* unavailable = UnavailablePanel.Get())
            unavailable->SetActive(magiStat < spellLevel);
    }

    void SpellChosePanel::SpellClicked(Scripts::UI::CombatScreen::SpellSlot* slot, SpellPtr spell)
    {
        (void)slot;
        OnSpellClick.Invoke(this, std::move(spell));
    }

    void SpellChosePanel::OnDestroy()
    {
        if (auto* book = SpellBookPanel.Get(); book != nullptr && m_Listening)
            book->OnSpellClick.Remove({this, &SpellChosePanel::SpellClicked});
        m_Listening = false;
    }

    void SpellLibraryPanel::SetupPrefab(const LibrarySpells& setupObject, SpellChosePanel* prefab)
    {
        // The spells are copied out of the constant setup object, so the caller's list stays
        // intact.
        prefab->Setup(setupObject.Spells, setupObject.Level);
        prefab->OnSpellClick.Add({this, &SpellLibraryPanel::LevelSpellClicked});
    }

    void SpellLibraryPanel::SetMagicStat(int statValue)
    {
        for (const auto& item : Instances())
            if (auto* level = item.Get())
                level->Refresh(statValue);
    }

    void SpellLibraryPanel::OnDestroy()
    {
        // Level panels that are already gone resolve to null and are skipped.
        for (const auto& item : Instances())
            if (auto* level = item.Get())
                level->OnSpellClick.Remove({this, &SpellLibraryPanel::LevelSpellClicked});
    }

    void SpellInfoDetail::SetSpell(SpellPtr spell, bool isUnlocked, float cost)
    {
        m_Spell = std::move(spell);
        // A null spell, or one without a definition, blanks the name, description and icon instead
        // of keeping the former spell's.
        const auto* card = m_Spell != nullptr ? m_Spell->Card.get() : nullptr;
        if (auto* name = SpellName.Get())
            name->SetText(card != nullptr ? card->DisplayName() : std::string());
        if (auto* description = SpellDescription.Get())
            description->SetText(card != nullptr ? card->Description() : std::string());
        if (auto* icon = SpellIcon.Get())
            icon->SetSprite(card != nullptr ? card->Icon() : nullptr);
        if (auto* add = AdddButton.Get())
            add->SetInteractable(isUnlocked);
        if (auto* text = SpellCost.Get())
        {
            // The cost is hidden for a locked spell, though its text is still updated.
            text->Owner()->SetActive(isUnlocked);
            text->SetText(Engine::Text::Format("{0}", {cost}));
        }
    }
} // namespace Scripts::Runtime::CardScreens
