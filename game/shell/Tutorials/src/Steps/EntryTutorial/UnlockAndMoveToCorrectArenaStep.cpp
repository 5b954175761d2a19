/*
 * Starts and unlocks the arena, then lets the shop offers try to initialise, all within one call
 * and without waiting for the player. The services come from Initialize, which has to run before
 * OnStart.
 */
#include "game/Tutorials/Steps/EntryTutorial/UnlockAndMoveToCorrectArenaStep.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/Shop/IShopCardOffersService.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    void UnlockAndMoveToCorrectArenaStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ScreenStep::Initialize(context);
        m_BattleProgress = Detail::ServiceOf<Arena::IBattleProgressService>(context);
        m_ShopOffers = Detail::ServiceOf<Shop::IShopCardOffersService>(context);
    }

    void UnlockAndMoveToCorrectArenaStep::OnStart()
    {
        if (m_BattleProgress != nullptr)
        {
            m_BattleProgress->StartArena();
            m_BattleProgress->UnlockArena();
        }
        // The offers' unlock condition may look at the arena just reached.
        if (m_ShopOffers != nullptr)
            m_ShopOffers->TryToInit();
        // Reached even when either service is missing, so the tutorial moves on regardless.
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
