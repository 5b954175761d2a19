/*
 * Builds rows of army units or spells and fills the remaining places with empty slots. Both panels
 * create their items first and then pass the item count to the shared row, and both clear the two
 * groups together.
 */
#include "game/CardScreens/HeroSlotRows.h"

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::CardScreens
{
    void EmptyArmySlot::Locked()
    {
        if (auto* image = LockedImage.Get())
            image->Owner()->SetActive(true);
    }

    // Places count from 1 and continue after the filled ones. With 2 filled, a hero size of 4 and
    // a maximum of 6, places 3 to 6 are created and 5 and 6 are locked. Nothing is added when the
    // filled count reaches the maximum.
    void EmptySlotsRow::AddEmptySlots(Engine::SceneObject* content, int filled, int heroArmySize, int maxArmySize)
    {
        EmptyArmySlot* prefab = EmptySlotPrefab.Get();
        if (prefab == nullptr)
            return;
        for (int place = filled + 1; place <= maxArmySize; ++place)
        {
            EmptyArmySlot* slot = Engine::Instantiate(prefab, content);
            slot->Owner()->SetActive(true);
            slot->Index = place;
            if (place > heroArmySize)
                slot->Locked();
            m_EmptySlots->emplace_back(slot);
        }
    }

    // A slot may already be gone, so each reference is resolved before its object is destroyed;
    // the list is emptied either way.
    void EmptySlotsRow::ClearEmptySlots()
    {
        for (const auto& slot : *m_EmptySlots)
            if (EmptyArmySlot* alive = slot.Get())
                Engine::Destroy(alive->Owner());
        m_EmptySlots->clear();
    }

    void HeroArmyPanel::Init(const std::vector<UnitStackPointer>& units, int heroArmySize, int maxArmySize)
    {
        Create(units);
        AddEmptySlots(PanelContent.Get(), static_cast<int>(units.size()), heroArmySize, maxArmySize);
    }

    void HeroArmyPanel::Clear()
    {
        GenericItemPanel::Clear();
        ClearEmptySlots();
    }

    void HeroArmyPanel::SetupPrefab(const UnitStackPointer& stack, HeroArmyUnitSlot* slot)
    {
        slot->Owner()->SetActive(true);
        slot->SetUnit(stack);
        slot->OnRemoveClick.Add({this, &HeroArmyPanel::Removed});
        slot->OnUnitClick.Add({this, &HeroArmyPanel::Clicked});
    }

    void HeroSpellsPanel::Init(const std::vector<SpellPtr>& spells, int heroArmySize, int maxArmySize)
    {
        Create(spells);
        AddEmptySlots(PanelContent.Get(), static_cast<int>(spells.size()), heroArmySize, maxArmySize);
    }

    void HeroSpellsPanel::Clear()
    {
        // Handlers come off before the base Clear, while m_Instances still lists the slots they
        // were added to in SetupPrefab.
        for (const auto& slot : *m_Instances)
            if (HeroSpellSlot* alive = slot.Get())
            {
                alive->OnRemoveClick.Remove({this, &HeroSpellsPanel::Removed});
                alive->OnSpellClick.Remove({this, &HeroSpellsPanel::Clicked});
            }
        GenericItemPanel::Clear();
        ClearEmptySlots();
    }

    void HeroSpellsPanel::SetupPrefab(const SpellPtr& spell, HeroSpellSlot* slot)
    {
        slot->Owner()->SetActive(true);
        slot->SetSpell(spell);
        slot->OnRemoveClick.Add({this, &HeroSpellsPanel::Removed});
        slot->OnSpellClick.Add({this, &HeroSpellsPanel::Clicked});
    }
} // namespace Scripts::Runtime::CardScreens
