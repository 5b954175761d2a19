#pragma once

#include "game/Tutorials/CommonTutorialSteps.h"

namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Starts the shop's card offers when they may start and have not yet.
    class InitShopOffersTutorialStep final : public ScreenStep
    {
    public:
        InitShopOffersTutorialStep() : ScreenStep(nullptr) {}

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

    protected:
        void OnStart() override;

    private:
        Shop::IShopCardOffersService* m_ShopOffers = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
