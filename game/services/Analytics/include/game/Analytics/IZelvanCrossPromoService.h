#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Analytics/CrossPromoPlacement.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"

#include <string>

namespace Scripts::Runtime::Analytics
{
    // The promotion of the studio's other apps: which one to offer, and what became of each offer.
    class IZelvanCrossPromoService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanCrossPromoService, Korvel::Framework::Core::IService);

        // The first item, in list order, whose install reward is unclaimed, whose impression has
        // not expired and whose payer condition matches the player.
        virtual bool TryGetActivePromoItem(ZelvanCrossPromoItem& item) = 0;
        virtual void RecordImpression(const std::string& promoItemId, CrossPromoPlacement placement) = 0;
        virtual void RecordImpressionClick(const std::string& promoItemId) = 0;
        virtual void RecordImpressionClose(const std::string& promoItemId) = 0;
        // The item's install reward was given: it is no longer offered.
        virtual void RecordInstallationClaimed(const std::string& promoItemId) = 0;
        // Whether an app of that id is on the device.
        virtual bool IsApplicationInstalled(const std::string& appId) = 0;

        // Raised with the item after each record of its kind.
        Engine::Event<const ZelvanCrossPromoItem&> ImpressionShown;
        Engine::Event<const ZelvanCrossPromoItem&> ImpressionClicked;
        Engine::Event<const ZelvanCrossPromoItem&> ImpressionClosed;
        Engine::Event<const ZelvanCrossPromoItem&> InstallationClaimed;
    };
} // namespace Scripts::Runtime::Analytics
