/*
 * Checks how buff modifiers act on units and present themselves, and how the settings of an arena
 * become its list of modifiers. No battle is run: the tests build modifiers by hand, apply them to
 * fake units or let them fill a view context, and read back buffs, captions and sprites. A view
 * context made with true gets short captions with the buff icons at the end, one made with false
 * gets full captions. Sprites and modifiers are compared by pointer, so the checks tell which
 * object is used and in what order.
 */
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Heroes/Fraction.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitBuffTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace PlayersTests
{
    namespace
    {
        using Core::UnitBuffCombatModificator;
        using ::Scripts::Runtime::Presentation::CombatModificatorViewContext;
        using ::Scripts::Runtime::Presentation::PanelPlacement;
        using Sprites = std::vector<std::shared_ptr<Engine::Render::Sprite>>;
        namespace Units = ::Scripts::Runtime::Units;

        std::shared_ptr<Engine::Render::Sprite> FakeSprite()
        {
            // Makes a new sprite on each call; as the tests compare pointers, the icon of one buff
            // cannot pass for that of another.
            return Engine::Render::Sprite::CreatePlaceholder("icon", 8, 8);
        }

        // The long caption contains the name and the short one does not, so a test can tell which
        // form was used.
        std::shared_ptr<Units::UnitBuffTemplate> BuffKind(const std::string& name, const std::string& buffClass)
        {
            auto kind = std::make_shared<Units::UnitBuffTemplate>();
            kind->Name = name;
            kind->m_BuffTypeReference = buffClass;
            kind->m_Caption = name + " +{0}";
            kind->m_ShortCaption = "+{0}";
            kind->Color = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
            kind->TextReplacementIcon = FakeSprite();
            return kind;
        }

        struct Example
        {
            std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> Faction =
                std::make_shared<::Scripts::Runtime::Heroes::Fraction>();
            std::shared_ptr<Units::UnitBuffTemplate> Attack = BuffKind("Attack", "AttackBuff");
            std::shared_ptr<Units::UnitBuffTemplate> Defense = BuffKind("Defense", "DefenseBuff");
            std::shared_ptr<UnitBuffCombatModificator> Modifier = std::make_shared<UnitBuffCombatModificator>();

            // The members are built in their declared order before this body runs. Attack goes in
            // before Defense, and the tests expect captions, icons and buffs in that order.
            Example()
            {
                Faction->SetId(4);
                Faction->m_CachedIcon = FakeSprite();
                auto condition = std::make_shared<Units::UnitFractionCondition>();
                condition->Fraction = Faction;
                Modifier->Condition->Conditions.push_back(condition);
                Modifier->Buffs->push_back({Attack, 2});
                Modifier->Buffs->push_back({Defense, 1});
            }
        };

        TEST(UnitBuffCombatModificator, TheFactionExampleInBothViewForms)
        {
            Example example;
            CombatModificatorViewContext full(false);
            example.Modifier->FillViewContext(full);
            EXPECT_EQ(full.SpritesAt(PanelPlacement::Begin), Sprites{example.Faction->Icon()});
            EXPECT_EQ(full.Texts,
                      (std::vector<std::string>{example.Attack->GetCaption(2), example.Defense->GetCaption(1)}));
            EXPECT_TRUE(full.SpritesAt(PanelPlacement::End).empty());

            CombatModificatorViewContext replaced(true);
            example.Modifier->FillViewContext(replaced);
            EXPECT_EQ(replaced.SpritesAt(PanelPlacement::Begin), Sprites{example.Faction->Icon()});
            EXPECT_EQ(replaced.Texts, (std::vector<std::string>{example.Attack->GetShortCaption(2),
                                                                example.Defense->GetShortCaption(1)}));
            // The icons follow the order of the buffs, so the first icon belongs to the first
            // short caption.
            EXPECT_EQ(replaced.SpritesAt(PanelPlacement::End),
                      (Sprites{example.Attack->TextReplacementIcon, example.Defense->TextReplacementIcon}));
            EXPECT_NE(full.Texts, replaced.Texts);
        }

        TEST(UnitBuffCombatModificator, AppliesEachBuffForTheWholeBattleEveryTimeAndShowsOnlyItsConditionWithoutBuffs)
        {
            Example example;
            Core::BattleContext context;
            FakeUnit unit("Knight", 0, 5.0f, 3);
            Engine::Testing::HeadlessRuntime runtime;
            // ApplyAsync and Apply each add both buffs, 2 + 2 = 4, so a repeated application adds
            // to the first and does not replace it. The awaited call is done before the second
            // starts, so entries 0 and 1 come from it.
            runtime.Await(example.Modifier->ApplyAsync(context, &unit, {}));
            example.Modifier->Apply(context, &unit);
            ASSERT_EQ(unit.Buffs.size(), 4u);
            EXPECT_NE(dynamic_cast<Units::AttackBuff*>(unit.Buffs[0].get()), nullptr);
            EXPECT_NE(dynamic_cast<Units::DefenseBuff*>(unit.Buffs[1].get()), nullptr);
            EXPECT_EQ(unit.Buffs[0]->BuffValue(), 2);
            EXPECT_EQ(unit.Buffs[0]->Duration(), -1);

            UnitBuffCombatModificator bare;
            // The condition object is shared, not copied, while the buff list stays empty as it
            // was made. The view therefore has the faction's icon from the condition, but no text
            // and no icon at the end.
            bare.Condition = example.Modifier->Condition;
            FakeUnit other("Archer", 0, 5.0f, 3);
            bare.Apply(context, &other);
            EXPECT_TRUE(other.Buffs.empty());
            CombatModificatorViewContext view(true);
            bare.FillViewContext(view);
            EXPECT_EQ(view.SpritesAt(PanelPlacement::Begin), Sprites{example.Faction->Icon()});
            EXPECT_TRUE(view.Texts.empty());
            EXPECT_TRUE(view.SpritesAt(PanelPlacement::End).empty());
        }

        TEST(UnitBuffCombatModificator, TheCounterWrapperIsShownButNeverApplied)
        {
            Core::CounterUnitBuffCombatModificator counter;
            counter.CounterBuff = std::make_shared<UnitBuffCombatModificator>();
            counter.CounterBuff->Buffs->push_back({BuffKind("Attack", "AttackBuff"), 3});
            int renders = 0;
            counter.OnRender = [&renders](::Scripts::Runtime::Presentation::CombatModificatorView&) { ++renders; };

            Core::BattleContext context;
            FakeUnit unit("Knight", 0, 5.0f, 3);
            // The wrapped modifier holds for every unit; the wrapper still applies to none.
            EXPECT_TRUE(counter.CounterBuff->ShouldApply(context, &unit));
            EXPECT_FALSE(counter.ShouldApply(context, &unit));
            counter.Apply(context, &unit);
            EXPECT_TRUE(unit.Buffs.empty());
            // The condition is met even for null, so the refusal above comes from ShouldApply and
            // not from an unmet condition.
            EXPECT_TRUE(counter.IsConditionMet(nullptr, 0));

            CombatModificatorViewContext view(false);
            counter.FillViewContext(view);
            // The one caption belongs to the single buff of the wrapped modifier, which the
            // wrapper passes on to the view.
            EXPECT_EQ(view.Texts.size(), 1u);
            // An ASSERT, not an EXPECT: it ends the test here, so an unset callback is not called
            // next.
            ASSERT_TRUE(static_cast<bool>(view.OnRender));
            view.OnRender(*reinterpret_cast<::Scripts::Runtime::Presentation::CombatModificatorView*>(&renders));
            EXPECT_EQ(renders, 1);
        }

        // Drawn in the penalty colour: a rule that takes from the units, not one that is countered.
        TEST(UnitBuffCombatModificator, ARuleIsABonusUnlessOneOfItsBuffsIsADebuffAtItsValue)
        {
            struct Case
            {
                const char* What;
                std::vector<std::pair<std::string, int32_t>> Buffs;
                bool Bonus;
            };
            // The rows fix the rule. One debuff outweighs a buff beside it. A stun counts as a
            // debuff even at 0, so the sign of the value alone does not decide. A class name that
            // is not known counts as no debuff, even at -3.
            const std::vector<Case> cases = {
                {"no buffs", {}, true},
                {"attack +2", {{"AttackBuff", 2}}, true},
                {"attack -1", {{"AttackBuff", -1}}, false},
                {"attack +2 and defense -1", {{"AttackBuff", 2}, {"DefenseBuff", -1}}, false},
                {"a stun", {{"StunDebuff", 0}}, false},
                {"a class no one knows", {{"NoSuchBuff", -3}}, true},
            };
            for (const Case& c : cases)
            {
                auto rule = std::make_shared<UnitBuffCombatModificator>();
                for (const auto& [buffClass, value] : c.Buffs)
                    rule->Buffs->push_back({BuffKind(buffClass, buffClass), value});
                EXPECT_EQ(rule->Bonus(), c.Bonus) << c.What;

                // The wrapper reports a bonus whatever it wraps, so the rows that expect false
                // above must still give true here.
                Core::CounterUnitBuffCombatModificator countered;
                countered.CounterBuff = rule;
                EXPECT_TRUE(countered.Bonus()) << c.What << ", countered";
            }
        }

        TEST(UnitBuffCombatModificator, ASideConditionIsTold)
        {
            UnitBuffCombatModificator modifier;
            // Asked before and after the condition is added, which shows that the answer follows
            // the present list. The condition names side 1, so the unit of side 0 is refused and
            // the one of side 1 accepted.
            EXPECT_FALSE(modifier.HasPlayerCondition());
            modifier.Condition->Conditions.push_back(std::make_shared<Units::PlayerNumberCondition>(1));
            EXPECT_TRUE(modifier.HasPlayerCondition());
            FakeUnit mine("Mine", 0, 5.0f, 3);
            FakeUnit theirs("Theirs", 1, 5.0f, 3);
            Core::BattleContext context;
            EXPECT_FALSE(modifier.ShouldApply(context, &mine));
            EXPECT_TRUE(modifier.ShouldApply(context, &theirs));
        }

        // A constraint that refuses any template and adds nothing to a view. The tests look for
        // the object itself in the resulting lists.
        class NamedConstraint final : public Units::UnitTemplateConstrain
        {
        public:
            std::string Name() const override { return "no dragons"; }
            bool Bonus() const override { return false; }
            void FillViewContext(CombatModificatorViewContext&) override {}
            bool IsConditionMet(const Core::IUnitTemplate*) const override { return false; }
        };

        TEST(BattleEnvironment, FactionBuffsAreDecoratedFactionByFactionThenTheConstraintsFollow)
        {
            Core::BattleEnvironmentSetup environment;
            auto factions = std::make_shared<Core::HeroFactionModifiers>();
            std::vector<std::shared_ptr<::Scripts::Runtime::Heroes::Fraction>> bonus;
            for (int id : {1, 2})
            {
                auto faction = std::make_shared<::Scripts::Runtime::Heroes::Fraction>();
                faction->SetId(id);
                faction->m_CachedIcon = FakeSprite();
                bonus.push_back(faction);
            }
            // Builds the list in place from the range, converting each shared pointer to the
            // list's own element type.
            factions->BonusFractions.emplace(bonus.begin(), bonus.end());
            std::vector<std::shared_ptr<Core::IUnitCombatEffect>> buffs;
            for (const char* name : {"Attack", "Defense", "Speed"})
            {
                auto modifier = std::make_shared<UnitBuffCombatModificator>();
                // The three modifiers use the same buff class; their names, and so their captions,
                // tell them apart.
                modifier->Buffs->push_back({BuffKind(name, "AttackBuff"), 1});
                buffs.push_back(modifier);
            }
            factions->FactionBuffs = buffs;
            auto constraint = std::make_shared<NamedConstraint>();
            factions->FactionConstraints = std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>{constraint};
            environment.HeroFactionModifiers = factions;

            const auto list = Core::BattleEnvironmentModifications::GetHeroFactionModificators(environment);
            // Two factions times three buffs make 6, and the constraint is the seventh entry.
            ASSERT_EQ(list.size(), 7u);
            for (size_t i = 0; i < 6; ++i)
            {
                auto* decorated = dynamic_cast<Core::UnitBuffCombatModificatorViewDecorator*>(list[i].get());
                ASSERT_NE(decorated, nullptr) << i;
                // A decorator shows its faction first, short captions, and always the buff icons.
                CombatModificatorViewContext view(false);
                decorated->FillViewContext(view);
                // The faction changes slowest: i = 4 gives faction 4 / 3 = 1 and buff 4 % 3 = 1,
                // which is the second faction with Defense.
                EXPECT_EQ(view.SpritesAt(PanelPlacement::Begin), Sprites{bonus[i / 3]->Icon()}) << i;
                // The entries of buffs were made above as this very type, which the static cast
                // relies on.
                const auto& wrapped = static_cast<const UnitBuffCombatModificator&>(*buffs[i % 3]);
                EXPECT_EQ(view.Texts, wrapped.GetCaptions(true)) << i;
                EXPECT_EQ(view.SpritesAt(PanelPlacement::End).size(), 1u) << i;
                // A copy shares the buff list of its template.
                EXPECT_EQ(decorated->Buffs, wrapped.Buffs);
            }
            // The constraint comes once, not once per faction, and as the same object without a
            // decorator.
            EXPECT_EQ(list[6], constraint);

            // Modifiers with none of their lists filled in are valid input and give an empty
            // result.
            environment.HeroFactionModifiers = std::make_shared<Core::HeroFactionModifiers>();
            EXPECT_TRUE(Core::BattleEnvironmentModifications::GetHeroFactionModificators(environment).empty());
        }

        TEST(BattleEnvironment, TheArenaListsItsSetBuffsThenItsConstraint)
        {
            Core::BattleEnvironmentSetup environment;
            auto first = std::make_shared<UnitBuffCombatModificator>();
            auto second = std::make_shared<UnitBuffCombatModificator>();
            // The null in the middle is dropped and the order of the others kept: two modifiers
            // and the constraint make 3.
            environment.Unitbuffs = std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{first, nullptr, second};
            environment.UnitConstrain = std::make_shared<NamedConstraint>();
            const auto list = Core::BattleEnvironmentModifications::GetModificators(environment);
            ASSERT_EQ(list.size(), 3u);
            EXPECT_EQ(list[0], first);
            EXPECT_EQ(list[1], second);
            EXPECT_EQ(list[2], environment.UnitConstrain);

            // Nulls are dropped from both arguments: one entry of two is left in each, which gives
            // 2.
            const auto made = Core::BattleEnvironmentModifications::CreateModifications(
                {nullptr, first}, {nullptr, environment.UnitConstrain});
            EXPECT_EQ(made.size(), 2u);
        }
    } // namespace
} // namespace PlayersTests
