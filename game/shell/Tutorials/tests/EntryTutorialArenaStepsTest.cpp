/*
 * Checks the two steps that start the shop offers, one of which first moves the player into an
 * unlocked arena. A real BattleProgressService holds the arena state, and the recording offers
 * service reads the rank from it at the moment it is started. The order of unlocking and starting
 * can therefore be read from the recorded rank. Both steps are expected to finish inside
 * StartTutorialAsync, without a frame being run.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/storage/Prefs.h"
#include "game/Arena/BattleProgressService.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Tutorials/Steps/EntryTutorial/InitShopOffersTutorialStep.h"
#include "game/Tutorials/Steps/EntryTutorial/UnlockAndMoveToCorrectArenaStep.h"

#include <memory>
#include <vector>

namespace TutorialsTesting
{
    namespace
    {
        using namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial;
        using Scripts::Runtime::Arena::BattleProgressService;

        // Remembers the arena rank the player had at each start attempt.
        class RecordingShopOffers final : public Scripts::Runtime::Shop::IShopCardOffersService
        {
        public:
            ENGINE_DECLARE_BASES(RecordingShopOffers, Scripts::Runtime::Shop::IShopCardOffersService);

            // Keeps a reference, not a copy, so the progress service must outlive this object and
            // later rank changes are seen.
            explicit RecordingShopOffers(const BattleProgressService& progress) : m_Progress(progress) {}

            bool TryToInit() override
            {
                // The rank is read at the time of the call. A start that came before the arena was
                // raised would record the old rank.
                RanksAtInit.push_back(m_Progress.Progress().ArenaProgres.ArenaRank);
                return true;
            }
            int SlotCount() const override { return 0; }
            int UnlockedSlotCount() const override { return 0; }
            std::vector<std::shared_ptr<Scripts::Runtime::Shop::ShopCardOffer>> GetOffers() const override
            {
                return {};
            }
            Scripts::Runtime::Timers::ITimer* GetTimer() const override { return nullptr; }
            void OnOfferPurchased(Scripts::Runtime::Shop::ShopCardOffer&) override {}

            std::vector<int32_t> RanksAtInit;

        private:
            const BattleProgressService& m_Progress;
        };
    } // namespace

    class EntryTutorialArenaStepsTest : public TutorialsFixture
    {
    protected:
        EntryTutorialArenaStepsTest()
        {
            // The progress service is initialised and started before it is registered, so whoever
            // looks it up finds its progress ready.
            progress.Initialize(context);
            progress.OnStart();
            context.ServiceLocator().Register(Descriptor(&progress));
            context.ServiceLocator().Register(Descriptor(&offers));
            ShowOnTop(HubScreen::ID);
        }

        BattleProgressService progress;
        // Declared after progress, which it refers to, and so destroyed before it.
        RecordingShopOffers offers{progress};
    };

    TEST_F(EntryTutorialArenaStepsTest, TheLastStepPutsThePlayerIntoAnUnlockedArenaBeforeTheOffersStart)
    {
        struct Case
        {
            int32_t rankBefore;
            int32_t rankAfter;
        };
        // Rank 0 is raised to 1, while a player already at rank 3 stays there: the step lifts a
        // player to the first arena but does not move one back.
        for (const Case c : {Case{0, 1}, Case{3, 3}})
        {
            SCOPED_TRACE(c.rankBefore);
            // A reference into the live progress, so the checks after the run see what the step
            // wrote. Both passes share this state, which is why rank, highest arena, lock and
            // recorded ranks are all set afresh.
            auto& arena = progress.Progress().ArenaProgres;
            arena.ArenaRank = c.rankBefore;
            arena.MaxArenaReached = c.rankBefore;
            arena.Unlocked = false;
            offers.RanksAtInit.clear();

            auto step = std::make_shared<UnlockAndMoveToCorrectArenaStep>();
            auto run = Run("RepairCastle", {step});
            EXPECT_TRUE(run->StartTutorialAsync().IsCompleted()) << "no frame waited";
            EXPECT_TRUE(step->Completed());
            EXPECT_EQ(arena.ArenaRank, c.rankAfter);
            EXPECT_EQ(arena.MaxArenaReached, c.rankAfter);
            EXPECT_TRUE(arena.Unlocked);
            // A single entry with the new rank: for the first case {1}. An entry of 0 would mean
            // the offers started too early, and two entries that they started twice.
            EXPECT_EQ(offers.RanksAtInit, std::vector<int32_t>{c.rankAfter});
            EXPECT_TRUE(Engine::Storage::Prefs::HasKey(BattleProgressService::PersistenceKey)) << "saved";
        }
    }

    // The counterpart of the test above: the offers start once at the untouched rank 0 and the
    // arena stays locked.
    TEST_F(EntryTutorialArenaStepsTest, TheOffersStepOnlyStartsTheOffers)
    {
        auto step = std::make_shared<InitShopOffersTutorialStep>();
        auto run = Run("RepairCastle", {step});
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
        EXPECT_TRUE(step->Completed());
        EXPECT_EQ(offers.RanksAtInit, std::vector<int32_t>{0});
        EXPECT_FALSE(progress.Progress().ArenaProgres.Unlocked);
    }
} // namespace TutorialsTesting
