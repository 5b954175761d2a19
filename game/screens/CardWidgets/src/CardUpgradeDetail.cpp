/*
 * Switches the upgrade markers on for a card that can be upgraded and off otherwise; it must be
 * called again when that changes.
 */
#include "game/CardWidgets/CardUpgradeDetail.h"

namespace Scripts::Runtime::Screens
{
    void CardUpgradeDetail::Show(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        const bool upgradable = card.IsUpgradable();
        for (const auto& marker : UpgradeMarkers)
            if (Engine::SceneObject* object = marker.Get())
                object->SetActive(upgradable);
    }
} // namespace Scripts::Runtime::Screens
