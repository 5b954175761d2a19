#include "game/CardWidgets/UnlocksPanel.h"

namespace Scripts::Runtime::Screens
{
    void UnlockedCardItem::SetCard(const Scripts::Cards::Card& card)
    {
        m_Card = card;
        if (Engine::UI::Image* icon = Icon.Get())
        {
            icon->SetSprite(card.Icon);
            // A card without a picture keeps its place but shows no white box.
            icon->SetEnabled(card.Icon != nullptr);
        }
        if (Engine::UI::Text* name = NameText.Get())
            name->SetText(card.Name);
        if (Engine::UI::Image* frame = RarityFrame.Get())
            frame->SetColor(card.Color);
    }

    void UnlocksPanel::Clear()
    {
        GenericItemPanel::Clear();
    }

    UnlockedCardItem* UnlocksPanel::Instantiete(const Scripts::Cards::Card& setupObject)
    {
        UnlockedCardItem* chosen = Prefab.Get();
        if (setupObject.Type == Scripts::Cards::CardType::Spell && SpellPrefab.Get() != nullptr)
            chosen = SpellPrefab.Get();
        else if (setupObject.Type == Scripts::Cards::CardType::Hero && HeroPrefab.Get() != nullptr)
            chosen = HeroPrefab.Get();
        return chosen != nullptr ? Engine::Instantiate(chosen, PanelContent.Get()) : nullptr;
    }

    void UnlocksPanel::SetupPrefab(const Scripts::Cards::Card& setupObject, UnlockedCardItem* prefab)
    {
        if (prefab == nullptr)
            return;
        // The templates may be kept hidden; their copies show.
        prefab->Owner()->SetActive(true);
        prefab->SetCard(setupObject);
    }
} // namespace Scripts::Runtime::Screens
