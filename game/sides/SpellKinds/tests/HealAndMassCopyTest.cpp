/*
 * Checks a heal that can bring fallen creatures back, the preview it shows, and the copy a mass
 * spell makes of the spell it wraps. Losses are kept in the battle's result, one record per unit
 * under its side, and the heal both reads and lowers them. Previews reach the test through the
 * units' targeting events, and marks are read from their states. ShippedContent supplies spells by
 * name, so some expected numbers rest on that content and not on values set here.
 */
#include "ShippedContent.h"
#include "SpellKindsTestSupport.h"

#include "game/Combat/GameResult.h"
#include "game/SpellKinds/BuffSpell.h"
#include "game/SpellKinds/HealSpell.h"
#include "game/SpellKinds/MassSpell.h"
#include "game/Units/UnitState.h"

#include <gtest/gtest.h>

namespace SpellKindsTests
{
    namespace
    {
        // Files `lost` fallen creatures for the unit in its side's battle record, as the battle's
        // set-up and its hits do.
        HexCore::UnitCombat* RecordLosses(SpellBattle& battle, HexCore::IUnit* unit, int lost)
        {
            // The side number is an index into the results, so missing entries are filled in
            // first: a unit of side 1 needs two. The list keeps the record alive, and the pointer
            // returned is therefore good only as long as the battle.
            auto& results = battle.Context.Result.Result;
            while (results.size() <= static_cast<size_t>(unit->PlayerNumber()))
                results.push_back(std::make_shared<HexCore::PlayerResult>());
            auto record = HexCore::UnitCombat::Create(unit);
            record->SetCount(lost);
            results[unit->PlayerNumber()]->UnitState.push_back(record);
            return record.get();
        }

        TEST(HealSpell, BringsFallenCreaturesBackOnlyWhenAllowedAndNeverMoreThanFell)
        {
            // Three creatures of 1000 health left, the top one at 400.
            struct Case
            {
                bool Resurrect;
                int Lost;
                float Heal;
                int Count;
                int TopHealth;
                int StillLost;
            };
            // The total health confirms the second row: 2400 before the heal plus 1700 is 4100,
            // four full creatures and one with 100. In the third row the total of 6000 makes
            // exactly six, and the remainder of 0 has to appear as a top creature with 1000
            // health, not with none.
            for (const Case c : {Case{false, 2, 1700.0f, 3, 1000, 2}, // only the top creature
                                 Case{true, 2, 1700.0f, 5, 100, 0},   // 600 tops up, 1100 brings two back
                                 Case{true, 5, 3600.0f, 6, 1000, 2},  // whole creatures: the last at full health
                                 Case{true, 1, 5000.0f, 4, 1000, 0},  // no more than fell
                                 Case{true, 0, 1700.0f, 3, 1000, 0}}) // nothing fell
            {
                SCOPED_TRACE(testing::Message()
                             << "resurrect " << c.Resurrect << " lost " << c.Lost << " heal " << c.Heal);
                SpellBattle battle;
                auto* own = battle.Add("own", 1, 1, 0, 3);
                own->SetHealth(400);
                HexCore::UnitCombat* record = RecordLosses(battle, own, c.Lost);
                Spells::HealSpell spell;
                spell.CanResurectCasualties = c.Resurrect;
                battle.Cast(spell, own, Stats(c.Heal));
                EXPECT_EQ(own->Stack()->Count(), c.Count);
                EXPECT_EQ(own->CurrentHealth(), c.TopHealth);
                // The record falls by the number raised, so a later heal cannot bring the same
                // creatures back again.
                EXPECT_EQ(record->Count(), c.StillLost);
            }
        }

        TEST(HealSpell, HighlightsEveryOwnStackWithItsHealAndClearsThemAgain)
        {
            SpellBattle battle;
            ShippedContent content;
            auto mend = content.Spell<Spells::HealSpell>("Mend");
            ASSERT_NE(mend, nullptr);
            auto* wounded = battle.Add("wounded", 1, 1, 0, 2);
            auto* playing = battle.Add("playing", 1, 3, 0);
            auto* enemy = battle.Add("enemy", 5, 1, 1);
            wounded->SetHealth(990);
            RecordLosses(battle, wounded, 1);
            // Removing the marks depends on this: the unit whose turn it is has to become selected
            // again, while the others return to normal.
            battle.Context.CurrentPlayingUnit = playing;

            std::vector<std::pair<HexCore::IUnit*, HexCore::AttackPreview>> shown;
            // The enemy is listened to as well, so a preview sent to it by mistake would raise the
            // count above two.
            for (auto* unit : {wounded, playing, enemy})
                unit->UnitTargeted().Add([&shown](HexCore::IUnit* target, const HexCore::TargetPreviewArgs& args)
                                         { shown.emplace_back(target, args.Preview); });

            // The shipped heal gives 15 at level 1: 10 tops the wounded stack up, 5 brings one back.
            mend->MarkAvailableTargets(battle.Context, 0, 7, 1);
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[0].first, wounded);
            // The heal reuses the attack preview: StackDead counts the creatures brought back, and
            // Damage holds the 5 points left once the top creature is full. The playing unit has
            // neither wounds nor losses, so both are 0 for it.
            EXPECT_EQ(shown[0].second.Minimum->StackDead, 1);
            EXPECT_FLOAT_EQ(shown[0].second.Minimum->Damage, 5.0f);
            EXPECT_EQ(shown[1].first, playing);
            EXPECT_EQ(shown[1].second.Minimum->StackDead, 0);
            EXPECT_FLOAT_EQ(shown[1].second.Maximum->Damage, 0.0f);
            EXPECT_EQ(wounded->Stack()->Count(), 2) << "highlighting heals nothing";
            for (auto* unit : {wounded, playing})
                EXPECT_NE(std::dynamic_pointer_cast<Units::UnitStateMarkedAsFriendly>(unit->State()), nullptr);
            EXPECT_EQ(std::dynamic_pointer_cast<Units::UnitStateMarkedAsFriendly>(enemy->State()), nullptr);

            mend->UnMarkAvailableTargets(battle.Context, 0);
            EXPECT_NE(std::dynamic_pointer_cast<Units::UnitStateNormal>(wounded->State()), nullptr);
            EXPECT_NE(std::dynamic_pointer_cast<Units::UnitStateSelectedForPlay>(playing->State()), nullptr)
                << "the playing unit is selected again";
        }

        // A buff spell that notes the card id it casts under.
        class CardIdProbe final : public Spells::BuffSpell
        {
        public:
            KORVEL_SETTING(CardIdProbe, Spells::BuffSpell);

            // The list is held by shared pointer so that copies of the probe write into the same
            // one. The mass spell casts through a copy, and the notes of a copy with its own list
            // would be out of the test's reach.
            std::shared_ptr<std::vector<std::pair<const CardIdProbe*, int32_t>>> Casts =
                std::make_shared<std::vector<std::pair<const CardIdProbe*, int32_t>>>();

        protected:
            Engine::Task<void> ApplyAsync(const Spells::TargetedSpellContext& context,
                                          Engine::CancellationToken token) override
            {
                // Noting the id while the effect is applied shows the card the copy has at that
                // moment. The address only tells copies apart and is not followed later.
                Casts->emplace_back(this, Id());
                return Spells::BuffSpell::ApplyAsync(context, token);
            }
        };

        TEST(MassSpell, EveryCastRunsOneCopyOfTheWrappedSpellUnderTheMassSpellsCard)
        {
            SpellBattle battle;
            ShippedContent content;
            auto fury = content.Spell<Spells::BuffSpell>("Fury");
            auto mass = content.Spell<Spells::MassSpell>("MassFury");
            ASSERT_NE(fury, nullptr);
            ASSERT_NE(mass, nullptr);
            auto probe = std::make_shared<CardIdProbe>();
            // The probe gets Fury's card, so a copy that kept it would report 215 and fail the
            // check for 219 below.
            probe->CardReference = fury->CardReference;
            probe->Type = fury->Type;
            probe->Buff = fury->Buff;
            mass->OriginalSpell = probe;
            battle.Add("first", 1, 1, 0);
            battle.Add("second", 1, 3, 0);

            for (int cast = 0; cast < 2; ++cast)
                battle.Runtime.Await(
                    mass->CastAsync(Spells::SpellContext(&battle.Context, 0, Stats(2.0f, 3, 3), nullptr), {}, true));
            // Two casts over two own units make four notes in order: entries 0 and 1 belong to the
            // first cast, 2 and 3 to the second.
            ASSERT_EQ(probe->Casts->size(), 4u);
            for (const auto& [copy, id] : *probe->Casts)
            {
                EXPECT_NE(copy, probe.get());
                EXPECT_EQ(id, 219) << "the mass spell's card";
            }
            EXPECT_EQ((*probe->Casts)[0].first, (*probe->Casts)[1].first) << "one copy serves one cast";
            EXPECT_NE((*probe->Casts)[0].first, (*probe->Casts)[2].first) << "a new copy for every cast";
            EXPECT_EQ(probe->Id(), 215) << "the wrapped spell keeps its own card";
        }
    } // namespace
} // namespace SpellKindsTests
