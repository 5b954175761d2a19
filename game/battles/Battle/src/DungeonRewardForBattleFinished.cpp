/*
 * Ends a battle that may have been fought inside a dungeon: a win there closes the combat and
 * reports the dungeon as finished, while a loss or a battle outside a dungeon goes to the ordinary
 * result display. The same step offers a reward setup for previews, which looks up the current
 * dungeon at the moment it fills a target. Initialize supplies the services that both paths need.
 */
#include "game/Battle/DungeonRewardForBattleFinished.h"

#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Dungeons/DungeonRewardsSetup.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    namespace
    {
        // The reward of the dungeon the player is in when a target is filled, not when the
        // battle's rewards are gathered.
        class CurrentDungeonRewardsSetup final : public Rewards::IRewardSetup
        {
        public:
            explicit CurrentDungeonRewardsSetup(Dungeons::IDungeonService* dungeons) : m_Dungeons(dungeons) {}

            void DoSetup(Rewards::IRewardsTarget& target) const override
            {
                if (m_Dungeons == nullptr)
                    throw std::logic_error(
                        "DungeonRewardForBattleFinished needs IDungeonService, which is not registered.");
                // The value -1 means no dungeon, so GetDungeon is not asked about it; an id
                // without a dungeon behind it ends in the same error.
                const int32_t current = m_Dungeons->CurrentDungeon();
                Dungeons::DungeonData* dungeon = current != -1 ? m_Dungeons->GetDungeon(current) : nullptr;
                if (dungeon == nullptr)
                    throw std::logic_error("A dungeon's reward cannot be shown outside a dungeon.");
                Dungeons::DungeonRewardsSetup(dungeon->Settings).DoSetup(target);
            }
            std::shared_ptr<Rewards::IRewardSetup> Clone() const override
            {
                // The copy holds the same service pointer, so it too follows whichever dungeon is
                // current when it is used.
                return std::make_shared<CurrentDungeonRewardsSetup>(*this);
            }

        private:
            Dungeons::IDungeonService* m_Dungeons;
        };
    } // namespace

    void DungeonRewardForBattleFinished::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BattleService = locator.Get<Battle::IBattleService>();
        m_DungeonService = locator.Get<Dungeons::IDungeonService>();
        // Drops a preview built with an earlier service pointer, so the next RewardSetup call
        // builds one with the pointer just fetched.
        m_Preview = nullptr;
    }

    // Builds the setup on first request and keeps it, so the returned reference holds until
    // Initialize runs again. A missing dungeon service is not noticed here but when the setup
    // fills a target.
    const Rewards::IRewardSetup& DungeonRewardForBattleFinished::RewardSetup() const
    {
        if (m_Preview == nullptr)
            m_Preview = std::make_shared<CurrentDungeonRewardsSetup>(m_DungeonService);
        return *m_Preview;
    }

    Engine::Task<> DungeonRewardForBattleFinished::OnInteractionFinished(
        const InteractionResultsCollection& resultsCollection, IInteractable*)
    {
        const auto battle = resultsCollection.Get<BattleInteractionResult>();
        if (battle == nullptr || battle->Result == nullptr)
            co_return;
        if (m_BattleService == nullptr || m_DungeonService == nullptr)
            throw std::logic_error("DungeonRewardForBattleFinished is not initialized with the battle and dungeon "
                                   "services.");
        // The id is read before the combat is closed, and that same value is reported as finished.
        const int32_t current = m_DungeonService->CurrentDungeon();
        if (battle->BattleWon() && current != -1)
        {
            m_BattleService->CloseCombat(*battle->Result);
            m_DungeonService->DungeonFinished(current);
            co_return;
        }
        co_await m_BattleService->CloseCombatAndShowResult(battle->Result);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
