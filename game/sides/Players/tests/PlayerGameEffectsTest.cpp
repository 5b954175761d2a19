/*
 * Runs PlayerGameEffects over lists of stub effects that write each call into one shared log, then
 * compares the whole log with the expected sequence. The settings hold the original effects, and
 * Create yields an object that works on copies of them. A test therefore prepares its effects
 * first, calls Create, and afterwards looks at the copies for per-side state and at the log for
 * order. Hold keeps a play unfinished and Fails makes it end in an error, which shows how the walk
 * through a list waits and stops.
 */
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Players/PlayerGameEffects.h"
#include "game/Players/ZelvanPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PlayersTests
{
    namespace
    {
        using Core::Players::AttackEffect;
        using Core::Players::BasicEffects;
        using Core::Players::HeroEffect;
        using Core::Players::PlayerGameEffects;

        // A play effect that logs what it is asked, counts its plays in a field of its own
        // (the per-side state), and can be held open or made to fail.
        class LoggedEffect final : public Engine::DataAssetOf<LoggedEffect, HeroEffect>
        {
        public:
            LoggedEffect(std::string name, bool triggers, CallLog* log)
                : Tag(std::move(name)), Triggers(triggers), m_Log(log)
            {
            }
            // A member-wise copy: Plays and SeenHero become the copy's own, while Hold and the log
            // pointer still lead to the same objects as in the original. The tests rely on both,
            // counting plays per copy and releasing a copy's play through the original.
            LoggedEffect(const LoggedEffect&) = default;

            std::string Tag;
            bool Triggers;
            int Plays = 0;
            // When set, Play returns this source's task and stays unfinished until the test sets
            // the result; when null, Play finishes at once.
            std::shared_ptr<Engine::TaskCompletionSource<void>> Hold;
            bool Fails = false;
            // The hero passed to the latest ShouldTrigger call. It is recorded on the copy that
            // was asked, not on the effect in the settings.
            Core::IPlayerHero* SeenHero = nullptr;

            void NewTurn(Core::IPlayerHero*) override { m_Log->push_back(Tag + " new turn"); }
            // Logs before answering, so an effect that declines still leaves an "asked" entry and
            // can be told from one that was never reached.
            bool ShouldTrigger(Core::BattleContext&, Core::IPlayerHero* hero, Core::IUnit*) override
            {
                SeenHero = hero;
                m_Log->push_back(Tag + " asked");
                return Triggers;
            }
            // Counting and logging come before the outcome is chosen, so a held or failing play
            // still shows in the log as started. Fails is looked at first and wins over Hold.
            Engine::Task<void> Play(Core::BattleContext&, Core::IPlayerHero*, Core::IUnit* unit,
                                    Engine::CancellationToken) override
            {
                ++Plays;
                m_Log->push_back(Tag + " plays for " + unit->Name());
                // The error travels inside the returned task and is not thrown from the call
                // itself, so it surfaces where the task is awaited.
                if (Fails)
                    return Engine::Task<void>::FromException(
                        std::make_exception_ptr(std::runtime_error(Tag + " broke")));
                return Hold != nullptr ? Hold->GetTask() : Engine::Task<void>{};
            }

        private:
            // Not owned. The log has to outlive the effect and all its copies, which is why the
            // tests declare their EffectsSide before the settings and the effects.
            CallLog* m_Log;
        };

        class LoggedAttackEffect final : public Engine::DataAssetOf<LoggedAttackEffect, AttackEffect>
        {
        public:
            LoggedAttackEffect(std::string name, bool triggers, CallLog* log)
                : Tag(std::move(name)), Triggers(triggers), m_Log(log)
            {
            }
            LoggedAttackEffect(const LoggedAttackEffect&) = default;

            std::string Tag;
            bool Triggers;

            void NewTurn(Core::IPlayerHero*) override { m_Log->push_back(Tag + " new turn"); }
            // Unlike ShouldTrigger above, this writes nothing: an attack effect that declines
            // shows up in the log only through its new turn entry.
            bool Trigger(Core::IPlayerHero*, Core::IUnit*, Core::IUnit*, const Core::AttackResultPtr&) override
            {
                return Triggers;
            }
            Engine::Task<void> Play(Core::IPlayerHero*, Core::IUnit* attacker, Core::IUnit* defender,
                                    Core::AttackResultPtr) override
            {
                m_Log->push_back(Tag + " plays for " + attacker->Name() + " on " + defender->Name());
                return {};
            }

        private:
            CallLog* m_Log;
        };

        // One side with its hero, a unit and the effect lists under test.
        struct EffectsSide
        {
            // The body runs once all members exist, so Hero is already made when it is handed to
            // the player, although only Player is named in the initialiser list.
            EffectsSide() : Player(std::make_shared<ScriptedBrain>("brain")) { Player.ChangeHero(Hero); }

            std::shared_ptr<LoggedEffect> Effect(std::string name, bool triggers = true)
            {
                return std::make_shared<LoggedEffect>(std::move(name), triggers, &Log);
            }
            std::shared_ptr<LoggedAttackEffect> Attack(std::string name, bool triggers = true)
            {
                return std::make_shared<LoggedAttackEffect>(std::move(name), triggers, &Log);
            }
            // The side's copy of the effect at `index` of a list.
            template <typename T, typename E> static T& Copy(const std::vector<std::shared_ptr<E>>& list, size_t index)
            {
                // A wrong index or an effect of another type throws here, through at() or the
                // reference cast, and so fails the test instead of reading a wrong object.
                return dynamic_cast<T&>(*list.at(index));
            }

            // Declared first and so destroyed last of the members, since the effects made by this
            // struct keep a plain pointer to it.
            CallLog Log;
            std::shared_ptr<BattleHero> Hero = std::make_shared<BattleHero>();
            Core::Players::ZelvanPlayer Player;
            Engine::Testing::HeadlessRuntime Runtime;
            Core::BattleContext Context;
            FakeUnit Knight{"Knight", 0, 4.0f, 2};
            FakeUnit Orc{"Orc", 1, 4.0f, 2};
        };

        TEST(PlayerGameEffects, TriggeringEffectsPlayInListOrderEachAfterTheOneBeforeHasFinished)
        {
            EffectsSide side;
            BasicEffects settings;
            auto first = side.Effect("first");
            // Has to be set before Create: the copy takes over the pointer as it is then, and a
            // source set later on the original would not reach it.
            first->Hold = std::make_shared<Engine::TaskCompletionSource<void>>();
            settings.OnBeforeUnitPlayEffects = {std::shared_ptr<HeroEffect>(first),
                                                std::shared_ptr<HeroEffect>(side.Effect("skipped", false)),
                                                std::shared_ptr<HeroEffect>(side.Effect("second"))};
            auto effects = PlayerGameEffects::Create(settings);

            auto walk = effects->OnBeforeUnitPlayAsync(side.Context, side.Player, &side.Knight, {});
            side.Runtime.RunFrames(3);
            EXPECT_FALSE(walk.IsCompleted());
            // Neither "skipped" nor "second" has been asked yet. An effect's condition is checked
            // when its turn comes, not for the whole list at the start, so it can depend on what
            // earlier effects did.
            EXPECT_EQ(side.Log, (CallLog{"first asked", "first plays for Knight"}));

            // Called on the original, yet it releases the play of the side's copy, because both
            // share one completion source.
            first->Hold->SetResult();
            side.Runtime.Await(std::move(walk));
            EXPECT_EQ(side.Log, (CallLog{"first asked", "first plays for Knight", "skipped asked", "second asked",
                                         "second plays for Knight"}));
            EXPECT_EQ(EffectsSide::Copy<LoggedEffect>(effects->OnBeforeUnitPlayEffects(), 0).SeenHero, side.Hero.get())
                << "the player's hero is read at the call";
        }

        TEST(PlayerGameEffects, EachHookWalksItsOwnList)
        {
            EffectsSide side;
            BasicEffects settings;
            settings.OnBeforeUnitPlayEffects = {std::shared_ptr<HeroEffect>(side.Effect("before"))};
            // The first effect in this list and the first in the attack list decline, to show that
            // a refusal only passes the turn on and does not end the walk.
            settings.OnAfterUnitPlayEffects = {std::shared_ptr<HeroEffect>(side.Effect("after", false)),
                                               std::shared_ptr<HeroEffect>(side.Effect("rally"))};
            settings.OnUnitPlayAttackEffects = {std::shared_ptr<AttackEffect>(side.Attack("miss", false)),
                                                std::shared_ptr<AttackEffect>(side.Attack("critical"))};
            auto effects = PlayerGameEffects::Create(settings);

            side.Runtime.Await(effects->OnAfterUnitPlayAsync(side.Context, side.Player, &side.Knight, {}));
            side.Runtime.Await(effects->OnUnitAttackAsync(side.Context, side.Player, &side.Knight, &side.Orc,
                                                          std::make_shared<Core::AttackResult>()));
            // A new turn goes to the effects of all three lists, the after list first, then
            // before, then attack, and without asking whether they trigger: "after" and "miss"
            // declined above but are told all the same.
            effects->OnNewTurn(side.Player);
            EXPECT_EQ(side.Log, (CallLog{"after asked", "rally asked", "rally plays for Knight",
                                         "critical plays for Knight on Orc", "after new turn", "rally new turn",
                                         "before new turn", "miss new turn", "critical new turn"}));
        }

        TEST(PlayerGameEffects, EmptyListsAndLinksToNothingCompleteAtOnce)
        {
            EffectsSide side;
            BasicEffects settings;
            // A link that points to nothing is left out of the side's list, so the walks need not
            // deal with an empty entry.
            settings.OnBeforeUnitPlayEffects = {Engine::AssetLink<HeroEffect>()};
            auto effects = PlayerGameEffects::Create(settings);
            EXPECT_TRUE(effects->OnBeforeUnitPlayEffects().empty());

            // No frame is run and nothing is awaited before the check: with nothing to play, the
            // returned task must already be complete.
            EXPECT_TRUE(effects->OnBeforeUnitPlayAsync(side.Context, side.Player, &side.Knight, {}).IsCompleted());
            EXPECT_TRUE(effects->OnAfterUnitPlayAsync(side.Context, side.Player, &side.Knight, {}).IsCompleted());
            EXPECT_TRUE(effects
                            ->OnUnitAttackAsync(side.Context, side.Player, &side.Knight, &side.Orc,
                                                std::make_shared<Core::AttackResult>())
                            .IsCompleted());
            effects->OnNewTurn(side.Player);
            EXPECT_TRUE(side.Log.empty());
        }

        TEST(PlayerGameEffects, EverySideWorksOnItsOwnCopiesOfTheSettingsEffects)
        {
            EffectsSide side;
            BasicEffects settings;
            auto morale = side.Effect("morale");
            settings.OnBeforeUnitPlayEffects = {std::shared_ptr<HeroEffect>(morale)};
            auto first = PlayerGameEffects::Create(settings);
            auto second = PlayerGameEffects::Create(settings);

            // Two plays on the first side only. Its own copy must count 2, while the second side's
            // copy and the original in the settings stay at 0; a shared effect would show 2 in all
            // three places.
            side.Runtime.Await(first->OnBeforeUnitPlayAsync(side.Context, side.Player, &side.Knight, {}));
            side.Runtime.Await(first->OnBeforeUnitPlayAsync(side.Context, side.Player, &side.Knight, {}));
            EXPECT_EQ(EffectsSide::Copy<LoggedEffect>(first->OnBeforeUnitPlayEffects(), 0).Plays, 2);
            EXPECT_EQ(EffectsSide::Copy<LoggedEffect>(second->OnBeforeUnitPlayEffects(), 0).Plays, 0);
            EXPECT_EQ(morale->Plays, 0) << "the settings asset is unchanged";
            // Compares the pointers themselves, so the two sides must hold separate objects and
            // not merely equal counts.
            EXPECT_NE(first->OnBeforeUnitPlayEffects().front(), second->OnBeforeUnitPlayEffects().front());
        }

        TEST(PlayerGameEffects, AFailingEffectEndsTheWalkAndFailsTheTask)
        {
            EffectsSide side;
            BasicEffects settings;
            auto broken = side.Effect("broken");
            // Set before Create for the same reason as Hold: the flag is a plain value, and the
            // copy keeps the one it was made with.
            broken->Fails = true;
            settings.OnAfterUnitPlayEffects = {std::shared_ptr<HeroEffect>(broken),
                                               std::shared_ptr<HeroEffect>(side.Effect("later"))};
            auto effects = PlayerGameEffects::Create(settings);

            EXPECT_THROW(side.Runtime.Await(effects->OnAfterUnitPlayAsync(side.Context, side.Player, &side.Knight, {})),
                         std::runtime_error);
            // "later" is missing even as "asked", so the walk stops at the failure and does not go
            // on to the remaining effects before reporting it.
            EXPECT_EQ(side.Log, (CallLog{"broken asked", "broken plays for Knight"}));
        }
    } // namespace
} // namespace PlayersTests
