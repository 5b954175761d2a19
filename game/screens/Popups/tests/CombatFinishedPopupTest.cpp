/*
 * Checks the popup that closes a battle by wiring one from bare scene objects and calling its
 * set-up directly, with no screen stack in between. The fixture feeds it battle statistics built
 * for two named sides, while stubs answer for the profile's heroes and for the healing of the
 * army. A test shows a result, hands over rewards where it needs them, and reads back headers,
 * texts, panels and played sounds. Several tests show the same popup more than once, so they also
 * check that nothing of an earlier battle stays behind. Sound, messages and localization are
 * reached through static calls, and the fixture resets them after each test.
 */
#include "game/Popups/CombatFinishedPopup.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"

#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/ScreenData.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Cards/GameCard.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/GameResult.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerArmy/IArmyHealedAfterBattle.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Currencies = Korvel::Framework::Currencies;
    using Scripts::Runtime::Analytics::BattleStatistics;
    using namespace Scripts::Runtime::Screens;

    // Creates a child of the parent and returns the new component instead of its object, so that a
    // panel can be assigned to a popup field in one step. The same name serves as the object's
    // name only; the popup gets its parts by assignment, not by a search.
    template <typename T> T* Under(Engine::SceneObject* parent, const char* name)
    {
        return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
    }

    // Sets nothing but the id. The fixture makes one object for each currency and passes that same
    // pointer everywhere, so a reward matches the popup's experience type both by id and by
    // identity.
    std::shared_ptr<Currencies::GameCurrency> Currency(int32_t id)
    {
        auto currency = std::make_shared<Currencies::GameCurrency>();
        currency->SetId(id);
        return currency;
    }

    // The change shares the caller's currency object instead of making a new one with the same id.
    Currencies::CurrencyChange Change(const std::shared_ptr<Currencies::GameCurrency>& currency, int32_t value)
    {
        Currencies::CurrencyChange change;
        change.Currency = currency;
        change.Value = value;
        return change;
    }

    // The account's answer: the army was healed at once after the battle of one player result.
    struct ArmyHealedAfterBattleStub : Korvel::Framework::Core::IService,
                                       Scripts::Runtime::Player::IArmyHealedAfterBattle
    {
        // Both bases are named here as well as in the inheritance list, so a change to one list
        // has to be made in the other.
        ENGINE_DECLARE_BASES(ArmyHealedAfterBattleStub, Korvel::Framework::Core::IService,
                             Scripts::Runtime::Player::IArmyHealedAfterBattle);

        // Does not own the result: the statistics that hold it must outlive the check. Null means
        // that no battle was healed, since a reference never has a null address.
        const Core::PlayerResult* HealedAfter = nullptr;

        // Compares addresses, not contents. Two defeats with equal values are still different
        // battles, which is what lets a test tell an earlier battle from the one being shown.
        bool HealedAtOnceAfter(const Core::PlayerResult& result) const override { return &result == HealedAfter; }
    };

    // Holds everything one popup needs for a test. The runtime is declared first, so it is
    // constructed before the other members and destroyed after them; keep it first when adding
    // members that use the engine.
    class CombatFinishedPopupTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<Engine::Audio::SilentBackend> audio = std::make_shared<Engine::Audio::SilentBackend>();
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::PlayerHeroesStub heroes;
        ArmyHealedAfterBattleStub healing;
        // Shared with the selected hero, so a test can change the maximum level later through this
        // pointer and the hero's own check follows.
        std::shared_ptr<Scripts::Cards::ZelvanCardUpgrade> upgrade =
            std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
        std::shared_ptr<Currencies::GameCurrency> gold = Currency(1);
        // The same object is given to the popup as its experience type, so a reward made with it
        // counts as experience while one made with gold does not.
        std::shared_ptr<Currencies::GameCurrency> experience = Currency(6);
        // The hero that fought, carried inside the battle result. It is a different object from
        // the profile's selected hero, and the tests compare addresses to see which of the two the
        // level details show.
        std::shared_ptr<Scripts::Testing::GamePlayHeroStub> playerHero =
            std::make_shared<Scripts::Testing::GamePlayHeroStub>();
        std::shared_ptr<Scripts::Testing::GamePlayHeroStub> opponentHero =
            std::make_shared<Scripts::Testing::GamePlayHeroStub>();
        // This and the two headers are plain pointers into the scene made by SetUp; the fixture
        // never deletes them.
        CombatFinishedPopup* popup = nullptr;
        Engine::SceneObject* win = nullptr;
        Engine::SceneObject* lose = nullptr;

        // The order matters: the sound backend and the services are in place before the popup is
        // initialized, and the popup's parts are assigned before that as well.
        void SetUp() override
        {
            Engine::Audio::SoundManager::SetBackend(audio);
            // The clip names equal the event names given to the two sound effects below, so Played
            // can report a sound as a readable word.
            Engine::Audio::SoundManager::AddClip({"victory", "", "", 0});
            Engine::Audio::SoundManager::AddClip({"defeat", "", "", 0});

            auto definition = std::make_shared<Core::Players::Hero>();
            definition->SetId(3);
            heroes.Selected = Scripts::Cards::CardsPlayerHero::Create(definition, 1, 4);
            // Ten keeps the selected hero below the maximum for most tests. The experience test
            // lowers it to 4, at which point the same hero counts as being at the maximum level.
            upgrade->SetMaxLevel(10);
            heroes.Selected->SetUpgradeDetails(upgrade);
            // Registers the addresses of fixture members, so a test can change a stub after this
            // point and the popup sees the new answer at its next showing.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&heroes}, {&healing}});

            Engine::SceneObject* root = Engine::SceneObject::Create("CombatFinishedPopup");
            popup = root->AddComponent<CombatFinishedPopup>();
            popup->PlayerPanel = Under<HeroHeader>(root, "PlayerPanel");
            popup->OpponentPanel = Under<HeroHeader>(root, "OpponentPanel");
            popup->PlayerName = Under<Engine::UI::Text>(root, "PlayerName");
            popup->OpponentName = Under<Engine::UI::Text>(root, "OpponentName");
            popup->PlayerHeroLevelDetails = Under<HeroLevelDetails>(root, "Level");
            popup->DetailText = Under<Engine::UI::Text>(root, "Detail");
            popup->HealedText = Under<Engine::UI::Text>(root, "Healed");
            popup->HeroExperianceRewardType = experience;
            popup->Loses = Under<ArmyPanel>(root, "Loses");
            popup->Rewards = Rewards::BuildBattleRewardsPanel(Engine::SceneObject::Create("Rewards", root));
            win = Engine::SceneObject::Create("HeaderWin", root);
            lose = Engine::SceneObject::Create("HeaderLose", root);
            popup->HeaderWin = win;
            popup->HeaderLose = lose;
            // The position in the list decides which result a sound belongs to: victory first,
            // defeat second. Swapping the names would play the wrong sound for both results.
            for (const char* name : {"victory", "defeat"})
            {
                auto* sound = Under<Korvel::Framework::Components::SoundEffect>(root, name);
                sound->OnEventSounds = {name};
                popup->ResultSound.emplace_back(sound);
            }
            popup->Initialize(context);
            // Forgets whatever was played during set-up, so a test's first showing starts from an
            // empty record.
            audio->Clear();
        }

        // State behind static calls outlives the fixture, so it is dropped here. The currency
        // test's subscriber writes to a vector local to that test; if it stayed subscribed, a
        // message in a later test would reach a dead object.
        void TearDown() override
        {
            Korvel::Framework::Core::Messages::Reset();
            Engine::Audio::SoundManager::SetBackend(nullptr);
            Engine::Localization::Current().Clear();
        }

        // Builds a new player and a new result on every call, while the hero is the one passed in.
        // The healing stub depends on this, because each battle then has a player result with an
        // address of its own.
        std::shared_ptr<Core::PlayerResult> Side(std::shared_ptr<Scripts::Testing::GamePlayHeroStub> hero,
                                                 const std::string& name, bool won)
        {
            auto player = std::make_shared<Core::Players::ZelvanPlayer>();
            player->ChangeHero(std::move(hero));
            player->SetPlayerName(name);
            auto result = std::make_shared<Core::PlayerResult>();
            result->Player = player;
            result->Win = won;
            return result;
        }

        // The second number is how many creatures were lost, not how many are left: 10 and 3
        // describe a stack of ten that lost three.
        static std::shared_ptr<Core::UnitCombat> Casualties(int starting, int lost)
        {
            auto record = std::make_shared<Core::UnitCombat>();
            record->SetStartingCount(starting);
            record->SetCount(lost);
            return record;
        }

        // The two sides always get opposite results, so a draw cannot be built here. Losses go to
        // player one alone, and by default there are none.
        BattleStatistics Battle(bool playerWins, std::vector<std::shared_ptr<Core::UnitCombat>> playerLosses = {})
        {
            BattleStatistics statistics;
            statistics.PlayerOneResult = Side(playerHero, "Aldric", playerWins);
            statistics.PlayerOneResult->UnitState = std::move(playerLosses);
            statistics.PlayerTwoResult = Side(opponentHero, "Morwen", !playerWins);
            return statistics;
        }

        // Calls the set-up step directly and requires it to be complete on return, because the
        // screen data is a local that ends with this method. A failed assertion leaves only this
        // helper; the calling test goes on.
        void Show(BattleStatistics statistics)
        {
            Korvel::Framework::Screens::ScreenData<BattleStatistics> data;
            data.Data1 = std::move(statistics);
            ASSERT_TRUE(popup->SetupBeforeShow(&data).IsCompletedSuccessfully());
        }

        // Lists the clip names in the order of the backend's record. A request without a clip
        // becomes a question mark, so it shows up as a mismatch in the comparison instead of being
        // dereferenced.
        std::vector<std::string> Played() const
        {
            std::vector<std::string> names;
            for (const auto& request : audio->Played())
                names.push_back(request.Clip != nullptr ? request.Clip->Name : "?");
            return names;
        }
    };

    TEST_F(CombatFinishedPopupTest, TheHeaderAndSoundFollowTheResultAndBothHeroesAreShown)
    {
        struct Case
        {
            const char* Name;
            bool PlayerWins;
            bool Bribed;
        };
        // All three cases run on one popup, so the defeat also proves that the victory header is
        // switched off again, and the bribe proves the reverse.
        for (const Case& c : {Case{"won", true, false}, Case{"lost", false, false}, Case{"bribed", true, true}})
        {
            SCOPED_TRACE(c.Name);
            // The backend's record grows with each showing. Without this the second case would
            // find both its own sound and that of the first.
            audio->Clear();
            BattleStatistics statistics = Battle(c.PlayerWins);
            statistics.SkipFight = c.Bribed;
            Show(statistics);

            EXPECT_EQ(win->ActiveSelf(), c.PlayerWins);
            EXPECT_EQ(lose->ActiveSelf(), !c.PlayerWins);
            // Compares the whole list, so a second sound in the same showing fails the test as
            // well as a wrong one.
            EXPECT_EQ(Played(), std::vector<std::string>{c.PlayerWins ? "victory" : "defeat"});
            // Expects the hero from the battle result, not the profile's selected hero, although
            // the popup can reach both.
            EXPECT_EQ(popup->PlayerPanel->Hero(), playerHero.get());
            EXPECT_EQ(popup->PlayerPanel->PlayerNumber(), 1);
            EXPECT_EQ(popup->OpponentPanel->Hero(), opponentHero.get());
            EXPECT_EQ(popup->PlayerName->GetText(), "Aldric");
            EXPECT_EQ(popup->OpponentName->GetText(), "Morwen");
            EXPECT_EQ(popup->PlayerHeroLevelDetails->Hero(), playerHero.get());
            // A skipped fight has no casualty records: a victory without losses.
            EXPECT_FALSE(popup->Loses->Owner()->ActiveSelf());
        }
    }

    TEST_F(CombatFinishedPopupTest, LossesListOnlyStacksThatLostCreaturesCountedByTheLost)
    {
        // Of the three stacks the middle one lost nothing and is left out, while the last one lost
        // all 4 of its creatures and is still listed. The panel then counts 3 and 4, in the order
        // of the records, not the starting 10 and 4.
        Show(Battle(false, {Casualties(10, 3), Casualties(5, 0), Casualties(4, 4)}));
        ASSERT_TRUE(popup->Loses->Owner()->ActiveSelf());
        std::vector<int> counts;
        for (const auto& stack : popup->Loses->Stacks())
            counts.push_back(stack->Count());
        EXPECT_EQ(counts, (std::vector<int>{3, 4}));

        // The next showing without losses clears and hides the panel.
        Show(Battle(true, {Casualties(10, 0)}));
        EXPECT_FALSE(popup->Loses->Owner()->ActiveSelf());
        EXPECT_TRUE(popup->Loses->Stacks().empty());
    }

    TEST_F(CombatFinishedPopupTest, TheTurnsLineIsTheTermsTextWithTheNumberOfTurns)
    {
        // The term is set before the showing because the text is made during set-up: the
        // placeholder takes the 7 and gives the line expected below.
        Engine::Localization::Current().SetTerm("English", CombatFinishedPopup::TurnsTerm, "{0} turns fought");
        BattleStatistics statistics = Battle(true);
        statistics.Turns = 7;
        Show(statistics);
        EXPECT_EQ(popup->DetailText->GetText(), "7 turns fought");
    }

    // The account heals when the battle ends, before the popup is set up for its result.
    TEST_F(CombatFinishedPopupTest, TheHealedLineShowsOnlyWhenTheArmyWasHealedAtOnceAfterThisBattle)
    {
        Engine::Localization::Current().SetTerm("English", CombatFinishedPopup::ArmyHealedTerm, "Army healed");
        // Lives through the whole loop, so its result keeps a valid address that no later battle's
        // result can share. The second case needs exactly that difference.
        const BattleStatistics earlier = Battle(false);
        struct Case
        {
            const char* Name;
            bool Healed;
            bool AfterThisBattle;
            bool Shown;
        };
        // The case that shows the line comes first, so the two after it also prove that an earlier
        // healed line is taken away.
        for (const Case& c :
             {Case{"healed after this battle", true, true, true},
              Case{"healed after an earlier battle", true, false, false}, Case{"not healed", false, false, false}})
        {
            SCOPED_TRACE(c.Name);
            BattleStatistics statistics = Battle(false, {Casualties(10, 10)});
            // Must be set before the showing, since the popup asks during set-up. Show receives a
            // copy of the statistics, but the copy shares the same player result, so the address
            // still matches.
            healing.HealedAfter = !c.Healed           ? nullptr
                                  : c.AfterThisBattle ? statistics.PlayerOneResult.get()
                                                      : earlier.PlayerOneResult.get();
            Show(statistics);
            EXPECT_EQ(popup->HealedText->Owner()->ActiveSelf(), c.Shown);
            // The text has to be empty as well as hidden, so no old wording is left on the label.
            EXPECT_EQ(popup->HealedText->GetText(), c.Shown ? "Army healed" : "");
        }

        // The two-player set-up screen plays without the account: never a healed line.
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext bare;
        // A second initialization with a context that has no services. The stub below would still
        // answer yes for this result, so a hidden line proves that the popup no longer uses the
        // service from the first context.
        popup->Initialize(bare);
        BattleStatistics statistics = Battle(false);
        healing.HealedAfter = statistics.PlayerOneResult.get();
        Show(statistics);
        EXPECT_FALSE(popup->HealedText->Owner()->ActiveSelf());
    }

    // Pairs a card that has only an id with an amount, which is enough for the popup to list it.
    std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount> CardAmount(int32_t cardId, int32_t amount)
    {
        auto card = std::make_shared<Scripts::Cards::GameCard>();
        card->SetId(cardId);
        auto reward = std::make_shared<Scripts::Runtime::Rewards::CardRewardAmount>();
        reward->SetGameCard(card);
        reward->SetAmount(amount);
        return reward;
    }

    TEST_F(CombatFinishedPopupTest, ACurrencyRewardFliesOnCloseAndOnlyThenAndRewardsAreClearedPerShowing)
    {
        std::vector<int32_t> flown;
        // Collects the amount of each currency message in the order of arrival. The lambda holds
        // the vector by reference, so it may only be called while this test runs.
        Korvel::Framework::Core::Messages::Subscribe(
            Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
            Engine::Delegate<void(Currencies::CurrencyChange*, Engine::Vector3)>(
                [&](Currencies::CurrencyChange* change, Engine::Vector3) { flown.push_back(change->Value); }));

        Show(Battle(true));
        auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        chest->Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest>();
        chest->SetId(12);
        popup->SetChestReward(chest, 3);
        popup->SetCardRewards({CardAmount(40, 2), CardAmount(41, 5)});
        // Asking whether the screen may hide is also the moment the currency messages go out. With
        // a chest and cards only, the answer is yes and nothing is sent.
        EXPECT_TRUE(popup->OnCanHideScreen(true));
        EXPECT_TRUE(flown.empty()) << "no currency reward, no claim visual";
        EXPECT_TRUE(popup->Rewards->ChestReward->Owner()->ActiveSelf());
        EXPECT_TRUE(popup->Rewards->CardRewards->Owner()->ActiveSelf());
        EXPECT_TRUE(popup->Rewards->CurrencyRewards->Owner()->ActiveSelf()) << "shown, empty, for any reward";
        EXPECT_TRUE(popup->Rewards->CurrencyRewards->Rows().empty());
        // None of these rewards is experience, so the level details have nothing to animate.
        EXPECT_FALSE(popup->PlayerHeroLevelDetails->GainAnimation().IsValid());

        // Showing the next battle must remove the chest and the cards by itself, as no call in
        // between clears them.
        Show(Battle(true));
        EXPECT_FALSE(popup->Rewards->ChestReward->Owner()->ActiveSelf());
        EXPECT_FALSE(popup->Rewards->CardRewards->Owner()->ActiveSelf());
        popup->SetCurrencyRewards(Currencies::GameCurrencyRewards({Change(gold, 150), Change(experience, 40)}));
        EXPECT_TRUE(popup->IsRewarded());
        EXPECT_TRUE(popup->OnCanHideScreen(true));
        // The vector was empty until now, so this one request to hide sent both amounts, 150 and
        // then 40. Experience flies like any other currency.
        EXPECT_EQ(flown, (std::vector<int32_t>{150, 40}));

        // A showing without rewards must also reset the rewarded state, or the popup would report
        // the last battle's rewards for this one.
        Show(Battle(false));
        EXPECT_FALSE(popup->IsRewarded());
        EXPECT_FALSE(popup->Rewards->CurrencyRewards->Owner()->ActiveSelf());
    }

    TEST_F(CombatFinishedPopupTest, ExperienceIsAnimatedOverSixTenthsOfASecondOnlyBelowTheMaximumLevel)
    {
        Show(Battle(true));
        // Gold is passed over in the search for experience, and the second experience entry is
        // ignored: the shown value ends 40 above the start, not 139.
        popup->SetCurrencyRewards(
            Currencies::GameCurrencyRewards({Change(gold, 10), Change(experience, 40), Change(experience, 99)}));
        const Engine::Tween& gain = popup->PlayerHeroLevelDetails->GainAnimation();
        ASSERT_TRUE(gain.IsValid());
        EXPECT_FLOAT_EQ(gain.Duration(), 0.6f);
        // Once experience is granted, the details switch from the hero that fought to the
        // profile's selected hero.
        EXPECT_EQ(popup->PlayerHeroLevelDetails->Hero(), heroes.Selected.get());
        // Read before any frame runs, so the value is the one the animation starts from.
        const int64_t start = heroes.Selected->Experience();
        runtime.RunFrames(60);
        EXPECT_EQ(popup->PlayerHeroLevelDetails->ShownExperience(), start + 40) << "the first amount only";

        // Changes the upgrade object the hero already holds. The assertion that follows makes sure
        // the hero really is at the maximum before the missing animation is taken as proof.
        upgrade->SetMaxLevel(4);
        ASSERT_TRUE(heroes.Selected->IsMaxLevel());
        Show(Battle(true));
        popup->SetCurrencyRewards(Currencies::GameCurrencyRewards({Change(experience, 40)}));
        EXPECT_FALSE(popup->PlayerHeroLevelDetails->GainAnimation().IsValid());
        ASSERT_EQ(popup->Rewards->CurrencyRewards->Rows().size(), 1u) << "the reward is listed all the same";
    }

    // An arena battle grants its rewards before the popup shows them.
    TEST_F(CombatFinishedPopupTest, ExperienceTheHeroReceivedBeforeThePopupIsCountedOnceFromTheBattlesStart)
    {
        Show(Battle(true));
        ASSERT_EQ(popup->PlayerHeroLevelDetails->ShownExperience(), playerHero->Experience());
        // Puts the profile's hero 40 above the value the battle hero started with, as if the
        // reward had already been added.
        heroes.Selected->SetExperience(playerHero->Experience() + 40);
        popup->SetCurrencyRewards(Currencies::GameCurrencyRewards({Change(experience, 40)}));
        runtime.RunFrames(60);
        EXPECT_EQ(popup->PlayerHeroLevelDetails->Hero(), heroes.Selected.get());
        // The animation must end on the hero's present total. Adding the reward to that total
        // again would show 80 above the battle's start instead of 40.
        EXPECT_EQ(popup->PlayerHeroLevelDetails->ShownExperience(), heroes.Selected->Experience());
    }

    TEST_F(CombatFinishedPopupTest, AShortSoundListSkipsTheMissingSoundWithAWarning)
    {
        // Leaves only the victory sound, so a defeat looks for a second entry that is not there.
        popup->ResultSound.resize(1);
        // Opened after the list is cut and before the showing, so the single warning counted below
        // comes from this defeat.
        Engine::Log::ScopedCapture capture;
        Show(Battle(false));
        EXPECT_TRUE(Played().empty());
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
        // The missing sound must not stop the rest of the set-up: the header is still switched.
        EXPECT_TRUE(lose->ActiveSelf());

        popup->ResultSound.clear();
        Show(Battle(true));
        EXPECT_TRUE(Played().empty());
        EXPECT_TRUE(win->ActiveSelf());
    }
} // namespace
