// The perk cards: what a card shows, the states its triggers lead to, and the row's roll and
// reroll over the game clock.
#include "PerkCardTemplate.h"
#include "PerkFixtures.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AdventureScreens/AdventurePerkVisual.h"
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"
#include "game/AdventureScreens/PerksPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Scripts::Runtime::AdventureScreens;
using namespace AdventureScreensTests;

namespace
{
    // The controller is read from disk for each card, so cards do not share a controller object.
    // It is set after the build because the animator is a part of the built card.
    AdventurePerkVisualAnimated* Card(Engine::SceneObject* parent)
    {
        AdventurePerkVisualAnimated* card = BuildPerkCard(parent, "Card", {0, 0}, {1, 1});
        card->m_Animator->SetController(CardController());
        return card;
    }

    std::string ValueOf(AdventurePerkVisualAnimated* card)
    {
        return card->m_AdventurePerkVisual->m_ValueText->GetText();
    }

    // Sets up a panel with three cards on a clock of 0.01 s a frame. The runtime is declared
    // before the other members, so it is built first and destroyed last, and the scene it holds
    // outlives the shared perk parts.
    class PerksPanelTest : public ::testing::Test
    {
    protected:
        PerksPanelTest() : runtime(0.01)
        {
            Engine::SceneObject* row = Engine::SceneObject::Create("Perks", runtime.MainScene());
            panel = row->AddComponent<PerksPanel>();
            for (int i = 0; i < 3; ++i)
                panel->m_PerkVisuals.emplace_back(Card(row));
        }

        // The perks differ only in their value, so the text on a card is enough to tell which perk
        // it shows.
        std::vector<std::shared_ptr<Scripts::Runtime::Settings::Perk>> Perks(std::vector<float> values)
        {
            std::vector<std::shared_ptr<Scripts::Runtime::Settings::Perk>> perks;
            for (float value : values)
                perks.push_back(MakePerk(value, faction, buff, rare));
            return perks;
        }

        AdventurePerkVisualAnimated* CardAt(size_t i) { return panel->m_PerkVisuals[i].Get(); }

        // Runs frames until that much game time has passed since the test began.
        void RunUntilTime(double seconds)
        {
            // Adding 0.01 repeatedly can end a hair under the target, for example after 25 steps
            // towards 0.25. The small tolerance keeps such a rounding error from running one frame
            // too many.
            while (elapsed + 1e-9 < seconds)
            {
                runtime.RunFrames(1);
                elapsed += 0.01;
            }
        }

        Engine::Testing::HeadlessRuntime runtime;
        PerksPanel* panel = nullptr;
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> faction = Faction(1);
        std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> buff = Buff("attack");
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> rare = Rarity(2);
        // Counts only the frames run through RunUntilTime. Frames a test runs directly on the
        // runtime move the game clock but not this sum.
        double elapsed = 0;
    };
} // namespace

TEST(AdventurePerkVisual, ShowsTheValueRoundedHalfToEvenAsAPercentage)
{
    struct Case
    {
        float value;
        const char* shown;
    };
    // The halves are exact in a float, so they are real ties: 12.5 goes down to 12 and 13.5 up to
    // 14, both even. 0.4 shows that a value rounded to zero keeps its plus sign.
    const Case cases[] = {{12.5f, "+12%"}, {13.5f, "+14%"}, {0.4f, "+0%"}, {2.5f, "+2%"}, {3.5f, "+4%"}, {7, "+7%"}};
    for (const Case& c : cases)
        EXPECT_EQ(AdventurePerkVisual::ValueText(c.value), c.shown) << c.value;
}

TEST(AdventurePerkVisual, ShowsTheIconsAndKeepsTheFrameOfARarityWithoutOne)
{
    Engine::Testing::HeadlessRuntime runtime;
    AdventurePerkVisualAnimated* card = Card(Engine::SceneObject::Create("Parent", runtime.MainScene()));
    AdventurePerkVisual* visual = card->m_AdventurePerkVisual.Get();
    const auto faction = Faction(4);
    const auto buff = Buff("defense");
    // The perk is a temporary that the test lets go after this call; the faction and the buff are
    // held by the test so that their sprites can be compared afterwards.
    visual->Setup(*MakePerk(13.5f, faction, buff, Rarity(3)));
    EXPECT_EQ(visual->m_ValueText->GetText(), "+14%");
    EXPECT_EQ(visual->m_FractionIcon->GetSprite(), faction->Icon());
    EXPECT_EQ(visual->m_BuffIcon->GetSprite(), buff->MiniIcon);
    const auto epicFrame = visual->m_RarityIcon->GetSprite();
    ASSERT_NE(epicFrame, nullptr);
    EXPECT_EQ(epicFrame->Name(), "perk_frame_3");

    visual->Setup(*MakePerk(1, faction, buff, Rarity(9)));
    EXPECT_EQ(visual->m_RarityIcon->GetSprite(), epicFrame) << "no frame for that rarity: the last one stays";
    // A rarity that has a frame must still replace the one that was kept, so keeping it is not
    // permanent.
    visual->Setup(*MakePerk(1, faction, buff, Rarity(1)));
    EXPECT_EQ(visual->m_RarityIcon->GetSprite()->Name(), "perk_frame_1");
}

TEST(AdventurePerkVisualAnimated, EachOperationLeadsToTheStateOfItsTriggerAlsoFromThatState)
{
    Engine::Testing::HeadlessRuntime runtime;
    AdventurePerkVisualAnimated* card = Card(Engine::SceneObject::Create("Parent", runtime.MainScene()));
    Engine::Animator* animator = card->m_Animator.Get();
    // The horizontal scale of this child tells whether the perk is hidden: 1 is fully covered and
    // 0 is uncovered.
    Engine::SceneObject* cover = card->Owner()->GetTransform()->Find("Cover")->Owner();
    struct Case
    {
        void (AdventurePerkVisualAnimated::*operation)();
        const char* state;
        float coverWidth;
    };
    // The order matters, because one card runs through all the cases and each operation starts
    // from the state the previous one left. The doubled ForceUncover and ResetAnim entries fire a
    // trigger while its own state is already current.
    const Case cases[] = {
        {&AdventurePerkVisualAnimated::Show, "show", 1},
        {&AdventurePerkVisualAnimated::Ready, "ready", 1},
        {&AdventurePerkVisualAnimated::Uncover, "uncover", 0},
        {&AdventurePerkVisualAnimated::Cover, "cover", 1},
        {&AdventurePerkVisualAnimated::Reroll, "reroll", 1},
        {&AdventurePerkVisualAnimated::ForceUncover, "force_uncover", 0},
        {&AdventurePerkVisualAnimated::ForceUncover, "force_uncover", 0},
        {&AdventurePerkVisualAnimated::ForceCover, "force_cover", 1},
        {&AdventurePerkVisualAnimated::ResetAnim, "reset", 1},
        {&AdventurePerkVisualAnimated::ResetAnim, "reset", 1},
    };
    for (const Case& c : cases)
    {
        (card->*c.operation)();
        // Gives the state's animation time to finish, since the cover's width is compared with its
        // final value.
        runtime.RunFrames(40);
        EXPECT_EQ(animator->CurrentStateName(), c.state);
        EXPECT_NEAR(cover->GetTransform()->LocalScale().x, c.coverWidth, 1e-4f) << c.state;
    }
    // Fired in one frame, "ready" plays first and "uncover" follows; no trigger is left over.
    card->Ready();
    card->Uncover();
    runtime.RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "ready");
    runtime.RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "uncover");
    // A trigger stays set until a transition consumes it, so one left over here could move the
    // card later without a new call.
    for (const char* trigger : {"show", "ready", "uncover", "cover", "reroll", "reset", "force_cover", "force_uncover"})
        EXPECT_FALSE(animator->IsTriggerSet(trigger)) << trigger;
}

TEST_F(PerksPanelTest, ARollOfThreePerksUncoversTheCardsOneByOneAndEndsAfterOnePointFourSeconds)
{
    // Each of the three cards takes a 0.2 s step and 0.8 s follow at the end: 3 × 0.2 + 0.8 = 1.4
    // s. The checks at 1.35 s and 1.5 s sit on either side of that.
    auto roll = panel->AnimatePerksRoll(Perks({12.5f, 13.5f, 0.4f}));
    EXPECT_EQ(ValueOf(CardAt(0)), "+12%") << "the first card at once";
    EXPECT_EQ(ValueOf(CardAt(1)), "");
    // Between the second card's turn at 0.2 s and the third's at 0.4 s, so the third is still
    // blank.
    RunUntilTime(0.25);
    EXPECT_EQ(ValueOf(CardAt(1)), "+14%");
    EXPECT_EQ(ValueOf(CardAt(2)), "");
    RunUntilTime(1.35);
    EXPECT_EQ(ValueOf(CardAt(2)), "+0%");
    EXPECT_FALSE(roll.IsCompleted()) << "0.8 s more after the last card";
    RunUntilTime(1.5);
    EXPECT_TRUE(roll.IsCompleted());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(CardAt(i)->m_Animator->CurrentStateName(), "uncover") << i;
}

TEST_F(PerksPanelTest, FourPerksOverThreeCardsShowOnlyTheFirstThree)
{
    panel->ShowPreRolledPerks(Perks({1, 2, 3, 4}));
    runtime.RunFrames(2);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(ValueOf(CardAt(i)), "+" + std::to_string(i + 1) + "%");
        EXPECT_EQ(CardAt(i)->m_Animator->CurrentStateName(), "force_uncover");
    }

    // The two frames above are not in the elapsed sum, so the times below count from the start of
    // this roll. A step for the fourth perk would move the end from 1.4 s to 1.6 s, and the check
    // at 1.5 s would fail.
    auto roll = panel->AnimatePerksRoll(Perks({5, 6, 7, 8}));
    RunUntilTime(1.35);
    EXPECT_FALSE(roll.IsCompleted()) << "the fourth perk adds no card and no wait";
    RunUntilTime(1.5);
    EXPECT_TRUE(roll.IsCompleted());
    EXPECT_EQ(ValueOf(CardAt(2)), "+7%");
}

TEST_F(PerksPanelTest, FewerPerksLeaveTheOtherCardsAsTheyWere)
{
    panel->ShowPreRolledPerks(Perks({1, 2, 3}));
    // No frames run between or after the two calls, so this also shows that the values are written
    // during the call itself.
    panel->ShowPreRolledPerks(Perks({9}));
    EXPECT_EQ(ValueOf(CardAt(0)), "+9%");
    EXPECT_EQ(ValueOf(CardAt(1)), "+2%");
    EXPECT_EQ(ValueOf(CardAt(2)), "+3%");
}

TEST_F(PerksPanelTest, TheRerollTurnsEveryCardAtTheDelayAndTheResetPutsThemBack)
{
    panel->ShowPreRolledPerks(Perks({1, 2, 3}));
    runtime.RunFrames(2);
    auto reroll = panel->PrepareReroll();
    // Two frames are 0.02 s, enough for the first card's trigger to take effect but well before
    // the second card's turn.
    runtime.RunFrames(2);
    EXPECT_EQ(CardAt(0)->m_Animator->CurrentStateName(), "reroll");
    EXPECT_EQ(CardAt(1)->m_Animator->CurrentStateName(), "force_uncover") << "the next one after 0.2 s";
    // With the two frames already run, this is 0.57 s into the reroll, just short of its 3 × 0.2 =
    // 0.6 s. The next step reaches 0.72 s.
    RunUntilTime(0.55);
    EXPECT_FALSE(reroll.IsCompleted()) << "the wait follows the last card too";
    RunUntilTime(0.7);
    EXPECT_TRUE(reroll.IsCompleted());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(CardAt(i)->m_Animator->CurrentStateName(), "reroll") << i;

    panel->Refresh();
    // Refresh is followed by frames because the animator changes state when it is updated, not
    // when the trigger is set.
    runtime.RunFrames(2);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(CardAt(i)->m_Animator->CurrentStateName(), "reset") << i;
}
