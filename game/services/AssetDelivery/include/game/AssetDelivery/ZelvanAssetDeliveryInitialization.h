#pragma once

#include "framework/AssetDelivery/AndroidAssetDeliveryInitialization.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"

#include <memory>

namespace Scripts::Runtime::AssetDelivery
{
    // The start-up step that makes the game's delivery service (with the prompt texts and the
    // no-internet command) in place of the framework's.
    class ZelvanAssetDeliveryInitialization final
        : public Korvel::Framework::AssetDelivery::AndroidAssetDeliveryInitialization
    {
    public:
        ZelvanAssetDeliveryInitialization(ZelvanAssetDeliveryTexts texts,
                                          Boothstrap::INoInternetPrompter* noInternetCommand);

    protected:
        std::shared_ptr<Korvel::Framework::AssetDelivery::AndroidAssetDeliveryService> CreateService(
            const Korvel::Framework::AssetDelivery::PackMap& packs,
            std::shared_ptr<Korvel::Framework::AssetDelivery::IAssetDeliveryCoreService> coreService,
            Korvel::Framework::AssetDelivery::IAssetDeliveryErrorHandler* errorHandler) override;

    private:
        ZelvanAssetDeliveryTexts m_Texts;
        Boothstrap::INoInternetPrompter* m_NoInternetCommand;
    };
} // namespace Scripts::Runtime::AssetDelivery
