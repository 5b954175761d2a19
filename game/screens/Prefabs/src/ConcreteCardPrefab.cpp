/*
 * Fills a collection card view and switches its locked and greyed looks. SetCard stores the card
 * first, because SetLocked reads it to fill the level panel, and finishes by enabling the view.
 * SetLocked and SetDisabled both switch the level panel's object, so the later call decides
 * whether it shows.
 */
#include "game/Prefabs/ConcreteCardPrefab.h"

#include "framework/Visuals/DynamicMaterial.h"

namespace Scripts::UI::Prefabs
{
    namespace
    {
        using Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

        void Grey(Engine::UI::Image* image, bool disabled)
        {
            if (image == nullptr)
                return;
            Engine::SceneObject* owner = image->Owner();
            auto* material = owner->GetComponent<DynamicMaterial>();
            if (disabled)
            {
                // The material component is added the first time an image is greyed; later calls
                // find it and only change its saturation.
                if (material == nullptr)
                    material = owner->AddComponent<DynamicMaterial>();
                material->SetSaturation(-1);
            }
            else if (material != nullptr)
            {
                // An image without the component is left alone, so enabling a card adds no
                // material to it.
                material->SetSaturation(0);
            }
        }
    } // namespace

    void ConcreteCardPrefab::SetCard(CardPointer shown, bool unlocked)
    {
        card = std::move(shown);
        if (card != nullptr)
        {
            if (auto* header = CardDetails.Get())
                header->Show(*card, card->CurrentState());
            if (auto* upgrade = CardUpgradeDetail.Get())
                upgrade->Show(*card);
        }
        SetLocked(!unlocked);
        // Last: it shows the level panel again, also on a locked card.
        SetDisabled(false);
    }

    void ConcreteCardPrefab::SetLocked(bool locked)
    {
        if (auto* overlay = LockedOverlay.Get())
            overlay->Owner()->SetActive(locked);
        auto* level = LevelPanel.Get();
        if (level == nullptr)
            return;
        // Without a card the level panel keeps its old contents, yet it is still switched on below
        // when not locked.
        if (!locked && card != nullptr)
            level->Show(*card);
        level->Owner()->SetActive(!locked);
    }

    void ConcreteCardPrefab::SetDisabled(bool disabled)
    {
        m_Disabled = disabled;
        if (auto* level = LevelPanel.Get())
            level->Owner()->SetActive(!disabled);
        if (auto* header = CardDetails.Get())
        {
            Grey(header->Icon.Get(), disabled);
            if (auto* rarity = header->RarityComponents.Get())
                Grey(rarity->RarityPanel.Get(), disabled);
        }
    }
} // namespace Scripts::UI::Prefabs
