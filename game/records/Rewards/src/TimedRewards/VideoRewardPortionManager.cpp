/*
 * Keeps a set of reward portions filled with video chests drawn at random. The service locator
 * supplies the configuration, whose chest definitions list the candidates; CreatePortions draws
 * from them, and Expired replaces the whole set. The timer may run only once every portion is
 * claimed.
 */
#include "game/Rewards/TimedRewards/VideoRewardPortionManager.h"

#include "engine/core/Random.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    void VideoRewardPortionManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ZelvanConfiguration = context.ServiceLocator().Get<Configuration::IZelvanConfiguration>();
        // The configuration is stored first, so CreatePortions can already read it if the base
        // initialisation calls for portions.
        RewardPortionManager::Initialize(context);
    }

    // An empty list also gives true, since no unclaimed portion stops the loop.
    bool VideoRewardPortionManager::ShouldTimerRun() const
    {
        for (const auto& portion : Portions())
            if (!portion->Claimed)
                return false;
        return true;
    }

    void VideoRewardPortionManager::Expired()
    {
        // CreatePortions only appends, so the old portions must go first.
        MutablePortions().clear();
        CreatePortions();
    }

    void VideoRewardPortionManager::CreatePortions()
    {
        // Stays empty without a configuration or definitions; the loop then warns at index 0 and
        // creates nothing.
        std::vector<const ZelvanRewardChestReference*> chests;
        if (*m_ZelvanConfiguration != nullptr)
            if (const IRewardChestDefinitions* definitions = (*m_ZelvanConfiguration)->ChestDefinitions())
                chests = definitions->GetVideoRewards();
        for (int32_t index = 0; index < PortionsCount; ++index)
        {
            // Each portion pays a chest of its own; with fewer video chests than portions the
            // list stops at the chests there are.
            if (chests.empty())
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<VideoRewardPortionManager>().Warning(
                    "Only {} video chests for {} portions.", index, PortionsCount);
                break;
            }
            const size_t drawn = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(chests.size())));
            auto portion = std::make_shared<RewardPortion>();
            portion->Index = index;
            portion->RewardId = chests[drawn]->Id();
            // A drawn chest leaves this local list, so no chest comes up twice: three chests are
            // drawn from 3, then 2, then 1.
            chests.erase(chests.begin() + static_cast<std::ptrdiff_t>(drawn));
            MutablePortions().push_back(std::move(portion));
        }
    }

    std::shared_ptr<RewardPortion> VideoRewardPortionManager::LoadPortion(int32_t index, const RewardPortionData*)
    {
        auto portion = std::make_shared<RewardPortion>();
        portion->Index = index;
        return portion;
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
