/*
 * Checks the single reward effects against a player whose records already contain the reward, so
 * an effect has to work backwards from the present state to the one it shows first. The fixture
 * registers a stub for unit cards and one for heroes in a fake context, which the effects receive
 * through Initialize. A test that plays an effect fills its fields, then calls Initialize, Setup
 * and Play in that order, checking the starting picture after Setup and the final one after Play.
 */
#include "game/RewardScreens/Effects/CardLevelRewardDetailEffect.h"
#include "game/RewardScreens/Effects/HeroLevelRewardDetailEffect.h"
#include "game/RewardScreens/Effects/RankStarsEffect.h"
#include "game/RewardScreens/Effects/StackUnitRewardDetailEffect.h"
#include "game/RewardScreens/Effects/UpgradeUnitRewardDetailEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Combat/Players/Hero.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include "game/RecordsTesting/OwnedUnitCard.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Screens::Rewards;
using Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect;

namespace
{
    // Answers every hero lookup with the one hero in Owned, whichever hero is asked for, and puts
    // the next level at 100 experience.
    class OneHero final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(OneHero, Scripts::Testing::PlayerHeroesStub);
        std::shared_ptr<CardsPlayerHero> Owned;
        int64_t GetNextLevelExperience(const CardsPlayerHero&) const override { return 100; }
        bool TryToGetHero(const Hero&, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            // With no hero set, found becomes null and the return value says false.
            found = Owned;
            return Owned != nullptr;
        }
    };

    // The player after the grant: 8 copies of a unit card needing 10 for its next level, and a
    // level 3 hero of rank 2 (of 5) with 40 experience.
    class RewardDetailEffectKindsTest : public ::testing::Test
    {
    protected:
        RewardDetailEffectKindsTest()
        {
            // The stub's record and UnitReward share this card, so a reward names the very card
            // the player owns.
            unitCard = std::make_shared<Scripts::Cards::UnitCard>();
            units.Owned = RewardRevealTesting::OwnedUnitCard(unitCard, 8, 10);

            heroCard = std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::Hero>();
            heroCard->MaxRank = 5;
            // The rank comes first and the level second: rank 2, level 3.
            heroes.Owned = Scripts::Cards::CardsPlayerHero::Create(heroCard, 2, 3);
            heroes.Owned->SetExperience(40);

            // The context gets the addresses of the stubs, so what a test later changes on
            // heroes.Owned still reaches the effects.
            context.DependencyManager().Register(&units);
            context.DependencyManager().Register(&heroes);
        }

        // Builds a scrolling number with its own text below it. The parent is the effect that will
        // count with it.
        ScrollingNumberValueEffect* Number(Engine::SceneObject* parent)
        {
            auto* number = Engine::SceneObject::Create("Number", parent)->AddComponent<ScrollingNumberValueEffect>();
            number->Label = Engine::SceneObject::Create("Text", number->Owner())->AddComponent<Engine::UI::Text>();
            return number;
        }

        // The amount is what the grant added. The 8 owned copies already include it, so an amount
        // of 5 means the player had 3 before.
        std::shared_ptr<Scripts::Runtime::Rewards::UnitCardRewardAmount> UnitReward(int amount)
        {
            auto reward = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
            reward->SetGameCard(unitCard);
            reward->SetAmount(amount);
            return reward;
        }

        // The flag decides whether the level effect has a change to show: true keeps level 3 as it
        // is, false makes it count from 2 to 3.
        std::shared_ptr<Scripts::Runtime::Rewards::HeroRewardAmount> HeroReward(bool isNew)
        {
            auto reward = std::make_shared<Scripts::Runtime::Rewards::HeroRewardAmount>();
            reward->SetGameCard(heroCard);
            reward->SetAmount(1);
            reward->SetIsNewReward(isNew);
            return reward;
        }

        // Fills the fields first and then initialises the effect, so a caller can go straight on
        // to Setup.
        HeroLevelRewardDetailEffect* HeroLevel()
        {
            auto* effect = Engine::SceneObject::Create("HeroLevel")->AddComponent<HeroLevelRewardDetailEffect>();
            effect->Label = Number(effect->Owner());
            effect->LevelLabel =
                Engine::SceneObject::Create("Level", effect->Owner())->AddComponent<Engine::UI::Text>();
            effect->LevelUpEffect = Engine::SceneObject::Create("LevelUp", effect->Owner());
            effect->Initialize(context);
            return effect;
        }

        // Moves the clock until the task is done and returns the frames used, 0 if it was done
        // already. The limit of 200 frames, 10 s at this step, keeps a task that does not end from
        // hanging the test.
        int FramesUntil(const Engine::Task<>& task)
        {
            int frames = 0;
            for (; !task.IsCompleted() && frames < 200; ++frames)
                runtime.RunFrames(1);
            return frames;
        }

        // The frame counts in the tests rely on this step of 0.05 s. As the first member, the
        // runtime is built before the others and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime{0.05};
        Scripts::Testing::FakeGameContext context;
        RewardRevealTesting::OneUnitCard units;
        OneHero heroes;
        std::shared_ptr<Scripts::Cards::UnitCard> unitCard;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero> heroCard;
    };
} // namespace

// The earlier count is 8 - 5 = 3, so the text reads 3/10 and the fill is 3 / 10 = 0.3. Playing
// counts up to the 8 copies owned, which is short of 10, so the level-up object stays off.
TEST_F(RewardDetailEffectKindsTest, AUnitRewardOfFiveFillsTheCardFromThreeToEightOfTen)
{
    auto* effect = Engine::SceneObject::Create("CardLevel")->AddComponent<CardLevelRewardDetailEffect>();
    effect->Label = Number(effect->Owner());
    auto* bar = Engine::SceneObject::Create("Bar", effect->Owner())
                    ->AddComponent<Scripts::Runtime::Rewards::Details::TextAdditionFillBar>();
    bar->FillerImage = Engine::SceneObject::Create("Fill", bar->Owner())->AddComponent<Engine::UI::Image>();
    effect->FillBar = bar;
    effect->LevelUpEffect = Engine::SceneObject::Create("LevelUp", effect->Owner());
    effect->Initialize(context);

    effect->Setup(UnitReward(5), nullptr);
    EXPECT_EQ(effect->Label->Label->GetText(), "3/10");
    EXPECT_EQ(bar->Value, 3);
    EXPECT_FLOAT_EQ(bar->FillerImage->FillAmount(), 0.3f);
    EXPECT_FALSE(effect->LevelUpEffect->ActiveSelf());

    FramesUntil(effect->Play({}));
    EXPECT_EQ(effect->Label->Label->GetText(), "8/10");
    EXPECT_EQ(effect->Label->Value(), 8.0f);
    EXPECT_EQ(bar->Value, 8);
    EXPECT_FALSE(effect->LevelUpEffect->ActiveSelf()) << "8 of 10 is no level up";
}

// A new hero has no earlier level to count from, so Setup already shows 3 and Play hands back a
// finished task without a frame being run.
TEST_F(RewardDetailEffectKindsTest, ANewHeroShowsItsLevelAsItIs)
{
    HeroLevelRewardDetailEffect* effect = HeroLevel();
    effect->Setup(HeroReward(true), nullptr);
    EXPECT_EQ(effect->LevelLabel->GetText(), "3");
    EXPECT_TRUE(effect->Play({}).IsCompleted());
    EXPECT_EQ(effect->LevelLabel->GetText(), "3");
    EXPECT_FALSE(effect->LevelUpEffect->ActiveSelf());
}

// The stub holds level 3, the state after the grant, so Setup shows 3 - 1 = 2 and the play brings
// the label back to 3.
TEST_F(RewardDetailEffectKindsTest, AnOwnedHeroShowsTheLevelBeforeThenTheLevelAfter)
{
    HeroLevelRewardDetailEffect* effect = HeroLevel();
    effect->Setup(HeroReward(false), nullptr);
    EXPECT_EQ(effect->LevelLabel->GetText(), "2");
    // The expected text is built by ExperienceText itself, so this checks the two numbers and not
    // the wording: 40 is the hero's experience, 100 the stub's answer.
    EXPECT_EQ(effect->Label->Label->GetText(), HeroLevelRewardDetailEffect::ExperienceText(40, 100));
    const Engine::Task<> play = effect->Play({});
    EXPECT_FALSE(play.IsCompleted());
    FramesUntil(play);
    EXPECT_EQ(effect->LevelLabel->GetText(), "3");
    EXPECT_TRUE(effect->LevelUpEffect->ActiveSelf());
}

// Setup shows the rank held now, 2 of 5, with a preview of 0. Play sets the preview to 2 + 1 = 3
// at once, so its task is already finished when it returns.
TEST_F(RewardDetailEffectKindsTest, AHeroThatCanRankUpPreviewsOneMoreStar)
{
    auto* effect = Engine::SceneObject::Create("Rank")->AddComponent<RankStarsEffect>();
    auto* stars =
        Engine::SceneObject::Create("Stars", effect->Owner())->AddComponent<Scripts::Runtime::Screens::RankStars>();
    effect->Stars = stars;
    effect->Initialize(context);
    // HeroReward does not set this, so it goes on the hero that the stub returns, before Setup.
    heroes.Owned->SetIsUpgradable(true);
    effect->Setup(HeroReward(false), nullptr);
    EXPECT_EQ(stars->CurrentRank(), 2);
    EXPECT_EQ(stars->MaxRank(), 5);
    EXPECT_EQ(stars->PreviewRank(), 0);
    EXPECT_TRUE(effect->Play({}).IsCompleted());
    EXPECT_EQ(stars->PreviewRank(), 3);
}

// At 0.05 s a frame, 10 frames are 0.5 s and 20 frames are 1 s. Amounts 2 and 3 stand on either
// side of the limit where the time doubles.
TEST_F(RewardDetailEffectKindsTest, OneOrTwoCopiesCountInHalfTheTime)
{
    struct Case
    {
        int Amount;
        int Frames;
    };
    for (const Case& copies : {Case{1, 10}, Case{2, 10}, Case{3, 20}})
    {
        auto* effect = Engine::SceneObject::Create("Stack")->AddComponent<StackUnitRewardDetailEffect>();
        effect->Value = Number(effect->Owner());
        effect->Initialize(context);
        effect->Setup(UnitReward(copies.Amount), nullptr);
        // The counts start at 8 - 1 = 7, 8 - 2 = 6 and 8 - 3 = 5, and each ends on the 8 copies
        // owned.
        EXPECT_EQ(effect->Value->Value(), static_cast<float>(8 - copies.Amount));
        EXPECT_EQ(FramesUntil(effect->Play({})), copies.Frames) << copies.Amount;
        EXPECT_EQ(effect->Value->Value(), 8.0f);
    }
}

// The panel holds just this one effect, so the answer comes from it. Neither Initialize nor Setup
// has run, so it does not depend on a reward either.
TEST_F(RewardDetailEffectKindsTest, APanelWithTheUpgradeCannotBeSkipped)
{
    auto* panel =
        Engine::SceneObject::Create("Panel")->AddComponent<Scripts::Runtime::Rewards::Details::RewardDetailEffects>();
    auto* upgrade =
        Engine::SceneObject::Create("Upgrade", panel->Owner())->AddComponent<UpgradeUnitRewardDetailEffect>();
    panel->RewardEffects.emplace_back(upgrade);
    EXPECT_FALSE(panel->Skipable());
}

// The clip length sets how long Play takes: 0.5 s at 0.05 s a frame is 10 frames. The animator is
// off before and after that, and the stats panel stays empty because there is no variant to show.
TEST_F(RewardDetailEffectKindsTest, ACardWithoutAVariantStillPlaysTheClipButKeepsItsStats)
{
    auto* effect = Engine::SceneObject::Create("Upgrade")->AddComponent<UpgradeUnitRewardDetailEffect>();
    auto* animator = effect->Owner()->AddComponent<Engine::Animator>();
    auto* stats = Engine::SceneObject::Create("Stats", effect->Owner())
                      ->AddComponent<Scripts::Runtime::Screens::UnitStatsPanel>();
    effect->UnitStats = stats;
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Length = 0.5f;
    effect->clip = clip;
    effect->Initialize(context);
    EXPECT_FALSE(animator->Enabled());

    auto reward = std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardAmount>();
    // A plain unit card with no variant set, which is why HasDestination is false after Setup.
    reward->UpgradeCard = unitCard;
    effect->Setup(reward, nullptr);
    EXPECT_FALSE(effect->HasDestination());
    const Engine::Task<> play = effect->Play({});
    runtime.RunFrames(3);
    EXPECT_TRUE(animator->Enabled()) << "the clip plays";
    // The 3 frames run above count towards the total, so the remaining 7 make 10.
    EXPECT_EQ(FramesUntil(play) + 3, 10);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(stats->Stats().has_value());
}
