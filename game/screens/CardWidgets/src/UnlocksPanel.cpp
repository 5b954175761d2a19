/*
 * Chooses the template for a card by its type and fills the copy with name, icon and colour; a
 * spell or hero without a template of its own uses the general one.
 */
#include "game/CardWidgets/UnlocksPanel.h"

namespace Scripts::Runtime::Screens
{
    void UnlocksPanel::Clear()
    {
        GenericItemPanel::Clear();
    }

    UsedCardPrefab* UnlocksPanel::Instantiete(const Scripts::Cards::Card& setupObject)
    {
        UsedCardPrefab* chosen = Prefab.Get();
        if (setupObject.Type == Scripts::Cards::CardType::Spell && SpellPrefab.Get() != nullptr)
            chosen = SpellPrefab.Get();
        else if (setupObject.Type == Scripts::Cards::CardType::Hero && HeroPrefab.Get() != nullptr)
            chosen = HeroPrefab.Get();
        // The result is null when there is no template to copy, and SetupPrefab accepts that.
        return chosen != nullptr ? Engine::Instantiate(chosen, PanelContent.Get()) : nullptr;
    }

    void UnlocksPanel::SetupPrefab(const Scripts::Cards::Card& setupObject, UsedCardPrefab* prefab)
    {
        if (prefab == nullptr)
            return;
        // The templates may be kept hidden; their copies show.
        prefab->Owner()->SetActive(true);
        prefab->SetCard(setupObject.Name, setupObject.Icon, setupObject.Color);
    }
} // namespace Scripts::Runtime::Screens
