/*
 * Plugs the game's delivery service into the framework's Android initialization: the constructor
 * keeps the texts and the prompter, and CreateService passes them on to the service it builds.
 */
#include "game/AssetDelivery/ZelvanAssetDeliveryInitialization.h"

namespace Scripts::Runtime::AssetDelivery
{
    ZelvanAssetDeliveryInitialization::ZelvanAssetDeliveryInitialization(
        ZelvanAssetDeliveryTexts texts, Boothstrap::INoInternetPrompter* noInternetCommand)
        : AndroidAssetDeliveryInitialization(nullptr), m_Texts(std::move(texts)), m_NoInternetCommand(noInternetCommand)
    {
    }

    // The framework's error handler argument is left unnamed and unused. coreService is moved on,
    // while m_Texts is not moved from and so remains for another call.
    std::shared_ptr<Korvel::Framework::AssetDelivery::AndroidAssetDeliveryService> ZelvanAssetDeliveryInitialization::
        CreateService(const Korvel::Framework::AssetDelivery::PackMap& packs,
                      std::shared_ptr<Korvel::Framework::AssetDelivery::IAssetDeliveryCoreService> coreService,
                      Korvel::Framework::AssetDelivery::IAssetDeliveryErrorHandler*)
    {
        // The game's own handler takes the store's failures.
        return std::make_shared<ZelvanAssetDeliveryService>(packs, std::move(coreService), m_Texts, m_NoInternetCommand,
                                                            std::make_shared<RuntimeAssetDeliveryAdapter>());
    }
} // namespace Scripts::Runtime::AssetDelivery
