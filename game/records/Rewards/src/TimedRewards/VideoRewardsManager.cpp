/*
 * Offers one video reward portion per designer definition, each with a cooldown timer of its own.
 * Portions come from CreatePortion, whether the set is new, loaded from a save or extended in
 * OnStart. Claiming starts the timer; when it expires, PortionAvailable frees the portion and
 * tells the listeners. Initialize must come first, because portions are built on the timers
 * manager it fetches.
 */
#include "game/Rewards/TimedRewards/VideoRewardsManager.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Timers/ITimersManager.h"

#include <set>
#include <stdexcept>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    void VideoRewardsManager::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_TimersManager = context.ServiceLocator().Get<Timers::ITimersManager>();
        // CreatePortion dereferences the manager and relies on this check.
        if (*m_TimersManager == nullptr)
            throw std::invalid_argument("VideoRewardsManager keeps its cooldowns on the timers manager, and none is "
                                        "registered.");
        RewardPortionDataHolder::Initialize(context);
    }

    void VideoRewardsManager::DeInitialize()
    {
        for (const auto& portion : Portions())
        {
            // Removes the same object and method pair that CreatePortion added, so a portion still
            // held elsewhere no longer calls back into this manager.
            portion->OnPortionExpired.Remove({this, &VideoRewardsManager::PortionAvailable});
            portion->DeInitialize();
        }
    }

    void VideoRewardsManager::OnStart()
    {
        RewardPortionDataHolder::OnStart();
        // Equal counts are taken to mean that nothing was added. A null definition keeps the
        // counts apart; the search below then runs and skips it.
        if (Portions().size() == RewardDefinitions.size())
            return;
        // Definitions added in a new version get their portion.
        std::set<int32_t> known;
        for (const auto& portion : Portions())
            known.insert(portion->Definition->Id());
        for (size_t i = 0; i < RewardDefinitions.size(); ++i)
        {
            const std::shared_ptr<VideoRewardDefinition> definition = RewardDefinitions[i].Shared();
            if (definition == nullptr || known.contains(definition->Id()))
                continue;
            // Not null here: i is in range and its definition was just checked.
            std::shared_ptr<VideoRewardWithDelayPortion> portion = CreatePortion(static_cast<int32_t>(i));
            MutablePortions().push_back(portion);
            portion->Initialize();
        }
    }

    // Searches by definition id, not by Index or list position. The list keeps ownership of the
    // portion, and an unknown id gives nullptr.
    VideoRewardWithDelayPortion* VideoRewardsManager::GetPortion(int32_t portionId) const
    {
        for (const auto& portion : Portions())
            if (portion->Definition->Id() == portionId)
                return portion.get();
        return nullptr;
    }

    void VideoRewardsManager::ClaimPortion(VideoRewardWithDelayPortion& portion)
    {
        // The flags are set before Start, so they could not overwrite an expiry raised during it.
        portion.Expired = false;
        portion.Claimed = true;
        portion.Start(portion.Definition->PortionInterval.TimeSpan());
    }

    // The key follows the place in RewardDefinitions: index 2 gives "VideoRewardPortion2".
    // Reordering the definitions would therefore pair a key with another reward.
    std::string VideoRewardsManager::TimerIdentification(int32_t index)
    {
        return "VideoRewardPortion" + std::to_string(index);
    }

    void VideoRewardsManager::CreatePortions()
    {
        // Null definitions are skipped but still use up their index: with the second of three
        // empty, the portions get Index 0 and 2.
        for (size_t i = 0; i < RewardDefinitions.size(); ++i)
            if (std::shared_ptr<VideoRewardWithDelayPortion> portion = CreatePortion(static_cast<int32_t>(i)))
                MutablePortions().push_back(std::move(portion));
        for (const auto& portion : Portions())
            portion->Initialize();
    }

    std::shared_ptr<VideoRewardWithDelayPortion> VideoRewardsManager::LoadPortion(int32_t index,
                                                                                  const RewardPortionData* data)
    {
        std::shared_ptr<VideoRewardWithDelayPortion> portion = CreatePortion(index);
        if (portion == nullptr)
        {
            // The designer list became shorter: the saved portion has nothing left to pay.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<VideoRewardsManager>().Warning(
                "The saved video reward portion {} has no definition and is dropped.", index);
            return nullptr;
        }
        if (data != nullptr)
        {
            // Saved values replace the defaults from CreatePortion and are in place before
            // Initialize runs.
            portion->Claimed = data->Claimed;
            portion->Expired = data->Expired;
            portion->RewardId = data->RewardId;
        }
        portion->Initialize();
        // A claimed portion whose timer is gone is available again.
        if (!portion->Expired && !portion->HasTimerRunning())
            portion->Expired = true;
        return portion;
    }

    // Counts places in the list, which differ from Index once a definition was skipped; past the
    // end gives nullptr.
    VideoRewardWithDelayPortion* VideoRewardsManager::At(size_t position) const
    {
        return position < Portions().size() ? Portions()[position].get() : nullptr;
    }

    std::shared_ptr<VideoRewardWithDelayPortion> VideoRewardsManager::CreatePortion(int32_t index)
    {
        if (index < 0 || static_cast<size_t>(index) >= RewardDefinitions.size())
            return nullptr;
        std::shared_ptr<VideoRewardDefinition> definition = RewardDefinitions[static_cast<size_t>(index)].Shared();
        if (definition == nullptr)
            return nullptr;
        auto portion = std::make_shared<VideoRewardWithDelayPortion>(**m_TimersManager, TimerIdentification(index));
        portion->Index = index;
        portion->OnPortionExpired.Add({this, &VideoRewardsManager::PortionAvailable});
        portion->Expired = true;
        portion->Definition = std::move(definition);
        // Read through the portion, because the local pointer was moved from.
        portion->RewardId = portion->Definition->Id();
        return portion;
    }

    void VideoRewardsManager::PortionAvailable(const void*, VideoRewardWithDelayPortion& portion)
    {
        // Both flags change before the event, so listeners see a portion that is ready to claim.
        portion.Expired = true;
        portion.Claimed = false;
        m_OnVideoRewardAvailable->Invoke(this, portion);
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
