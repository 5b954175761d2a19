/*
 * Hosts tier panels of unit cards and sizes their container to fit them. Initialise creates a tier
 * from the prefab, subscribes to its clicks and keeps a reference, and Refresh passes new card
 * data to it. OnEnable schedules FitHeight, which adds up the tier heights after a delay.
 */
#include "game/CardScreens/UnitCardsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::CardScreens
{
    void UnitCardsPanel::Initialise(const UnitTierCardsPanel::Cards& cards)
    {
        const UnitTierCardsPanel* prefab = CardsPrefab.Get();
        if (prefab == nullptr)
            return;
        Engine::SceneObject* parent = Parent.Get() != nullptr ? Parent.Get() : Owner();
        Engine::SceneObject* object = Engine::Instantiate(prefab->Owner(), parent);
        object->SetActive(true);
        // The prefab is found through this very component, so its clone carries one too.
        auto* tier = object->GetComponent<UnitTierCardsPanel>();
        tier->Initialise(UnitTierCardsPanel::Cards(cards), 0);
        tier->OnUnitClick.Add({this, &UnitCardsPanel::Clicked});
        m_Tiers->emplace_back(tier);
    }

    void UnitCardsPanel::Refresh(const UnitTierCardsPanel::Cards& cards)
    {
        for (UnitTierCardsPanel* tier : Tiers())
            if (tier->Id == 0)
            {
                tier->Refresh(cards);
                return;
            }
    }

    std::vector<UnitTierCardsPanel*> UnitCardsPanel::Tiers() const
    {
        std::vector<UnitTierCardsPanel*> tiers;
        // Returns a fresh list without destroyed tiers, so callers can use the pointers without
        // testing them.
        for (const auto& entry : *m_Tiers)
            if (UnitTierCardsPanel* tier = entry.Get())
                tiers.push_back(tier);
        return tiers;
    }

    void UnitCardsPanel::OnEnable()
    {
        // Enabling again before the delay has passed restarts the wait instead of queuing a second
        // fit.
        m_Fit->Kill();
        Engine::ObjectRef<UnitCardsPanel> self(this);
        *m_Fit = Engine::Tweening::DelayedCall(FitDelay,
                                               [self]
                                               {
                                                   if (UnitCardsPanel* panel = self.Get())
                                                       panel->FitHeight();
                                               })
                     .Target(this);
    }

    void UnitCardsPanel::FitHeight()
    {
        Engine::SceneObject* parent = Parent.Get() != nullptr ? Parent.Get() : Owner();
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(parent->GetTransform());
        if (rect == nullptr)
            return;
        float height = 0;
        for (const UnitTierCardsPanel* tier : Tiers())
            height += tier->GetHeight();
        const float current = rect->GetRect().height;
        // The size delta is relative to the anchors, so the difference is added rather than the
        // height assigned. With a delta of 100, a current height of 300 and 450 needed, the new
        // delta is 250, whatever the anchors.
        if (current != height)
            rect->SetSizeDelta({rect->SizeDelta().x, rect->SizeDelta().y + height - current});
    }

    void UnitCardsPanel::OnDestroy()
    {
        // Stops a pending fit before the tiers are released.
        m_Fit->Kill();
        for (UnitTierCardsPanel* tier : Tiers())
            tier->OnUnitClick.Remove({this, &UnitCardsPanel::Clicked});
        m_Tiers->clear();
    }
} // namespace Scripts::Runtime::CardScreens
