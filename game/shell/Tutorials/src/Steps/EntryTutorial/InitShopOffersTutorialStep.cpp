/*
 * Asks the shop offers service to initialise and completes in the same call, whatever comes of it;
 * without the service the step completes all the same.
 */
#include "game/Tutorials/Steps/EntryTutorial/InitShopOffersTutorialStep.h"

#include "game/Shop/IShopCardOffersService.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    void InitShopOffersTutorialStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ScreenStep::Initialize(context);
        m_ShopOffers = Detail::ServiceOf<Shop::IShopCardOffersService>(context);
    }

    void InitShopOffersTutorialStep::OnStart()
    {
        if (m_ShopOffers != nullptr)
            m_ShopOffers->TryToInit();
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
