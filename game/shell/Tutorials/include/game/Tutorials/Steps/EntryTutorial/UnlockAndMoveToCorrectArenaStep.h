#pragma once

#include "game/Tutorials/CommonTutorialSteps.h"

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // The end of the entry tutorial: the player is put into the first arena, which unlocks, and
    // the shop's card offers start when they may.
    class UnlockAndMoveToCorrectArenaStep final : public ScreenStep
    {
    public:
        UnlockAndMoveToCorrectArenaStep() : ScreenStep(nullptr) {}

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

    protected:
        void OnStart() override;

    private:
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Shop::IShopCardOffersService* m_ShopOffers = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
