/*
 * Checks the texts and visibility that the card panels derive from numbers: stat gains,
 * experience, ability captions, lock badges and rank stars. Pure formatting helpers are called
 * directly. For the rest, a test builds a small scene by hand, wires the panel's references to
 * fresh objects, feeds it data and reads the result back. Texts are compared exactly, colour tags
 * and trailing spaces included, so a change in formatting shows up here at once.
 */
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"
#include "framework/Localization/TextReference.h"
#include "game/CardScreens/AbilityLevelRow.h"
#include "game/CardScreens/HeroStatsPanel.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/CardWidgets/HeroLevelDetails.h"
#include "game/CardWidgets/PromotionUpgradedAbilitiesPanel.h"
#include "game/CardWidgets/RankStars.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/Screens/ITooltipService.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitCardAbility.h"
#include "game/Units/UnitStats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::CardScreens::AbilityLevelRow;
    using Scripts::Runtime::CardScreens::AbilityLevelState;
    using Scripts::Runtime::CardScreens::HeroStatsPanel;
    using Scripts::Runtime::Screens::UnitStatsPanel;

    // Puts each text on a child object of its own, so a panel can hold several texts and a row can
    // hide its text along with itself.
    Engine::UI::Text* TextUnder(Engine::SceneObject* parent, const char* name)
    {
        return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::Text>();
    }

    // Sets the damage range only. The tests set the other stats where they need them and otherwise
    // rely on the defaults.
    Scripts::Runtime::Units::UnitStats Damage(float low, float high)
    {
        Scripts::Runtime::Units::UnitStats stats;
        stats.Damage = {low, high};
        return stats;
    }

    TEST(CardPanelTexts, DamageAndPowerShowTheirGreenGainsOnlyWhenSomethingGrows)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Engine::SceneObject::Create("Stats")->AddComponent<UnitStatsPanel>();
        // Only two of the panel's texts are wired, so SetStats also has to cope with rows that
        // have no text.
        panel->DamageText = TextUnder(panel->Owner(), "Damage");
        panel->PowerText = TextUnder(panel->Owner(), "Power");

        // The low end grows by 2 and the high end by 0. One growing end is enough to show the
        // gain, and then both differences are written: (2 - 0).
        const auto next = Damage(12, 14);
        panel->SetStats(Damage(10, 14), &next, false);
        EXPECT_EQ(panel->DamageText->GetText(), "10 - 14 <color=green>+ (2 - 0)</color>");
        const auto same = Damage(10, 14);
        panel->SetStats(Damage(10, 14), &same, false);
        EXPECT_EQ(panel->DamageText->GetText(), "10 - 14");
        // Null means there is nothing to compare with, so the range stands alone.
        panel->SetStats(Damage(3, 5), nullptr, false);
        EXPECT_EQ(panel->DamageText->GetText(), "3 - 5");

        const struct
        {
            float Power;
            float Next;
            // A gain needs a next power above the present one: 1400 - 1250 = 150. A next value of
            // -1 stands for no comparison, and a lower power shows no loss. The space after the
            // closing tag is part of the expected text.
            const char* Shown;
        } powers[] = {{1250, 1400, "1250 <color=green>+ 150</color> "}, {1250, -1, "1250"}, {1400, 1250, "1400"}};
        for (const auto& power : powers)
        {
            panel->SetPower(power.Power, power.Next);
            EXPECT_EQ(panel->PowerText->GetText(), power.Shown) << power.Power << " to " << power.Next;
        }
    }

    TEST(CardPanelTexts, EveryUnitRowShowsItsGainAndTheUpgradeStepsOnlyThroughWhatGrew)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Engine::SceneObject::Create("Stats")->AddComponent<UnitStatsPanel>();
        Engine::SceneObject* root = panel->Owner();
        panel->DamageText = TextUnder(root, "Damage");
        panel->HealthText = TextUnder(root, "Health");
        panel->MovementText = TextUnder(root, "Movement");
        panel->AttackRangeText = TextUnder(root, "Range");
        panel->AttacksText = TextUnder(root, "Attacks");
        panel->AttackText = TextUnder(root, "Attack");
        panel->DefenseText = TextUnder(root, "Defense");
        panel->PowerText = TextUnder(root, "Power");

        auto now = Damage(10, 14);
        now.Health = 1200;
        now.Movement = 3;
        now.Attack = 5;
        now.Defense = 6;
        now.AttackRange = 4;
        now.ActionPoints = 2;
        // The copy differs in two stats only: attack rises by 2 and defense falls by 1. That
        // leaves exactly one gain for the upgrade to play.
        auto next = now.Clone();
        next.Attack = 7;
        next.Defense = 5;
        panel->SetStats(now, &next, false);
        // Power is set without a next value, so it has no gain of its own to play later.
        panel->SetPower(1250, -1);
        EXPECT_EQ(panel->AttackText->GetText(), "5 <color=green>+ 2</color> ");
        EXPECT_EQ(panel->DefenseText->GetText(), "6") << "a worse defense shows no gain";
        EXPECT_EQ(panel->MovementText->GetText(), "3");
        // Health has its thousands set apart by a space, while the power 1250 below is written
        // without one.
        EXPECT_EQ(panel->HealthText->GetText(), "1 200");
        EXPECT_EQ(panel->AttackRangeText->GetText(), "4");
        EXPECT_EQ(panel->AttacksText->GetText(), "2");

        // Only the attack grew: its particles, 0.3 s, its new number; nothing else moves.
        Engine::Sequence steps = panel->UpgradeEffect(next, 1400);
        // The sequence has one step for each stat that grew, so a single gain lasts a single
        // StepSeconds.
        EXPECT_FLOAT_EQ(steps.Duration(), UnitStatsPanel::StepSeconds);
        // 12 frames are 0.2 s, still inside the 0.3 s step, so the old text stands. Ten more make
        // about 0.37 s, and the new number has replaced the text and its gain.
        runtime.RunFrames(12);
        EXPECT_EQ(panel->AttackText->GetText(), "5 <color=green>+ 2</color> ");
        runtime.RunFrames(10);
        EXPECT_EQ(panel->AttackText->GetText(), "7");
        // The upgrade was given a defense of 5 and a power of 1400, yet both texts stay as they
        // were: only rows that showed a gain are rewritten.
        EXPECT_EQ(panel->DefenseText->GetText(), "6");
        EXPECT_EQ(panel->PowerText->GetText(), "1250");

        // Setting stats without a next set also clears the earlier comparison; otherwise the
        // attack gain from above would be played again.
        panel->SetStats(now, nullptr, false);
        EXPECT_FLOAT_EQ(panel->UpgradeEffect(now, 1250).Duration(), 0.0f) << "no comparison, no gains";
    }

    TEST(CardPanelTexts, APromotionShowsOnlyTheRowsThatGrowWithPowerInThousandsAndMillions)
    {
        using Scripts::Runtime::Screens::UnitPromotionStatsPanel;
        // 9999 is still written in full and 15000 is shortened. The shortened form drops the
        // fraction: 2.4 million reads 2M and 3.2 billion reads 3B.
        EXPECT_EQ(UnitPromotionStatsPanel::LargeNumber(9999), "9999");
        EXPECT_EQ(UnitPromotionStatsPanel::LargeNumber(15000), "15k");
        EXPECT_EQ(UnitPromotionStatsPanel::LargeNumber(2400000), "2M");
        EXPECT_EQ(UnitPromotionStatsPanel::LargeNumber(3.2e9f), "3B");

        Engine::Testing::HeadlessRuntime runtime;
        auto* panel = Engine::SceneObject::Create("Promotion")->AddComponent<UnitPromotionStatsPanel>();
        // Takes the panel's references by reference and fills both. The text is made under the row
        // object, so hiding the row hides its text too.
        const auto row = [panel](const char* name, Engine::ObjectRef<Engine::UI::Text>& text,
                                 Engine::ObjectRef<Engine::SceneObject>& object)
        {
            object = Engine::SceneObject::Create(name, panel->Owner());
            text = TextUnder(object.Get(), "Text");
        };
        row("Damage", panel->m_DamageText, panel->m_DamageRow);
        row("Health", panel->m_HealthText, panel->m_HealthRow);
        row("Movement", panel->m_MovementText, panel->m_MovementRow);
        row("Attack", panel->m_AttackText, panel->m_AttackRow);
        row("Defense", panel->m_DefenseText, panel->m_DefenseRow);
        row("Power", panel->m_PowerText, panel->m_PowerRow);

        auto from = Damage(10, 14);
        from.Attack = 5;
        // Attack gains 2.5 and movement goes from its default 0 to 1; damage and defense are equal
        // on both sides, so their rows have to hide.
        auto to = from.Clone();
        to.Attack = 7.5f;
        to.Movement = 1;
        // The last argument is the power gained, not a total: 15000 is shown as + 15k, and 0 in
        // the second call hides the row.
        panel->SetStats(from, to, 15000);
        EXPECT_FALSE(panel->m_DamageRow->ActiveSelf()) << "the same damage";
        EXPECT_FALSE(panel->m_DefenseRow->ActiveSelf());
        EXPECT_TRUE(panel->m_AttackRow->ActiveSelf());
        EXPECT_EQ(panel->m_AttackText->GetText(), "<color=green>+ 2.5</color> ");
        EXPECT_EQ(panel->m_MovementText->GetText(), "<color=green>+ 1</color> ");
        EXPECT_EQ(panel->m_PowerText->GetText(), "<color=green>+ 15k</color> ");
        panel->SetStats(from, to, 0);
        EXPECT_FALSE(panel->m_PowerRow->ActiveSelf());
    }

    TEST(CardPanelTexts, HeroStatsReadCurrentOverMaximumAndPercentagesWithoutSign)
    {
        EXPECT_EQ(HeroStatsPanel::StatText(7, 20), "7 / 20");
        EXPECT_FLOAT_EQ(HeroStatsPanel::StatFill(7, 20), 0.35f);
        // A maximum of 0 has to give an empty bar, not a division by zero.
        EXPECT_FLOAT_EQ(HeroStatsPanel::StatFill(3, 0), 0.0f) << "no maximum set";
        // The sign is dropped and one decimal is kept even when it is zero: -0.125 reads 12.5% and
        // 0.05 reads 5.0%.
        EXPECT_EQ(HeroStatsPanel::PercentText(-0.125f), "12.5%");
        EXPECT_EQ(HeroStatsPanel::PercentText(0.05f), "5.0%");
    }

    TEST(CardPanelTexts, ExperienceReadsWithinTheLevelAndLargeNumbersShortened)
    {
        using Scripts::Runtime::Screens::HeroLevelDetails;
        // Both numbers count from the start of the level: 1600 - 1000 = 600 gained out of 2500 -
        // 1000 = 1500, which fills 600 / 1500 = 0.4 of the bar.
        EXPECT_EQ(HeroLevelDetails::ExperienceProgress(1600, 1000, 2500, false), "600/1500");
        EXPECT_FLOAT_EQ(HeroLevelDetails::ExperienceFillAmount(1600, 1000, 2500, false), 0.4f);
        // The same subtraction gives 16000 of 20000. Once shortened, the progress keeps three
        // decimals and the span only one.
        EXPECT_EQ(HeroLevelDetails::ExperienceProgress(36000, 20000, 40000, false), "16.000k/20.0k");
        // With the flag set, the level's bounds no longer matter: the total 123456 is shown
        // rounded to one decimal, and the bar is full.
        EXPECT_EQ(HeroLevelDetails::ExperienceProgress(123456, 100000, 200000, true), "123.5k") << "the total alone";
        EXPECT_FLOAT_EQ(HeroLevelDetails::ExperienceFillAmount(123456, 100000, 200000, true), 1.0f);
        // Equal bounds leave a span of 0, which must not be divided by.
        EXPECT_FLOAT_EQ(HeroLevelDetails::ExperienceFillAmount(5, 5, 5, false), 0.0f) << "an empty span";
    }

    TEST(CardPanelTexts, AnAbilityLevelRowShowsItsLockBadgeOnlyWhileTheRankIsShort)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* row = Engine::SceneObject::Create("Row")->AddComponent<AbilityLevelRow>();
        row->m_Lock = Engine::SceneObject::Create("Lock", row->Owner());
        row->m_UnlockRankBadge = Engine::SceneObject::Create("Badge", row->Owner());
        row->m_UnlockRankBadgeText = TextUnder(row->Owner(), "BadgeText");
        row->m_StateImage = Engine::SceneObject::Create("State", row->Owner())->AddComponent<Engine::UI::Image>();

        // The first number is the rank reached and the second the rank needed, which is the one
        // the badge shows. Rank 1 is short of 3, so both lock and badge appear.
        row->SetData(1, 3, 2, "+5 attack");
        row->SetState(AbilityLevelState::Locked);
        EXPECT_TRUE(row->m_Lock->ActiveSelf());
        EXPECT_TRUE(row->m_UnlockRankBadge->ActiveSelf());
        EXPECT_EQ(row->m_UnlockRankBadgeText->GetText(), "3");
        EXPECT_EQ(row->m_StateImage->GetColor().a, 0.0f) << "no state sprite: invisible";

        // Now the rank is 3 of 3. The row is still locked, but the badge would ask for something
        // already reached, so only the lock stays.
        row->SetData(3, 3, 3, "+5 attack");
        row->SetState(AbilityLevelState::Locked);
        EXPECT_FALSE(row->m_UnlockRankBadge->ActiveSelf()) << "the rank is reached: locked by level";
        row->SetState(AbilityLevelState::Purchased);
        EXPECT_FALSE(row->m_Lock->ActiveSelf());
    }

    // Builds an ability whose description is the caption template itself, with {0}, {1} and {2} as
    // the places to fill in.
    std::shared_ptr<Scripts::Runtime::Units::UnitCardAbility> AbilityWith(int32_t id, const std::string& description)
    {
        auto ability = std::make_shared<Scripts::Runtime::Units::UnitCardAbility>();
        ability->SetId(id);
        ability->Name = Korvel::Framework::Core::Localization::TextReference::Create("Ability " + std::to_string(id));
        ability->Description = Korvel::Framework::Core::Localization::TextReference::Create(description);
        return ability;
    }

    TEST(CardPanelTexts, AnUpgradedAbilityReadsItsNewNumbersWithWhatGrewInGreen)
    {
        using Panel = Scripts::Runtime::Screens::PromotionUpgradedAbilitiesPanel;
        Engine::Testing::HeadlessRuntime runtime;
        // {0} takes the chance and {1} the value. The cases hold plain pointers to these
        // abilities, so the shared pointers must live as long as the cases do.
        const auto poison = AbilityWith(1, "{0}% chance to take {1}% of health");
        // The places come out of order and the text ends in a lone brace, which has to be kept as
        // it is.
        const auto odd = AbilityWith(2, "Strikes first: {2}, {1} {");
        const struct
        {
            const Scripts::Runtime::Units::UnitCardAbility* Ability;
            float OldChance, OldValue, NewChance, NewValue;
            const char* Caption;
        } cases[] = {
            {poison.get(), 10, 0.2f, 10, 0.25f, "10% chance to take <color=green>25</color>% of health"},
            {poison.get(), 10, 3, 15, 4.5f,
             "<color=green>15</color>% chance to take <color=green>4.5</color>% of health"},
            {poison.get(), 12.5f, 0.5f, 12.5f, 0.5f, "12.5% chance to take 50% of health"},
            {odd.get(), 0, 1, 0, 2, "Strikes first: False, <color=green>2</color> {"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Panel::GetUpgradedAbilityCaption({c.Ability, c.OldChance, c.OldValue, 0},
                                                       {c.Ability, c.NewChance, c.NewValue, 0}),
                      c.Caption);
        // Nothing changes between the two sides, so there is no green at all, and the flag is
        // written out as a word.
        const auto flag = AbilityWith(3, "{1} damage, first strike {2}");
        EXPECT_EQ(Panel::GetUpgradedAbilityCaption({flag.get(), 0, 3, 0}, {flag.get(), 0, 3, 0}),
                  "3 damage, first strike False");
    }

    // Records what the tooltip was asked to show.
    class RecordedTooltip final : public Scripts::Runtime::Screens::ITooltipService
    {
    public:
        ENGINE_DECLARE_BASES(RecordedTooltip, Scripts::Runtime::Screens::ITooltipService);
        std::vector<std::string> Shown;
        // Holds the flag of the latest call only, while Shown keeps the texts of all calls.
        bool Light = false;
        void Show(const std::string& text, Engine::Transform*, bool, bool useLightVersion) override
        {
            Shown.push_back(text);
            Light = useLightVersion;
        }
        // Does nothing, so a tooltip opened through a layout instead of a text would leave Shown
        // empty and fail the count.
        void Show(Engine::UI::LayoutRect*, Engine::Transform*) override {}
        void Hide() override {}
    };

    TEST(CardPanelTexts, APromotionListsOnlyTheAbilitiesItMakesStrongerAndATapShowsTheNewNumbers)
    {
        using Scripts::Runtime::Screens::AbilityPrefab;
        using Scripts::Runtime::Units::UnitStats;
        Engine::Testing::HeadlessRuntime runtime;
        const auto poison = AbilityWith(1, "{0}% chance to take {1}% of health");
        const auto guard = AbilityWith(2, "Blocks {1}");
        const auto rage = AbilityWith(3, "Rage {1}");
        // Compared at the top level of each card: the first level's numbers do not count.
        const auto card = [](std::vector<Scripts::Runtime::Units::UnitAbilityStats> top)
        {
            // Gives the card two levels and puts the abilities on the second. A comparison of
            // first levels would find no abilities and list nothing.
            auto unit = std::make_shared<Scripts::Cards::UnitCard>();
            UnitStats first;
            UnitStats last;
            last.Abilities = std::move(top);
            unit->SetLevelAtributes({first, last});
            return unit;
        };
        // Poison grows from 0.2 to 0.25, guard stays at 5 and rage exists only on the new card.
        // That covers the three cases the panel has to tell apart.
        const auto from = card({{poison.get(), 10, 0.2f, 0}, {guard.get(), 0, 5, 0}});
        const auto to = card({{poison.get(), 10, 0.25f, 0}, {guard.get(), 0, 5, 0}, {rage.get(), 0, 9, 0}});

        auto* panel = Engine::SceneObject::Create("Promotion")
                          ->AddComponent<Scripts::Runtime::Screens::PromotionUpgradedAbilitiesPanel>();
        panel->m_ContentParent = Engine::SceneObject::Create("Content", panel->Owner());
        panel->m_Prefab = Engine::SceneObject::Create("Icon", panel->Owner())->AddComponent<AbilityPrefab>();
        RecordedTooltip tooltip;
        // Set up twice on purpose: the second call has to replace the icons of the first, not add
        // to them.
        for (int call = 0; call < 2; ++call)
            panel->SetupAbilities(*from, *to, &tooltip);
        EXPECT_FALSE(panel->m_Prefab->Owner()->ActiveSelf()) << "the template stays hidden";
        // Lets a frame pass before counting, so icons dropped by the second setup have time to go.
        runtime.RunFrames(1);
        ASSERT_EQ(panel->Abilities().size(), 1u) << "guard stays the same and rage is new: poison alone, once";
        EXPECT_EQ(panel->Abilities()[0]->AbilityId(), 1);

        // The click reaches the tooltip that was handed to SetupAbilities, so that object has to
        // outlive the icons' use of it.
        panel->Abilities()[0]->Click();
        ASSERT_EQ(tooltip.Shown.size(), 1u);
        EXPECT_EQ(tooltip.Shown[0], "10% chance to take <color=green>25</color>% of health");
        EXPECT_TRUE(tooltip.Light);
    }

    TEST(CardPanelTexts, AnAbilityIconOutsideTheRowIsMissingWithAnError)
    {
        using Scripts::Runtime::Screens::AbilityPrefab;
        Engine::Testing::HeadlessRuntime runtime;
        // Capturing has to begin before the lookup that fails, or its error would not be recorded.
        Engine::Log::ScopedCapture log;
        auto* row = Engine::SceneObject::Create("Abilities")->AddComponent<Scripts::Runtime::Screens::AbilitiesPanel>();
        Engine::SceneObject* icon = Engine::SceneObject::CreateTemplate("Icon");
        row->Prefab = icon->AddComponent<AbilityPrefab>();
        row->PanelContent = row->Owner();
        Scripts::Runtime::Cards::Units::UnitAbility ability;
        // The id 4 differs from the index 0, so a mix-up between finding by id and finding by
        // index would show.
        ability.AbilityId = 4;
        row->CreateAbilities({ability});

        // One ability was created, so index 1 is just past the end: the answer is null plus a
        // logged error.
        EXPECT_EQ(row->GetIndexAbility(1), nullptr);
        EXPECT_TRUE(log.Contains("Ability with index 1 missing"));
        ASSERT_NE(row->GetIndexAbility(0), nullptr);
        EXPECT_EQ(row->FindAbility(4), row->GetIndexAbility(0));
    }

    TEST(CardPanelTexts, RankStarsFillPreviewAndHideByTheSetup)
    {
        using Scripts::Runtime::Screens::RankStar;
        Engine::Testing::HeadlessRuntime runtime;
        auto* row = Engine::SceneObject::Create("Stars")->AddComponent<Scripts::Runtime::Screens::RankStars>();
        // Seven stars are made, more than the first setup allows, so that some have to hide.
        for (int i = 0; i < 7; ++i)
            Engine::SceneObject::Create("Star", row->Owner())->AddComponent<RankStar>();
        const auto shown = [row]
        {
            std::string stars;
            for (const RankStar* star : row->Stars())
                stars += !star->Owner()->ActiveSelf() ? '-' : star->Filled() ? '#' : star->Preview() ? '+' : 'o';
            return stars;
        };

        // Two stars are filled, the preview runs up to the fourth, the fifth is empty, and the two
        // beyond the maximum of 5 are hidden.
        row->RankStarsSetup(2, 5, 4);
        EXPECT_EQ(shown(), "##++o--");
        // The same row is set up again, so the hidden stars have to come back and the old preview
        // has to go.
        row->RankStarsSetup(3, 0);
        EXPECT_EQ(shown(), "###oooo") << "no maximum: every star";
    }
} // namespace
