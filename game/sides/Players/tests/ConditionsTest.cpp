/*
 * These tests check the rules that decide whether a unit, a unit template or a held spell meets a
 * condition, and the texts and icons those rules show to the player. Small helpers build factions,
 * rarities, condition lists and units whose traits a test can change between two checks. Further
 * tests cover equality of lists and factions, the choice of cards by a filter, and the lines that
 * constraints add to a view context. The tests of joined descriptions depend on a shared table of
 * localized terms, so their fixture fills it before each test and clears it afterwards.
 */
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Sprite.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/Heroes/Fraction.h"
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/Spells/SpellCondition.h"
#include "game/UnitCards/UnitCardCondition.h"
#include "game/UnitCards/UnitFilter.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitTemplateConstrains.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PlayersTests
{
    namespace
    {
        namespace Units = ::Scripts::Runtime::Units;
        namespace Heroes = ::Scripts::Runtime::Heroes;
        namespace Spells = ::Scripts::Runtime::Spells;
        using Korvel::Framework::Core::Localization::TextReference;
        using ::Scripts::Runtime::Heroes::ConditionType;
        using ::Scripts::Runtime::Presentation::CombatModificatorViewContext;
        using ::Scripts::Runtime::Presentation::PanelPlacement;

        // Each call makes a new object, so two factions with the same id are different pointers
        // that still compare equal. The name may be left out where a test looks only at ids.
        std::shared_ptr<Heroes::Fraction> Faction(int id, const std::string& name = "")
        {
            auto faction = std::make_shared<Heroes::Fraction>();
            faction->SetId(id);
            faction->m_Label = TextReference::Create(name);
            return faction;
        }

        // The value is what a rarity condition compares with the template's number; the label only
        // appears in its description.
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> Rarity(int value, const std::string& name)
        {
            auto rarity = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
            rarity->Value = value;
            rarity->Label = TextReference::Create(name);
            return rarity;
        }

        // A template with the traits the conditions look at.
        class TraitTemplate final : public Core::IUnitTemplate
        {
        public:
            // Tests write these fields directly and the overrides below return them, so a change
            // is visible at the next check.
            int Identity = 1;
            int Size = 1;
            int RarityValue = 1;
            // Null until a test sets it, which makes UnitType() return null as for a template
            // without a type. The accessor hands out a raw pointer, valid only while this field
            // keeps the object alive.
            std::shared_ptr<Units::UnitType> Type;
            // Inside this class the field hides the helper function of the same name.
            std::shared_ptr<Heroes::Fraction> Faction;

            int Id() const override { return Identity; }
            std::string Name() const override { return "Trait"; }
            std::string Label() const override { return "Trait"; }
            int UnitSize() const override { return Size; }
            int Rarity() const override { return RarityValue; }
            std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
            const Units::UnitSkin* UnitSkin() const override { return nullptr; }
            const Units::UnitType* UnitType() const override { return Type.get(); }
            const Heroes::Fraction* UnitFraction() const override { return Faction.get(); }
            float UnitHeight() const override { return 1.0f; }
            // There is no stats object to return a reference to, so the call throws. A condition
            // that started to read stats would show up at once as a failing test.
            const Units::UnitStats& CurrentStats() const override { throw std::logic_error("no stats"); }
            std::string UnitPrefab() const override { return {}; }
            int Level() const override { return 1; }
            // Identity, not traits: two templates with equal fields are still different.
            bool Equals(const IUnitTemplate* other) const override { return other == this; }
        };

        // A unit's faction comes from the unit itself, everything else from its template.
        class TraitUnit final
        {
        public:
            // Only the player number varies between tests; the other arguments are the same for
            // every unit.
            explicit TraitUnit(int playerNumber) : Unit("Trait", playerNumber, 1.0f, 1)
            {
                // The stack gets the same template object that the test holds, so changing
                // unit.Template later also changes what the conditions see through the unit. Both
                // members already exist when this body runs.
                Unit.Stack()->SetUnitTemplate(Template);
            }
            // Shared between this wrapper and the unit's stack.
            std::shared_ptr<TraitTemplate> Template = std::make_shared<TraitTemplate>();
            FakeUnit Unit;
        };

        // Puts a list together in one expression, so case tables can hold lists directly. Without
        // a join word the texts of the conditions are separated by a blank.
        Units::UnitConditions List(ConditionType type, Units::UnitConditions::ConditionList conditions,
                                   std::string join = {})
        {
            Units::UnitConditions list;
            list.ConditionType = type;
            list.Conditions = std::move(conditions);
            list.m_LocalizedJoin = std::move(join);
            return list;
        }

        // Makes a condition that names one card. The id is compared with the id of the template,
        // and the label is what the description shows.
        std::shared_ptr<Units::SpecificUnitsCondition> Specific(int id, const std::string& label)
        {
            auto card = std::make_shared<::Scripts::Cards::UnitCard>();
            card->SetId(id);
            card->SetCardName(TextReference::Create(label));
            auto condition = std::make_shared<Units::SpecificUnitsCondition>();
            condition->UnitReference = ::Scripts::Cards::UnitCardReference(card);
            return condition;
        }

        // The term table is reached through a global accessor and outlives a single test, so each
        // test here gets the same known terms and leaves none behind for the others.
        class ConditionTextsTest : public ::testing::Test
        {
        protected:
            ConditionTextsTest()
            {
                auto& terms = Engine::Localization::Current();
                // Cleared before filling, so that terms set earlier by other code cannot mix with
                // these.
                terms.Clear();
                terms.SetTerm("English", "Joins/all", "All");
                terms.SetTerm("English", "Joins/and", "and");
                terms.SetTerm("English", "Joins/or", "or");
                // Singular and plural are separate terms. The list chooses between them, as in
                // "Archer Unit" and "Archer or Knight Units".
                terms.SetTerm("English", "Captions/Unit", "Unit");
                terms.SetTerm("English", "Captions/Units", "Units");
                terms.SetTerm("English", "Captions/Spell", "Spell");
                terms.SetTerm("English", "Captions/Spells", "Spells");
                terms.SetTerm("English", "Button/Spells", "Spells");
            }
            ~ConditionTextsTest() override { Engine::Localization::Current().Clear(); }
        };
    } // namespace

    TEST(UnitConditionsTest, AllAndAnyListsOverUnitsAndTemplates)
    {
        // The two units differ in side and size: ours is on side 0 with size 1, theirs on side 1
        // with size 2. The condition side0 therefore holds only for ours and large only for
        // theirs, so a list of both fails for each unit under And and passes for each under Or.
        TraitUnit ours(0);
        TraitUnit theirs(1);
        theirs.Template->Size = 2;
        auto side0 = std::make_shared<Units::PlayerNumberCondition>(0);
        auto large = std::make_shared<Units::UnitSizeCondition>(2);

        struct Case
        {
            ConditionType Type;
            Units::UnitConditions::ConditionList Conditions;
            bool Ours, Theirs;
        };
        // The first two cases fix the result for an empty list: And has nothing that fails and is
        // true, Or has nothing that passes and is false.
        const Case cases[] = {
            {ConditionType::And, {}, true, true},
            {ConditionType::Or, {}, false, false},
            {ConditionType::And, {side0, large}, false, false},
            {ConditionType::Or, {side0, large}, true, true},
            {static_cast<ConditionType>(5), {side0}, true, false}, // any value but 0 means any
        };
        for (const auto& c : cases)
        {
            const auto list = List(c.Type, c.Conditions);
            // On failure the two numbers are printed without a gap, so "02" means mode 0 with two
            // conditions.
            EXPECT_EQ(list.IsConditionMet(&ours.Unit), c.Ours) << static_cast<int>(c.Type) << c.Conditions.size();
            EXPECT_EQ(list.IsConditionMet(&theirs.Unit), c.Theirs) << static_cast<int>(c.Type) << c.Conditions.size();
        }

        // On templates the player number is the one asked with; on units the unit's own.
        const auto sideList = List(ConditionType::And, {side0});
        // The template of the unit on side 1 passes because it is asked about player 0. The next
        // line is the reverse: the template of our unit, asked about player 1, fails.
        EXPECT_TRUE(sideList.IsConditionMet(theirs.Template.get(), 0));
        EXPECT_FALSE(sideList.IsConditionMet(ours.Template.get(), 1));
        EXPECT_FALSE(sideList.IsConditionMet(&theirs.Unit));
        // The size comes from the template itself, so the same player number gives true for size 2
        // and false for size 1.
        EXPECT_TRUE(List(ConditionType::And, {large}).IsConditionMet(theirs.Template.get(), 0));
        EXPECT_FALSE(List(ConditionType::And, {large}).IsConditionMet(ours.Template.get(), 0));
    }

    TEST(UnitConditionsTest, EachConditionTestsItsTrait)
    {
        TraitUnit unit(0);
        unit.Template->Identity = 12;
        unit.Template->RarityValue = 2;
        unit.Template->Type = std::make_shared<Units::UnitType>("ranged", true, false, "Ranged", "icons/ranged");
        unit.Template->Faction = Faction(3);

        auto faction = std::make_shared<Units::UnitFractionCondition>();
        // A different object from the template's faction, with the same id 3, so a match shows
        // that ids are compared and not pointers.
        faction->Fraction = Faction(3, "Wildwood");
        auto rarity = std::make_shared<Units::UnitRarityCondition>();
        rarity->Rarity = Rarity(2, "Rare");
        auto type = std::make_shared<Units::UnitTypeCondition>();
        // Shares only the id "ranged" with the template's type. The flag, label and icon differ,
        // so the match must rest on the id, and the description and icon checked below can be
        // traced to this object.
        type->UnitType = std::make_shared<Units::UnitType>("ranged", false, false, "Shooters", "icons/shooters");
        const auto specific = Specific(12, "Archer");

        // The faction condition is left out here because it gives another answer for units than
        // for templates.
        for (const Units::UnitCondition* condition :
             std::initializer_list<const Units::UnitCondition*>{rarity.get(), type.get(), specific.get()})
            EXPECT_TRUE(condition->IsConditionMet(&unit.Unit)) << condition->GetDescription();
        // A unit's faction is the unit's own (none here); a template's is the template's.
        EXPECT_FALSE(faction->IsConditionMet(&unit.Unit));
        EXPECT_TRUE(faction->IsConditionMet(unit.Template.get()));
        // The player number 1 has no effect, since none of the four conditions asks for a side.
        EXPECT_TRUE(List(ConditionType::And, {faction, rarity, type, specific}).IsConditionMet(unit.Template.get(), 1));

        // Every trait moves away from what its condition wants, so each condition has to turn
        // false by itself. The unit sees the new values because its stack shares this template.
        unit.Template->Identity = 13;
        unit.Template->RarityValue = 1;
        unit.Template->Faction = Faction(4);
        unit.Template->Type = std::make_shared<Units::UnitType>("melee", false, false, "Melee", "icons/melee");
        for (const Units::UnitCondition* condition : std::initializer_list<const Units::UnitCondition*>{
                 faction.get(), rarity.get(), type.get(), specific.get()})
            EXPECT_FALSE(condition->IsConditionMet(&unit.Unit)) << condition->GetDescription();

        // Descriptions come from the object that the condition refers to, not from the unit last
        // tested. That is why the type reads "Shooters" although the template is now "Melee".
        EXPECT_EQ(faction->GetDescription(), "Wildwood");
        EXPECT_EQ(rarity->GetDescription(), "Rare");
        EXPECT_EQ(type->GetDescription(), "Shooters");
        EXPECT_EQ(specific->GetDescription(), "Archer");
        EXPECT_EQ(Units::PlayerNumberCondition(1).GetDescription(), "Player 1");
        // Size 1 gives the bare word, and a list adds the caption to make "Small Units". The text
        // for size 2 already contains "Units".
        EXPECT_EQ(Units::UnitSizeCondition(1).GetDescription(), "Small");
        EXPECT_EQ(Units::UnitSizeCondition(2).GetDescription(), "Large Units");
        // Tells a condition that names one card from one that can match many. In the description
        // tests a lone card gets the singular caption, while a lone size condition gets the
        // plural.
        EXPECT_TRUE(specific->SingleUnit());
        EXPECT_FALSE(faction->SingleUnit());

        CombatModificatorViewContext view(false);
        type->FillViewContext(view);
        // The view receives the icon as a reference text and not as a loaded sprite, and it is the
        // icon of the condition's type.
        EXPECT_EQ(view.SpriteReferencesAt(PanelPlacement::Begin), (std::vector<std::string>{"icons/shooters"}));
    }

    TEST_F(ConditionTextsTest, ListsDescribeThemselvesWithTheJoinWordAndTheCaption)
    {
        const auto archer = Specific(1, "Archer");
        const auto knight = Specific(2, "Knight");
        const auto small = std::make_shared<Units::UnitSizeCondition>(1);
        struct Case
        {
            Units::UnitConditions List;
            std::string Expected;
        };
        // The expected text is the conditions with the join word between them, then a blank and
        // the caption. For archer and knight with "or" that is "Archer", "or", "Knight", "Units".
        // A list without conditions starts with the word for all instead.
        const Case cases[] = {
            {List(ConditionType::And, {}), "All Units"},
            {List(ConditionType::And, {archer}), "Archer Unit"},
            {List(ConditionType::Or, {archer, knight}, "or"), "Archer or Knight Units"},
            {List(ConditionType::Or, {small}, "or"), "Small Units"},
            // A join without a term is the word itself; an empty word is a single blank.
            {List(ConditionType::And, {archer, knight}, "&"), "Archer & Knight Units"},
            {List(ConditionType::And, {archer, knight}), "Archer Knight Units"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.List.GetDescription(), c.Expected);
        // Turns a mode into its localized word. Unit lists and spell lists each offer this
        // function, so both are called.
        EXPECT_EQ(Units::UnitConditions::GetTranslation(ConditionType::Or), "or");
        EXPECT_EQ(Spells::SpellConditions::GetTranslation(ConditionType::And), "and");

        // Without the terms the captions read as empty text.
        Engine::Localization::Current().Clear();
        // The card name is plain text and survives the clearing, while the caption becomes empty.
        // The blank between them stays, hence the trailing space.
        EXPECT_EQ(List(ConditionType::And, {archer}).GetDescription(), "Archer ");
    }

    TEST_F(ConditionTextsTest, SpellConditionsTestTheCardTheGroupAndTheType)
    {
        auto bolt = std::make_shared<::Scripts::Cards::Spells::SpellCard>();
        bolt->SetId(5);
        bolt->SetCardName(TextReference::Create("Bolt"));
        // A second card object with the same id as bolt. The held spell carries this one and the
        // conditions refer to bolt, so they can match only by id.
        auto sameCard = std::make_shared<::Scripts::Cards::Spells::SpellCard>();
        sameCard->SetId(5);
        Spells::DynamicHeroSpell held(1);
        held.Card = sameCard;
        held.Spell = std::make_shared<IdOnlySpell>(5);

        auto specific = std::make_shared<Spells::SpecificSpellCondition>();
        specific->Spell = bolt;
        auto group = std::make_shared<Spells::SpellGroupCondition>();
        // A term key followed by a fallback text. The fixture sets no term for this key, so the
        // description is the fallback behind a "[Not Localized]" mark.
        group->Description = {"Groups/Fire", "Fire"};
        group->m_Spells = {bolt};
        auto attack = std::make_shared<Spells::SpellTypeCondition>(Spells::SpellType::Attack);
        auto heal = std::make_shared<Spells::SpellTypeCondition>(Spells::SpellType::Heal);

        EXPECT_TRUE(specific->IsConditionMet(held));
        EXPECT_TRUE(group->IsConditionMet(held));
        EXPECT_TRUE(attack->IsConditionMet(held));
        EXPECT_FALSE(heal->IsConditionMet(held));
        EXPECT_EQ(specific->GetDescription(), "Bolt");
        EXPECT_EQ(group->GetDescription(), "[Not Localized] Fire");
        EXPECT_EQ(heal->GetDescription(), "Heal Spells");

        // A new list has no conditions and accepts every spell, so its mode starts as And.
        Spells::SpellConditions list;
        EXPECT_TRUE(list.IsConditionMet(held));
        EXPECT_EQ(list.GetDescription(), "All Spells");
        list.Conditions = {specific};
        EXPECT_EQ(list.GetDescription(), "Bolt Spell");
        list.ConditionType = ConditionType::Or;
        list.m_LocalizedJoin = "or";
        list.Conditions = {heal, attack};
        EXPECT_TRUE(list.IsConditionMet(held));
        // The text of a type already ends in "Spells", and the list adds its plural caption after
        // the last one, so the word appears twice at the end.
        EXPECT_EQ(list.GetDescription(), "Heal Spells or Attack Spells Spells");
        list.Conditions.clear();
        // The mode is still Or from above, and an Or list without conditions accepts nothing, as
        // with units.
        EXPECT_FALSE(list.IsConditionMet(held));
    }

    TEST_F(ConditionTextsTest, SpellConditionalEffectsDescribeTheirConditions)
    {
        // A minimal concrete definition, needed because the effect factory has to be overridden.
        // Only the description is tested, so the factory returns null.
        class Definition final
            : public Engine::DataAssetOf<Definition, Heroes::HeroSpellConditionalAbilityEffectDefinition>
        {
        public:
            std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(std::shared_ptr<Core::Players::HeroAbilitySetup>,
                                                                    int, float) const override
            {
                return nullptr;
            }
        };
        Definition definition;
        // This description is put together differently from that of SpellConditions: with no
        // conditions the caption is singular here, while the list says "All Spells".
        EXPECT_EQ(definition.GetConditionDescription(), "All Spell");
        definition.Conditions = {std::make_shared<Spells::SpellTypeCondition>(Spells::SpellType::Buff),
                                 std::make_shared<Spells::SpellTypeCondition>(Spells::SpellType::Heal)};
        // Without a join word the separator is a comma with a blank on both sides. Once a word is
        // set, it takes the place of the comma.
        EXPECT_EQ(definition.GetConditionDescription(), "Buff Spells , Heal Spells Spells");
        definition.m_LocalizedJoin = "and";
        EXPECT_EQ(definition.GetConditionDescription(), "Buff Spells and Heal Spells Spells");
    }

    TEST(UnitConditionsTest, ListsAreEqualWithTheSameConditionsInAnyOrder)
    {
        auto a = std::make_shared<Units::PlayerNumberCondition>(0);
        auto b = std::make_shared<Units::UnitSizeCondition>(2);
        // Equal to b in value but a separate object, used to show what the comparison looks at.
        auto alike = std::make_shared<Units::UnitSizeCondition>(2);
        EXPECT_TRUE(List(ConditionType::And, {a, b}) == List(ConditionType::And, {b, a}));
        EXPECT_FALSE(List(ConditionType::And, {a, b}) == List(ConditionType::Or, {a, b}));
        // The sizes are the same, yet the lists differ, because conditions are compared as objects
        // and not by their values.
        EXPECT_FALSE(List(ConditionType::And, {a, b}) == List(ConditionType::And, {a, alike}));
        // The shorter list is wholly contained in the longer one, so the lengths have to be
        // compared as well.
        EXPECT_FALSE(List(ConditionType::And, {a}) == List(ConditionType::And, {a, b}));
        EXPECT_TRUE(List(ConditionType::Or, {}) == List(ConditionType::Or, {}));

        // Lists of spell conditions follow the same rules: order is ignored, the mode is not.
        Spells::SpellConditions first;
        Spells::SpellConditions second;
        auto fire = std::make_shared<Spells::SpellTypeCondition>(Spells::SpellType::Attack);
        auto ice = std::make_shared<Spells::SpellTypeCondition>(Spells::SpellType::Debuff);
        first.Conditions = {fire, ice};
        second.Conditions = {ice, fire};
        EXPECT_TRUE(first == second);
        second.ConditionType = ConditionType::Or;
        EXPECT_FALSE(first == second);
    }

    TEST(UnitFilterTest, AConcreteCardThenTheTierThenTheDefault)
    {
        // Makes a card reference from the two things the filter can work with, the id and the
        // rarity.
        auto card = [](int id, const std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>& rarity)
        {
            auto unit = std::make_shared<::Scripts::Cards::UnitCard>();
            unit->SetId(id);
            unit->SetCardRarity(rarity);
            return ::Scripts::Cards::UnitCardReference(unit);
        };
        const auto common = Rarity(1, "Common");
        const auto rare = Rarity(2, "Rare");
        const std::vector<::Scripts::Cards::UnitCardReference> cards{card(1, common), card(2, rare), card(3, rare)};

        Units::UnitFilter filter;
        // A filter with nothing set selects no card rather than all of them.
        EXPECT_TRUE(filter.Filter(cards).empty());
        filter.m_UnitTier = rare;
        // The tier picks every card of that rarity and returns the ids in the order of the input.
        EXPECT_EQ(filter.Filter(cards), (std::vector<int32_t>{2, 3}));
        filter.m_UnitTier = Rarity(3, "Epic");
        EXPECT_TRUE(filter.Filter(cards).empty());
        filter.m_DefaultUnitReference = card(9, common);
        // The default steps in because no card has the tier set above. Card 9 is not in the input,
        // so the default is returned without being looked up there.
        EXPECT_EQ(filter.Filter(cards), (std::vector<int32_t>{9}));
        filter.m_ConcreteUnitReference = card(7, common);
        // The concrete card wins although a tier and a default are still set. It does not depend
        // on the input either, so the empty list below gives the same answer.
        EXPECT_EQ(filter.Filter(cards), (std::vector<int32_t>{7}));
        EXPECT_EQ(filter.Filter({}), (std::vector<int32_t>{7}));
    }

    TEST(FactionRulesTest, FactionsCompareByIdAndTheServiceFindsTheFirst)
    {
        const auto first = Faction(1, "Kingdom");
        const auto twin = Faction(1, "Kingdom again");
        const auto other = Faction(2, "Wildwood");
        EXPECT_TRUE(*first == *twin);
        // Equal factions must have equal hash codes, or containers that hash them would treat
        // twins as different keys.
        EXPECT_EQ(first->GetHashCode(), twin->GetHashCode());
        // Null is allowed on either side: two nulls count as the same faction, a null and a real
        // one do not.
        EXPECT_FALSE(Heroes::SameFraction(first.get(), nullptr));
        EXPECT_TRUE(Heroes::SameFraction(nullptr, nullptr));
        EXPECT_FALSE(*first == *other);

        Heroes::FractionService service;
        // The order matters: first and twin share id 1, and the pointer comparison below shows
        // that the earlier of them is returned. The other faction at the front shows that the
        // search goes past a mismatch.
        service.m_Fractions = {other, first, twin};
        EXPECT_EQ(service.GetFraction(1), first);
        EXPECT_EQ(service.GetFraction(3), nullptr);
        // The full list keeps the duplicate id, so all three come back.
        EXPECT_EQ(service.GetAllFractions().size(), 3u);
    }

    TEST(FactionRulesTest, RestrictedFractionsListTheFactionConstraintsFactions)
    {
        Core::HeroFactionModifiers modifiers;
        // A null pointer stands for no constraints at all and gives an empty result.
        EXPECT_TRUE(Units::GetRestrictedFractions(nullptr).empty());

        auto byFaction = std::make_shared<Units::FractionUnitTemplateConstrain>();
        byFaction->Fractions = {Faction(1), Faction(2)};
        // Restricts by type and names no faction, so it must add nothing to the result.
        auto byType = std::make_shared<Units::UnitTypeUnitTemplateConstrain>();
        auto again = std::make_shared<Units::FractionUnitTemplateConstrain>();
        again->Fractions = {Faction(2)};
        modifiers.FactionConstraints = std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>{byFaction, byType};

        auto ids = [](const std::vector<std::shared_ptr<Heroes::Fraction>>& fractions)
        {
            std::vector<int> list;
            for (const auto& fraction : fractions)
                list.push_back(fraction->Id());
            return list;
        };
        // The function takes a pointer to the list, so the optional is dereferenced and the
        // address of its vector is passed.
        EXPECT_EQ(ids(Units::GetRestrictedFractions(&*modifiers.FactionConstraints)), (std::vector<int>{1, 2}));
        modifiers.FactionConstraints->push_back(nullptr);
        modifiers.FactionConstraints->push_back(again);
        // The null entry is skipped and the repeated faction is kept, so ids 1 and 2 from the
        // first constraint are followed by another 2.
        EXPECT_EQ(ids(Units::GetRestrictedFractions(&*modifiers.FactionConstraints)), (std::vector<int>{1, 2, 2}));

        TraitTemplate unit;
        unit.Faction = Faction(2);
        EXPECT_TRUE(byFaction->IsConditionMet(&unit, 1));
        // A null template never meets the constraint. The cast gives the null pointer the template
        // type, so the call is resolved for templates.
        EXPECT_FALSE(again->IsConditionMet(static_cast<const Core::IUnitTemplate*>(nullptr)));
        EXPECT_FALSE(byFaction->Bonus());
    }

    TEST(FactionRulesTest, ConstraintsAndTheHeroRuleFillTheirModifierLine)
    {
        auto icon = Engine::Render::Sprite::CreatePlaceholder("icon", 8, 8);
        auto faction = Faction(1);
        faction->m_CachedIcon = icon;
        Units::FractionUnitTemplateConstrain byFaction;
        // The same faction twice, to show that one sprite is added for each entry and duplicates
        // are not merged.
        byFaction.Fractions = {faction, faction};
        byFaction.SetCaption(TextReference::Create("Kingdom only"));
        CombatModificatorViewContext factions(false);
        byFaction.FillViewContext(factions);
        EXPECT_EQ(factions.SpritesAt(PanelPlacement::Begin).size(), 2u);
        EXPECT_EQ(factions.Texts, (std::vector<std::string>{"Kingdom only"}));

        // Types without icons show only the caption; the test compares types by id.
        Units::UnitTypeUnitTemplateConstrain byType;
        byType.m_Types = {std::make_shared<Units::UnitType>("ranged", true, false, "Ranged", "")};
        byType.m_Caption = TextReference::Create("Shooters only");
        CombatModificatorViewContext types(false);
        byType.FillViewContext(types);
        // The second call appends to the context and does not replace what is there, so the
        // caption appears twice. A caller that wants a fresh line needs a fresh context.
        byType.FillViewContext(types);
        EXPECT_TRUE(types.SpritesAt(PanelPlacement::Begin).empty());
        EXPECT_EQ(types.Texts, (std::vector<std::string>{"Shooters only", "Shooters only"}));
        TraitTemplate shooter;
        shooter.Type = std::make_shared<Units::UnitType>("ranged", false, false, "Archers", "");
        EXPECT_TRUE(byType.IsConditionMet(&shooter, 0));
        shooter.Type = nullptr;
        // A template without a type fails the constraint, so restricting by type also excludes
        // units that have none.
        EXPECT_FALSE(byType.IsConditionMet(&shooter, 0));

        Core::Players::HeroConstrain rule;
        // The caption is what the view shows; the name checked below is a fixed text that does not
        // depend on it.
        rule.Caption = TextReference::Create("No generals");
        EXPECT_EQ(rule.Name(), "Hero Restriction");
        EXPECT_FALSE(rule.Bonus());
        CombatModificatorViewContext plain(false);
        rule.FillViewContext(plain);
        EXPECT_EQ(plain.Texts, (std::vector<std::string>{"No generals"}));
        // With neither an icon nor an icon reference set, the line consists of the caption alone.
        EXPECT_TRUE(plain.SpritesAt(PanelPlacement::Begin).empty());

        // A designer file names the picture; one set in code comes first.
        rule.IconReference = std::make_shared<Engine::SpriteAsset>(icon);
        // Each step uses a new context, because sprites from an earlier fill would remain in the
        // old one.
        CombatModificatorViewContext named(false);
        rule.FillViewContext(named);
        EXPECT_EQ(named.SpritesAt(PanelPlacement::Begin), (std::vector<std::shared_ptr<Engine::Render::Sprite>>{icon}));
        const auto other = Engine::Render::Sprite::CreatePlaceholder("other", 8, 8);
        // The icon reference is still set, so the result must hold this sprite alone and not both.
        rule.Icon = other;
        CombatModificatorViewContext withIcon(false);
        rule.FillViewContext(withIcon);
        EXPECT_EQ(withIcon.SpritesAt(PanelPlacement::Begin),
                  (std::vector<std::shared_ptr<Engine::Render::Sprite>>{other}));
    }
} // namespace PlayersTests
