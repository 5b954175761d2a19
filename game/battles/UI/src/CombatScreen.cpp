/*
 * Runs one battle on screen: it prepares and starts the fight through the combat controller, turns
 * combat events and channel messages into updates of the turn strip, log, buttons, floating texts
 * and camera, and hands back statistics at the end. OnSetupBeforeShow stores a setup, OnFadeIn
 * consumes it and SetUpCombat starts it; OnBattleStarted then raises m_CombatRunning. The end
 * comes through OnBattleFinished or ConfirmLeave, and whichever is first lowers that flag, so
 * EndCombatOnScreen runs once per started battle. It completes m_BattleStats, raises
 * OnGameFinished and releases whoever awaits WaitToFinish.
 */
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UI/CombatScreen/CombatScreenBattles.h"

#include "Terms.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/MathCs.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Animation/TweenExtensions.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Extensions/MonoExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/TextEffect.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Events/ChannelId.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Screens/ITooltipService.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/UI/BuffIcon.h"
#include "game/UI/CombatScreen/BattleInfoPanel.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"
#include "game/UI/CombatScreen/SpellSlot.h"
#include "game/UI/CombatScreen/UnitInfoPanel.h"
#include "game/UI/CombatScreen/UnitTargettingPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"
#include "game/UI/HeroAvatarHeader.h"
#include "game/UI/ICameraEffectService.h"
#include "game/UnitCards/UnitAbility.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Utils/IntExtensions.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Scripts::UI::CombatScreen
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;
        using Korvel::Framework::Core::Messages;
        using Channel = Scripts::Runtime::Events::ChannelId::Combat;

        // 0xFF4600FF
        constexpr Engine::Color KillColor{1.0f, 70.0f / 255.0f, 0.0f, 1.0f};

        // Makes a float usable as a map key for ShowGridText: 12.34 and 12.26 become 123.4 and
        // 122.6 tenths and both round to 123, so texts that land almost together share one key.
        int64_t SpotKey(float value)
        {
            // Rounded to a multiple of 0.1 and kept as tenths, so equal spots compare equal.
            return Engine::MathCs::RoundToLong(static_cast<double>(value) / 0.1);
        }

        // Null in gives null out, so callers can pass FirstPlayer() or the current player straight
        // in and test just the hero.
        Core::IPlayerHero* HeroOf(Core::IZelvanPlayer* player)
        {
            return player != nullptr ? player->PlayerHero() : nullptr;
        }

        // Drops the fraction of the property, so 19.9 gives 19. The hero is dereferenced without a
        // check; callers test it first.
        int MaxManaOf(Core::IPlayerHero* hero)
        {
            using Core::Players::HeroPropertyType;
            return Engine::MathCs::TruncToInt(hero->Properties()[HeroPropertyType::MaxMana].Value());
        }

        // The battle's end reaches its waiters through the frame loop, on the next frame.
        Engine::Task<CombatScreen::BattleStatistics> OnTheFrameAfter(Engine::Task<CombatScreen::BattleStatistics> end)
        {
            // The task came in by value, so the coroutine frame keeps it alive while suspended. A
            // result or an exception set on it comes out of this co_await and goes on to the
            // waiter.
            co_return co_await end.PostContinuation();
        }
    } // namespace

    // One event serves all combat screens, which is why the screen is passed along with the
    // statistics. The local static is built on the first call, so listeners can subscribe before a
    // screen exists.
    Engine::Event<CombatScreen*, const CombatScreen::BattleStatistics&>& CombatScreen::OnGameFinished()
    {
        static Engine::Event<CombatScreen*, const BattleStatistics&> event;
        return event;
    }

    // Assigning an empty event drops all listeners at once, while the static object itself stays,
    // so references handed out by OnGameFinished remain valid.
    void CombatScreen::ResetStatics()
    {
        OnGameFinished() = {};
    }

    // Raised by SetUpCombat between PrepareCombat and StartCombat, so listeners get the prepared
    // context before the fight is started.
    Engine::Event<const Core::CombatSetup&, Core::BattleContext&, Core::ICombatEvents&>& CombatScreenBattles::Prepared()
    {
        static Engine::Event<const Core::CombatSetup&, Core::BattleContext&, Core::ICombatEvents&> event;
        return event;
    }

    // The flag is true when the player left through ConfirmLeave and false when the fight ended by
    // itself. In both cases the event comes before EndCombatOnScreen, so listeners run before the
    // statistics are completed and waiters are released.
    Engine::Event<Core::BattleContext&, bool>& CombatScreenBattles::Ended()
    {
        static Engine::Event<Core::BattleContext&, bool> event;
        return event;
    }

    // The combat controller is the one service that must exist; the others are tested for null
    // where they are used. The check throws before anything is subscribed, so a failed call leaves
    // no listener behind.
    void CombatScreen::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& services = context.ServiceLocator();
        m_Tooltips = services.Get<Scripts::Runtime::Screens::ITooltipService>();
        m_CombatEvents = services.Get<Core::ICombatEvents>();
        m_CombatController = services.Get<Core::ICombatController>();
        // Preparing, starting and cancelling a battle all go through it.
        if (m_CombatController == nullptr)
            throw std::logic_error("The combat screen needs a combat controller (ICombatController) among the "
                                   "services");
        m_PlayerSettings = services.Get<Scripts::Runtime::Player::IPlayerSettingsService>();
        m_CameraEffects = services.Get<Scripts::UI::ICameraEffectService>();
        m_PlayerSetupFactory = services.Get<Scripts::Runtime::PlayerSetup::IPlayerSetupFactory>();
        m_BattleProgress = services.Get<Scripts::Runtime::Arena::IBattleProgressService>();
        m_Time = services.Get<Korvel::Framework::Core::ITimeService>();

        if (auto* log = BattleInfoPanel.Get())
            log->Initialize();
        if (auto* details = UnitDetailsPanel.Get())
            details->Initialize(context);
        HideInfoDetails();

        // Each subscription from here on needs its mirror in DeInitialize. One added only here
        // would go on calling into this screen after it is gone.
        Messages::Subscribe(Channel::BATTLE_STARTED, {this, &CombatScreen::OnBattleStarted});
        Messages::Subscribe(Channel::BATTLE_FINISHED, {this, &CombatScreen::OnBattleFinished});
        Messages::Subscribe(Channel::CLICK_CELL, {this, &CombatScreen::OnCellClicked});
        Messages::Subscribe(Channel::CLICK_UNIT, {this, &CombatScreen::OnUnitClicked});
        Messages::Subscribe(Channel::ENABLE_INPUT, {this, &CombatScreen::OnInputEnable});
        Messages::Subscribe(Channel::DISABLE_INPUT, {this, &CombatScreen::OnInputDisabled});
        if (m_CombatEvents != nullptr)
        {
            m_CombatEvents->TurnStarted().Add({this, &CombatScreen::NewTurn});
            m_CombatEvents->TurnEnded().Add({this, &CombatScreen::TurnEnd});
            m_CombatEvents->UnitChanged().Add({this, &CombatScreen::UnitChanged});
            m_CombatEvents->UnitDied().Add({this, &CombatScreen::UnitDead});
            m_CombatEvents->UnitAttacked().Add({this, &CombatScreen::UnitAttacked});
            m_CombatEvents->UnitBuffed().Add({this, &CombatScreen::UnitBuffed});
            m_CombatEvents->UnitPassed().Add({this, &CombatScreen::UnitPassed});
            m_CombatEvents->UnitSummoned().Add({this, &CombatScreen::UnitSummoned});
        }
        if (auto* strip = UnitOrderPanel.Get())
            strip->OnSlotClicked.Add({this, &CombatScreen::UnitSlotClicked});
        if (auto* book = SpellBookBookPanel.Get())
        {
            book->OnSpellClick.Add({this, &CombatScreen::OnSpellClick});
            book->OnSpellInfoClick.Add({this, &CombatScreen::OnSpellInfoClick});
        }
        if (auto* button = SpellBookButton.Get())
            button->OnSpellBooClick.Add({this, &CombatScreen::SpellBookClick});
        if (auto* details = UnitDetailsPanel.Get())
            details->OnBuffClick.Add({this, &CombatScreen::OnBuffInfoClick});
        // Raised before OnEnable, which returns at once while the flag is down; in the other
        // order, ability clicks would stay unwired until the screen is next enabled.
        m_Initialized = true;
        OnEnable();
    }

    // The flag is lowered first, so a second call, such as the one OnDestroy makes after an
    // explicit one, returns without unsubscribing again. A screen that was never initialized
    // returns here too.
    void CombatScreen::DeInitialize()
    {
        if (!m_Initialized)
            return;
        m_Initialized = false;
        OnDisable();
        Messages::Unsubscribe(Channel::BATTLE_STARTED, {this, &CombatScreen::OnBattleStarted});
        Messages::Unsubscribe(Channel::BATTLE_FINISHED, {this, &CombatScreen::OnBattleFinished});
        Messages::Unsubscribe(Channel::CLICK_CELL, {this, &CombatScreen::OnCellClicked});
        Messages::Unsubscribe(Channel::CLICK_UNIT, {this, &CombatScreen::OnUnitClicked});
        Messages::Unsubscribe(Channel::ENABLE_INPUT, {this, &CombatScreen::OnInputEnable});
        Messages::Unsubscribe(Channel::DISABLE_INPUT, {this, &CombatScreen::OnInputDisabled});
        if (m_CombatEvents != nullptr)
        {
            m_CombatEvents->TurnStarted().Remove({this, &CombatScreen::NewTurn});
            m_CombatEvents->TurnEnded().Remove({this, &CombatScreen::TurnEnd});
            m_CombatEvents->UnitChanged().Remove({this, &CombatScreen::UnitChanged});
            m_CombatEvents->UnitDied().Remove({this, &CombatScreen::UnitDead});
            m_CombatEvents->UnitAttacked().Remove({this, &CombatScreen::UnitAttacked});
            m_CombatEvents->UnitBuffed().Remove({this, &CombatScreen::UnitBuffed});
            m_CombatEvents->UnitPassed().Remove({this, &CombatScreen::UnitPassed});
            m_CombatEvents->UnitSummoned().Remove({this, &CombatScreen::UnitSummoned});
        }
        if (auto* strip = UnitOrderPanel.Get())
            strip->OnSlotClicked.Remove({this, &CombatScreen::UnitSlotClicked});
        if (auto* book = SpellBookBookPanel.Get())
        {
            book->OnSpellClick.Remove({this, &CombatScreen::OnSpellClick});
            book->OnSpellInfoClick.Remove({this, &CombatScreen::OnSpellInfoClick});
        }
        if (auto* button = SpellBookButton.Get())
            button->OnSpellBooClick.Remove({this, &CombatScreen::SpellBookClick});
        if (auto* details = UnitDetailsPanel.Get())
            details->OnBuffClick.Remove({this, &CombatScreen::OnBuffInfoClick});
        // The spell-cast listener hangs on a player of the current battle, not on a service or
        // panel, so it has no counterpart in Initialize; it is dropped here in case a battle is
        // still under way.
        ListenToFirstPlayer(false);
    }

    void CombatScreen::OnEnable()
    {
        if (!m_Initialized)
            return;
        auto* details = UnitDetailsPanel.Get();
        if (details != nullptr && details->Abilities.Get() != nullptr)
        {
            // Removing before adding keeps the handler single even if the screen is enabled twice
            // without a disable between, which would otherwise open the tooltip twice per click.
            // On the first call there is nothing to remove, so Remove has to accept that.
            details->Abilities->OnAbilityClick.Remove({this, &CombatScreen::OnAbilityInfoClick});
            details->Abilities->OnAbilityClick.Add({this, &CombatScreen::OnAbilityInfoClick});
        }
    }

    // Does not test m_Initialized: DeInitialize lowers that flag before calling this, and a test
    // here would leave the ability handler attached.
    void CombatScreen::OnDisable()
    {
        auto* details = UnitDetailsPanel.Get();
        if (details != nullptr && details->Abilities.Get() != nullptr)
            details->Abilities->OnAbilityClick.Remove({this, &CombatScreen::OnAbilityInfoClick});
    }

    void CombatScreen::OnDestroy()
    {
        // Unhooking comes first, so code resumed by the exception set below can raise combat
        // events without reaching this screen.
        DeInitialize();
        // A quit takes every screen down mid-battle: the wait ends canceled, like every other wait
        // the quit ends. Anything else that destroys the screen under a waiting battle is a fault.
        if (auto end = std::exchange(*m_BattleEnd, std::nullopt))
            end->TrySetException(Engine::Application::IsQuitting()
                                     ? std::make_exception_ptr(Engine::OperationCanceled())
                                     : std::make_exception_ptr(std::logic_error(
                                           "The combat screen was destroyed while a battle was awaited.")));
    }

    // Asks the controller on each call instead of keeping a copy, so the answer follows every new
    // preparation. It can be null, and callers test for that.
    CombatScreen::BattleContextType* CombatScreen::BattleContext() const
    {
        return m_CombatController != nullptr ? m_CombatController->BattleContext() : nullptr;
    }

    // A missing context or game state counts as no debug mode, so SetUpCombat can use the answer
    // without checks of its own.
    bool CombatScreen::Debug() const
    {
        return m_Context != nullptr && m_Context->GameState() != nullptr && m_Context->GameState()->Debug();
    }

    // Only stores the setup; the battle starts in OnFadeIn. A second setup arriving before the
    // fade replaces the first, which then never starts.
    Engine::Task<> CombatScreen::OnSetupBeforeShow(CombatSetup setup)
    {
        *m_CombatSetup = std::make_shared<CombatSetup>(std::move(setup));
        m_NewCombatSetup = true;
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<> CombatScreen::OnFadeIn()
    {
        // The flag lets each setup start once. A later fade-in of the same screen finds it lowered
        // and leaves the running battle alone.
        if (m_NewCombatSetup)
        {
            m_NewCombatSetup = false;
            // Taken out of the member before the start, so the screen itself keeps no hold on the
            // setup once SetUpCombat returns.
            std::shared_ptr<CombatSetup> setup = std::move(*m_CombatSetup);
            *m_CombatSetup = nullptr;
            SetUpCombat(std::move(setup));
        }
        return Engine::Task<>::CompletedTask();
    }

    // The order of steps matters here: reset the per-battle state, let go of the old player,
    // prepare, announce, wire the hero headers, start, and only then set buttons and speed. The
    // setup must not be null.
    void CombatScreen::SetUpCombat(std::shared_ptr<CombatSetup> setup)
    {
        // State from the last battle goes first. Lowering m_Finished makes WaitToFinish wait for
        // this fight instead of returning old statistics, and clearing the timestamps lets a first
        // text show at a spot the last fight has just used.
        m_FightStarted = m_Time != nullptr ? m_Time->Now() : Engine::DateTime{};
        m_BattleStats = BattleStatistics{};
        m_Finished = false;
        m_LastShownTimestamps->clear();
        m_BattleStats.Rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
        setup->DebugMode = Debug();
        if (auto* strip = UnitOrderPanel.Get())
            strip->Clear();
        if (auto* panel = GameSettings.Get();
            panel != nullptr && m_Context != nullptr && m_Context->GameState() != nullptr)
            panel->Setup(*m_Context->GameState());
        m_BattleStats.AutoFight = m_PlayerSettings != nullptr && m_PlayerSettings->Settings().GameSettings.AutoFight;

        // The old battle's sides go with the new preparation.
        ListenToFirstPlayer(false);
        // BattleContext() and FirstPlayer() below read whatever the controller holds after this
        // call; asked earlier, they could still answer for the previous battle.
        m_CombatController->PrepareCombat(setup);
        if (BattleContextType* prepared = BattleContext(); prepared != nullptr && m_CombatEvents != nullptr)
            CombatScreenBattles::Prepared().Invoke(*setup, *prepared, *m_CombatEvents);
        m_BattleStats.Player = HeroOf(FirstPlayer());

        const size_t sides = setup->PlayersSetup.size();
        if (sides > PlayersPanels.size())
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CombatScreen>().Warning(
                "The combat screen has {} hero headers for {} sides; the extra sides get none.", PlayersPanels.size(),
                sides);
        // Stops at the shorter list: three sides with two headers fill headers 0 and 1, and the
        // third side is covered by the warning above. An empty header or side skips just its own
        // index.
        for (size_t i = 0; i < sides && i < PlayersPanels.size(); ++i)
        {
            auto* header = PlayersPanels[i].Get();
            auto& side = setup->PlayersSetup[i];
            if (header == nullptr || side == nullptr)
                continue;
            header->SetHero(side.get());
            // The empty string for ordinary battles matters as well: it replaces a side name that
            // an earlier test battle left in the header.
            header->SetSideName(setup->TestBattle ? CombatSetup::SideName(i) : std::string());
            // Handed over before StartCombat, so the side already has its spell origin when the
            // fight begins.
            side->SetSpellOrigin(header->SpellOrigin.Get());
        }

        m_CombatController->StartCombat();

        if (auto* log = BattleInfoPanel.Get())
            log->Clear();
        // Pass, skip and spell book stay off from here until an ENABLE_INPUT message reaches
        // OnInputEnable.
        OnInputDisabled();

        // Without settings the speed is 1, normal time. The scale is set directly and not through
        // ApplySpeed, which would write the value just read back into the settings.
        m_Speed = m_PlayerSettings != nullptr ? m_PlayerSettings->Settings().GameSettings.GameSpeed : uint8_t{1};
        Engine::Time::SetTimeScale(GetSpeedScale(m_Speed));
        m_BattleStats.Speed = m_Speed;
        // Every battle starts with the player in control; whatever is bound to the toggle learns it.
        if (auto* panel = GameSettings.Get())
            panel->OnStart(m_Speed, false);
        if (auto* debug = DebugPanel.Get())
        {
            if (Debug())
                debug->Enable();
            else
                debug->Disable();
        }
    }

    // Gives the front entry of the context's players, the side whose mana and casts the spell book
    // button follows. The pointer is borrowed: the context keeps the player alive, not this
    // screen.
    CombatScreen::IZelvanPlayer* CombatScreen::FirstPlayer() const
    {
        BattleContextType* context = BattleContext();
        if (context == nullptr || context->Players.empty())
            return nullptr;
        return context->Players.front().get();
    }

    // Keeps at most one spell-cast listener. The player listened to is remembered, so removal
    // reaches that same player even if the context has a new first player by then, and two calls
    // with true move the handler instead of doubling it.
    void CombatScreen::ListenToFirstPlayer(bool listen)
    {
        if (m_ListenedPlayer != nullptr)
        {
            m_ListenedPlayer->OnSpellCast().Remove({this, &CombatScreen::OnSpellCast});
            m_ListenedPlayer = nullptr;
        }
        if (!listen)
            return;
        m_ListenedPlayer = FirstPlayer();
        if (m_ListenedPlayer != nullptr)
            m_ListenedPlayer->OnSpellCast().Add({this, &CombatScreen::OnSpellCast});
    }

    void CombatScreen::OnBattleStarted(BattleContextType* context)
    {
        (void)context;
        // Listening starts here and not in SetUpCombat, and it uses the controller's context; the
        // one passed in is ignored.
        ListenToFirstPlayer(true);
        Core::IPlayerHero* hero = HeroOf(FirstPlayer());
        if (auto* button = SpellBookButton.Get(); button != nullptr && hero != nullptr)
            button->Refresh(hero->CurrentMana(), MaxManaOf(hero), false);
        if (auto* targeting = TargettingPanel.Get(); targeting != nullptr && BattleContext() != nullptr)
            targeting->StartCombat(*BattleContext());
        // From here on an end report counts, OnUpdate watches the mana, and OnCanHideScreen asks
        // before letting the screen go.
        m_CombatRunning = true;
    }

    void CombatScreen::NewTurn()
    {
        // The strip is built from the context at the start of every turn; the other handlers only
        // adjust it while the turn lasts.
        if (auto* strip = UnitOrderPanel.Get(); strip != nullptr && BattleContext() != nullptr)
            strip->Create(*BattleContext());
        if (auto* button = SpellBookButton.Get())
            button->AlreadyShown = false;
    }

    void CombatScreen::TurnEnd()
    {
        Engine::SceneObject* popup = InfoPopup.Get();
        if (popup == nullptr)
            return;
        // The callbacks run later, the second one after InfoPopupDuration, so they hold a
        // reference and ask it each time whether the popup still exists; a raw pointer could
        // dangle by then.
        Engine::ObjectRef<Engine::SceneObject> target(popup);
        Engine::Sequence::Create()
            .AppendCallback(
                [target]
                {
                    if (Engine::SceneObject* at = target.Get())
                        at->SetActive(true);
                })
            .AppendInterval(InfoPopupDuration)
            .AppendCallback(
                [target]
                {
                    if (Engine::SceneObject* at = target.Get())
                        at->SetActive(false);
                })
            .Target(popup);
        ++m_BattleStats.Turns;
    }

    void CombatScreen::UnitChanged(IUnit* unit)
    {
        if (unit == nullptr)
            return;
        if (auto* strip = UnitOrderPanel.Get())
            strip->SetPlayingUnit(unit);
    }

    void CombatScreen::UnitAttacked(const Core::AttackEventArgs& args)
    {
        if (auto* log = BattleInfoPanel.Get())
            log->UnitAttacked(args);
        // An attack without damage data counts as zero kills and no critical hit, so it shows no
        // text but still gives the small shake below.
        const int killed = args.Damage != nullptr ? args.Damage->StackDead : 0;
        const bool critical = args.Damage != nullptr && args.Damage->IsCriticalHit;
        if (killed > 0 && args.Defender != nullptr)
        {
            // The position is in this screen's local space, because ShowGridText parents its label
            // to the same transform.
            const Engine::Vector3 at = GetEntityPosition(args.Defender->MonoObject(), Owner()->GetTransform());
            ShowGridText({at.x, at.y + GridTextOffset},
                         "-" + Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat(killed), KillColor);
            if (auto* strip = UnitOrderPanel.Get())
                strip->Refresh(args.Defender);
        }
        // A critical hit wins over the kill count: critical with no kills uses CriticalShakePower,
        // an ordinary hit that kills nobody uses MiniShakePower, and an ordinary hit that kills
        // three uses 1.
        const float power = critical ? CriticalShakePower : (killed <= 0 ? MiniShakePower : 1.0f);
        if (m_CameraEffects != nullptr)
        {
            m_CameraEffects->Shake(power);
            m_CameraEffects->ShakePosition(power);
        }
    }

    void CombatScreen::UnitBuffed(const Core::UnitCombatEffectEventArgs& args)
    {
        if (args.Target == nullptr)
            return;
        // This is the same spot UnitAttacked uses for its kill text, so for one unit standing
        // still ShowGridText lets just the first of the two through within SameSpotInterval.
        const Engine::Vector3 at = GetEntityPosition(args.Target->MonoObject(), Owner()->GetTransform());
        ShowGridText({at.x, at.y + GridTextOffset}, args.Caption, args.Color);
        if (auto* strip = UnitOrderPanel.Get())
            strip->Refresh(args.Target);
    }

    void CombatScreen::UnitDead(IUnit* unit)
    {
        if (auto* strip = UnitOrderPanel.Get())
            strip->UnitDied(unit);
        if (auto* log = BattleInfoPanel.Get())
            log->UnitDied(unit);
        // The strip and the log were given the pointer as it came; everything from here on needs
        // the unit to find a place for the effect.
        if (unit == nullptr)
            return;
        const Engine::Vector3 at = GetEntityPosition(unit->MonoObject(), Owner()->GetTransform());
        auto* pool = Scripts::Runtime::Effects::UnitEffectsPool::Instance();
        // Needs both the pool and a death effect. The effect is parented to this screen, so the
        // position worked out in this screen's space can be set as a local one.
        if (pool != nullptr && DeathEffect.Get() != nullptr)
            if (auto* effect = pool->GetEffect(DeathEffect.Get(), Owner()->GetTransform()))
                effect->Owner()->GetTransform()->SetLocalPosition(at);
        if (auto* overlay = UnitIconOverlay.Get())
            overlay->Trigger(unit, at);
    }

    void CombatScreen::UnitPassed(const Core::UnitPassedParams& args)
    {
        if (args.Unit == nullptr)
            return;
        if (auto* strip = UnitOrderPanel.Get())
            strip->PushUnitToindex(args.Unit, args.Index);
    }

    // The targeting panel hears of every summoned unit, but the strip only of one that still plays
    // this turn; any other waits until NewTurn builds the strip from the context. The strip's task
    // is left to run by itself, so the handler returns without waiting for it.
    void CombatScreen::UnitSummoned(IUnit* unit, bool playsThisTurn)
    {
        if (auto* targeting = TargettingPanel.Get())
            targeting->UnitSummoned(unit);
        if (playsThisTurn)
            if (auto* strip = UnitOrderPanel.Get())
                strip->UnitSummoned(unit).Forget();
    }

    void CombatScreen::OnSpellCast(IZelvanPlayer* player, const Scripts::Runtime::Spells::DynamicHeroSpell* spell)
    {
        if (player == nullptr)
            return;
        // Done before the spell is tested, so a cast reported without its spell still updates mana
        // and locks the button.
        RefreshSpellBookButton(player);
        if (spell == nullptr)
            return;
        // Each cast adds an entry, repeats included: the same spell cast twice gives two cards
        // here.
        m_BattleStats.SpellsUsed.push_back(spell->Card);
        if (spell->Spell != nullptr)
            m_BattleStats.UsedSpellTypes.insert(spell->Spell->SpellType());
    }

    // Called after a cast and, from OnUpdate, whenever the mana differs from what the button
    // shows. Having cast this turn switches the button off even when mana is left.
    void CombatScreen::RefreshSpellBookButton(IZelvanPlayer* player)
    {
        Core::IPlayerHero* hero = HeroOf(player);
        auto* button = SpellBookButton.Get();
        if (button == nullptr || hero == nullptr)
            return;
        button->Refresh(hero->CurrentMana(), MaxManaOf(hero), true);
        button->SetInteractable(!player->SpellCastThisTurn());
    }

    // Copies a button's state to its icon: saturation 0 while it can be clicked, -1 otherwise, and
    // a missing button counts as not clickable. It reads the state, so it must run after
    // SetInteractable.
    void CombatScreen::FollowButton(Engine::UI::Button* button,
                                    Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial* icon)
    {
        if (icon == nullptr)
            return;
        const bool interactable = button != nullptr && button->Interactable();
        icon->SetSaturation(interactable ? 0.0f : -1.0f);
    }

    void CombatScreen::SetButtons(bool passInteractable, bool skipInteractable)
    {
        if (auto* pass = Pass.Get())
            pass->SetInteractable(passInteractable);
        if (auto* skip = Skip.Get())
            skip->SetInteractable(skipInteractable);
        FollowButton(Pass.Get(), PassIconDM.Get());
        FollowButton(Skip.Get(), SkipIconDM.Get());
    }

    // Passing needs two permissions, the one in the message and the one in the game state: CanPass
    // true with PassEnabled false leaves the button off. Skipping depends on the game state alone,
    // casting on the message alone, and with no game state both pass and skip are off.
    void CombatScreen::OnInputEnable(Core::EnableInputArgs args)
    {
        const auto* state = m_Context != nullptr ? m_Context->GameState() : nullptr;
        SetButtons(args.CanPass && state != nullptr && state->PassEnabled(), state != nullptr && state->SkipEnabled());
        if (auto* button = SpellBookButton.Get())
            button->SetInteractable(args.CanCast);
    }

    void CombatScreen::OnInputDisabled()
    {
        SetButtons(false, false);
        if (auto* button = SpellBookButton.Get())
            button->SetInteractable(false);
    }

    void CombatScreen::OnCellClicked(Core::Grid::Cell* cell)
    {
        (void)cell;
        // Any cell closes open details, whichever it was; OnUnitClicked does the same for units.
        HideInfoDetails();
    }

    void CombatScreen::OnUnitClicked(IUnit* unit)
    {
        (void)unit;
        HideInfoDetails();
    }

    void CombatScreen::OnBattleFinished(Core::CombatEndedArgs args)
    {
        // The game-over phase also reports a cancelled battle, which was already handed back.
        if (!m_CombatRunning)
            return;
        // Lowered before Ended is raised, so a listener that causes another end report, or asks to
        // close the screen, finds no battle running.
        m_CombatRunning = false;
        if (args.BattleContext != nullptr)
            CombatScreenBattles::Ended().Invoke(*args.BattleContext, false);
        if (auto* strip = UnitOrderPanel.Get())
            strip->Clear();
        ListenToFirstPlayer(false);
        // The time scale is global and may be as high as 4 here; left alone, it would speed up
        // whatever is shown after the battle.
        Engine::Time::SetTimeScale(1.0f);
        EndCombatOnScreen(args.BattleContext);
        if (auto* log = BattleInfoPanel.Get())
            log->Clear();
        HideInfoDetails();
    }

    // Shared last step of a finished and an abandoned battle. Without a context both player
    // results keep the values SetUpCombat's reset gave them, and waiters are still released.
    void CombatScreen::EndCombatOnScreen(BattleContextType* context)
    {
        if (context != nullptr)
        {
            if (auto* targeting = TargettingPanel.Get())
                targeting->EndCombat(*context);
            // Either result may be absent: a list with one entry sets the first player's result
            // and leaves the second null.
            const auto& results = context->Result.Result;
            m_BattleStats.PlayerOneResult = results.size() > 0 ? results[0] : nullptr;
            m_BattleStats.PlayerTwoResult = results.size() > 1 ? results[1] : nullptr;
        }
        if (m_Time != nullptr)
            m_BattleStats.Duration = m_Time->Now() - m_FightStarted;
        // Raised before the event, so a listener that calls WaitToFinish gets the completed
        // statistics at once.
        m_Finished = true;
        OnGameFinished().Invoke(this, m_BattleStats);
        // The slot is emptied before the result is set, so code that resumes can wait for another
        // battle without meeting the used source. If nobody waited, the slot is empty and nothing
        // happens.
        if (auto end = std::exchange(*m_BattleEnd, std::nullopt))
            end->TrySetResult(m_BattleStats);
    }

    // Common first step for controls of this screen: CANCEL_ACTION is published so that an action
    // begun on the battlefield does not stay pending behind a click on the interface.
    void CombatScreen::UIInteraction()
    {
        Messages::Publish(Channel::CANCEL_ACTION);
        HideInfoDetails();
    }

    // Called on many clicks and at both ends of a battle, so the panels are often hidden already
    // when this runs.
    void CombatScreen::HideInfoDetails()
    {
        if (auto* details = UnitDetailsPanel.Get())
            details->Hide();
        for (auto& panel : PlayersPanels)
            if (auto* header = panel.Get())
                header->HideDetail(0.2f);
    }

    void CombatScreen::SkipUnit()
    {
        // The cancel goes out before SKIP_UNIT, so the skip does not meet an action that is still
        // half chosen.
        UIInteraction();
        Messages::Publish(Channel::SKIP_UNIT);
        // Switched off right away, so a second quick click cannot send another SKIP_UNIT;
        // OnInputEnable switches it on again. The icon is updated separately because
        // SetInteractable is not what colours it.
        if (auto* skip = Skip.Get())
            skip->SetInteractable(false);
        FollowButton(Skip.Get(), SkipIconDM.Get());
    }

    void CombatScreen::PassUnit()
    {
        UIInteraction();
        Messages::Publish(Channel::PASS_UNIT);
    }

    void CombatScreen::SpellBookClick(Scripts::UI::CombatScreen::SpellBookButton* sender,
                                      Scripts::UI::CombatScreen::SpellBookButton* button)
    {
        (void)sender;
        (void)button;
        HideInfoDetails();
        BattleContextType* context = BattleContext();
        IZelvanPlayer* player = context != nullptr ? context->CurrentPlayingPlayer : nullptr;
        // The book opens only while player number 0 is on turn; during any other player's turn the
        // click just closes the details.
        if (player == nullptr || player->PlayerNumber() != 0)
            return;
        Core::IGamePlayHero* hero = player->PlayerHero();
        auto* book = SpellBookBookPanel.Get();
        if (hero == nullptr || book == nullptr)
            return;
        // The book gets a list of its own, so spells later added to or removed from the hero's
        // list do not change an open book. A hero without a spell list gets an empty book.
        std::vector<SpellPtr> spells;
        if (auto* held = hero->Spells())
            for (const auto& spell : *held)
                spells.push_back(spell);
        book->Init(std::move(spells), hero->CurrentMana(), MaxManaOf(hero), player->SpellCastThisTurn());
        book->Show();
        UIInteraction();
    }

    void CombatScreen::OnSpellClick(SpellSlot* slot, SpellPtr spell)
    {
        (void)slot;
        BattleContextType* context = BattleContext();
        IZelvanPlayer* player = context != nullptr ? context->CurrentPlayingPlayer : nullptr;
        Core::IPlayerHero* hero = HeroOf(player);
        // The cost is checked against the mana at the moment of the click: 5 mana for a cost of 6
        // returns and leaves the book open, while 6 for 6 goes on.
        if (hero == nullptr || spell == nullptr || hero->CurrentMana() < spell->ManaCost())
            return;
        if (auto* book = SpellBookBookPanel.Get())
            book->Close();
        // The message carries a raw pointer. The by-value parameter keeps the spell alive only
        // until this handler returns, so a receiver that needs it longer must get hold of it in
        // its own way.
        Messages::Publish(Channel::CLICK_SPELL, spell.get());
    }

    void CombatScreen::OnSpellInfoClick(SpellSlot* slot, SpellPtr spell)
    {
        // Stats are read only after HasStats confirms them, and the card supplies the text, so a
        // spell lacking either shows no tooltip.
        if (m_Tooltips == nullptr || spell == nullptr || spell->Card == nullptr || !spell->HasStats())
            return;
        m_Tooltips->Show(spell->Card->GetDescription(spell->Stats()),
                         slot != nullptr ? slot->Owner()->GetTransform() : nullptr, false, false);
    }

    void CombatScreen::OnBuffInfoClick(Scripts::UI::BuffIcon* icon, Core::IUnitBuff* buff)
    {
        if (m_Tooltips == nullptr || buff == nullptr)
            return;
        m_Tooltips->Show(buff->Description(), icon != nullptr ? icon->Owner()->GetTransform() : nullptr, false, false);
    }

    void CombatScreen::OnAbilityInfoClick(Scripts::Runtime::Screens::AbilityPrefab* ability)
    {
        if (m_Tooltips == nullptr || ability == nullptr)
            return;
        m_Tooltips->Show(ability->Ability().Description, ability->Owner()->GetTransform(), true, false);
    }

    void CombatScreen::UnitSlotClicked(UnitTurnOrderSlot* slot)
    {
        // This hides the details panel, so it has to come before the panel is filled and shown;
        // placed after Show, it would close what the click has just opened.
        UIInteraction();
        auto* details = UnitDetailsPanel.Get();
        if (details == nullptr || slot == nullptr)
            return;
        details->SetUnit(slot->Unit);
        // Turns the slot's world position into this screen's local space and then moves up by 100:
        // a slot at (50, -300) puts the panel at (50, -200).
        Engine::Vector3 local =
            Owner()->GetTransform()->InverseTransformPoint(slot->Owner()->GetTransform()->Position());
        local.y += 100;
        details->Owner()->GetTransform()->SetLocalPosition(local);
        details->Show();
    }

    void CombatScreen::OnGridClicked()
    {
        HideInfoDetails();
    }

    // For side 0 the choice is also kept in the statistics and the player's settings, where
    // SetUpCombat reads it for the next battle; OnPlayer2AI swaps the brain of side 1 and records
    // nothing.
    void CombatScreen::OnPlayer1AI(bool isAi)
    {
        ReplaceBrain(isAi, 0);
        m_BattleStats.AutoFight = isAi;
        if (m_PlayerSettings != nullptr)
            m_PlayerSettings->Settings().GameSettings.AutoFight = isAi;
    }

    void CombatScreen::OnPlayer2AI(bool isAi)
    {
        ReplaceBrain(isAi, 1);
    }

    // Asks the factory for a computer or a human brain and publishes it for the side, counted from
    // 0. Without a factory the message still goes out, with an empty brain.
    void CombatScreen::ReplaceBrain(bool isAi, int playerNumber)
    {
        std::shared_ptr<Core::IPlayerBrain> brain;
        if (m_PlayerSetupFactory != nullptr)
            brain =
                isAi ? m_PlayerSetupFactory->GetDefaultAutoFightBrain() : m_PlayerSetupFactory->GetDefaultHumanBrain();
        Messages::Publish(Channel::SWAP_BRAIN, brain, playerNumber);
        UIInteraction();
    }

    void CombatScreen::ToggleSpeed()
    {
        // Cycles 1, 2, 3 and back to 1: from 3 the sum is 4, which the test below turns into 1.
        // The addition is done in int, hence the cast.
        m_Speed = static_cast<uint8_t>(m_Speed + 1);
        if (m_Speed >= 4)
            m_Speed = 1;
        ApplySpeed();
    }

    // Keeps the engine clock, the saved setting, the statistics and the settings panel on one
    // speed; a change to m_Speed that skips this leaves them apart.
    void CombatScreen::ApplySpeed()
    {
        Engine::Time::SetTimeScale(GetSpeedScale(m_Speed));
        if (m_PlayerSettings != nullptr)
            m_PlayerSettings->SetGameSpeed(m_Speed);
        m_BattleStats.Speed = m_Speed;
        if (auto* panel = GameSettings.Get())
            panel->ChangeSpeed(m_Speed);
    }

    // The steps are not linear: 1, 2 and 3 give scales 1, 2 and 4. Any other value, such as a
    // stored 0, falls to normal time, which matters because SetUpCombat passes the saved speed in
    // unchecked.
    float CombatScreen::GetSpeedScale(uint8_t speed)
    {
        switch (speed)
        {
        case 3:
            return 4.0f;
        case 2:
            return 2.0f;
        default:
            return 1.0f;
        }
    }

    void CombatScreen::OnUpdate(float time, bool isTopScreen)
    {
        (void)time;
        if (!isTopScreen || !m_CombatRunning)
            return;
        IZelvanPlayer* player = FirstPlayer();
        Core::IPlayerHero* hero = HeroOf(player);
        auto* button = SpellBookButton.Get();
        // Mana can change without a cast, and OnSpellCast reports only casts, so the hero's value
        // is compared with the button's on each update. The button is refreshed only when the two
        // differ.
        if (hero != nullptr && button != nullptr && hero->CurrentMana() != button->CurrentMana())
            RefreshSpellBookButton(player);
    }

    // Returning true lets the screen go. During a running fight it answers false and asks the
    // player instead; a confirmed answer lowers m_CombatRunning, so a later request gets true.
    bool CombatScreen::OnCanHideScreen(bool isTopScreen)
    {
        (void)isTopScreen;
        UIInteraction();
        BattleContextType* context = BattleContext();
        if (!m_CombatRunning || (context != nullptr && context->GameFinished()))
            return true;
        auto* holder = GetScreenHolder();
        // With nobody to show the question, the running battle stays on screen.
        if (holder == nullptr)
            return false;
        Scripts::Runtime::Screens::GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
        data.Caption = Scripts::UI::Terms::Get("GenericPopup/GenericPopup_Caption_LeaveBattle");
        data.Description = Scripts::UI::Terms::Get("GenericPopup/GenericPopup_Description_LeaveBattle");
        // The popup may outlive this screen, so its action holds a reference that is checked when
        // the player confirms, not a bare this.
        Engine::ObjectRef<CombatScreen> self(this);
        data.ConfirmAction = [self]
        {
            if (CombatScreen* screen = self.Get())
                screen->ConfirmLeave();
        };
        holder->Show(Scripts::Runtime::Screens::GenericZelvanPopup::ID, std::move(data));
        return false;
    }

    void CombatScreen::ConfirmLeave()
    {
        // The battle can end by itself while the question is open; it has then been handed back
        // already, and a late confirmation does nothing.
        if (!m_CombatRunning)
            return;
        Engine::Time::SetTimeScale(1.0f);
        // Not running first: a game-over report from the cancel is then not a second end.
        m_CombatRunning = false;
        // Raised before the cancel, so listeners get the context as the player left it.
        if (BattleContextType* left = BattleContext())
            CombatScreenBattles::Ended().Invoke(*left, true);
        m_CombatController->CancelCombat();
        ListenToFirstPlayer(false);
        if (auto* strip = UnitOrderPanel.Get())
            strip->Clear();
        HideInfoDetails();
        EndCombatOnScreen(BattleContext());
    }

    Engine::Task<CombatScreen::BattleStatistics> CombatScreen::WaitToFinish()
    {
        // A battle that is already over is answered at once, without the extra frame the waiting
        // path below takes.
        if (m_Finished)
            return Engine::Task<BattleStatistics>::FromResult(m_BattleStats);
        // The source is created by the first waiter and shared by later ones, so a single end in
        // EndCombatOnScreen or OnDestroy releases them all.
        if (!*m_BattleEnd)
            m_BattleEnd->emplace();
        return OnTheFrameAfter((*m_BattleEnd)->GetTask());
    }

    void CombatScreen::SetUiVisible(bool visible)
    {
        for (auto& element : UIelemnts)
            if (Engine::SceneObject* object = element.Get())
                object->SetActive(visible);
    }

    // Gives the entity's place in the parent's local space with z at 0. Two layout rects are
    // converted directly, and a world object over a layout parent goes through the main camera.
    // Anything else, including a screen point that cannot be converted, uses the plain inverse
    // transform. A null entity or parent gives zero, so an effect for it lands at the parent's
    // origin.
    Engine::Vector3 CombatScreen::GetEntityPosition(const Engine::Component* entity, Engine::Transform* parent)
    {
        if (entity == nullptr || parent == nullptr)
            return Engine::Vector3::Zero();
        Engine::Transform* transform = entity->Owner()->GetTransform();
        auto* from = dynamic_cast<const Engine::UI::LayoutRect*>(transform);
        auto* to = dynamic_cast<const Engine::UI::LayoutRect*>(parent);
        if (from != nullptr && to != nullptr)
        {
            const Engine::Vector2 at =
                Korvel::Framework::Core::Extensions::MonoExtensions::SwitchToRectTransform(from, to);
            return {at.x, at.y, 0.0f};
        }
        // A unit drawn in the world under the main camera, shown over by a screen canvas: where
        // the camera shows it.
        const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        if (from == nullptr && to != nullptr && camera != nullptr)
        {
            const Engine::Vector3 seen = camera->WorldToScreenPoint(transform->Position());
            Engine::Vector2 local;
            if (to->ScreenPointToLocalPointInRectangle({seen.x, seen.y}, local))
                return {local.x, local.y, 0.0f};
        }
        Engine::Vector3 local = parent->InverseTransformPoint(transform->Position());
        local.z = 0;
        return local;
    }

    void CombatScreen::OnCleanUp()
    {
        if (auto* strip = UnitOrderPanel.Get())
            strip->Clear();
    }

    // Shows a short text that rises and fades at a spot in this screen's local space. A spot that
    // had a text less than SameSpotInterval ago is skipped, so a burst of events does not pile
    // labels on each other.
    void CombatScreen::ShowGridText(Engine::Vector2 position, const std::string& text, Engine::Color color)
    {
        const std::pair<int64_t, int64_t> key{SpotKey(position.x), SpotKey(position.y)};
        // Scaled time follows the battle speed: at scale 4 the interval passes in a quarter of the
        // real time, in step with the faster fight.
        const float now = Engine::Time::ScaledTime();
        auto found = m_LastShownTimestamps->find(key);
        // A skipped text returns before the timestamp is written, so a steady stream at one spot
        // still shows a text each time the interval has passed, instead of holding itself back for
        // good.
        if (found != m_LastShownTimestamps->end() && now - found->second < SameSpotInterval)
            return;
        (*m_LastShownTimestamps)[key] = now;

        auto* pool = GridInfoText.Get();
        if (pool == nullptr || pool->EffectsPrefabs.empty() || pool->EffectsPrefabs.front().Get() == nullptr)
            return;
        Scripts::Runtime::Effects::TextEffect* label =
            pool->GetEffect(pool->EffectsPrefabs.front().Get(), Owner()->GetTransform());
        if (label == nullptr)
            return;
        label->setText(text);
        label->setColor(color);
        Engine::Transform* transform = label->Owner()->GetTransform();
        transform->SetLocalPosition({position.x, position.y, 0.0f});

        // The animation ends after this call has returned, and by then the label or its pool may
        // be gone, so the completion callback gets references it can test.
        Engine::ObjectRef<Scripts::Runtime::Effects::TextEffect> labelRef(label);
        Engine::ObjectRef<Scripts::Runtime::Effects::TextInfoPrefabPool> poolRef(pool);
        Engine::UI::Text* textComponent = label->Text();
        // A label from the pool may come straight from an earlier fade, so its alpha is put back
        // to 1 before the new fade starts.
        if (textComponent != nullptr)
            textComponent->SetColor(color.WithAlpha(1.0f));
        // The show animation is appended, and the rise and the fade are joined to it, so they play
        // together and not one after another. Without a text component only the fade is left out.
        Engine::Sequence sequence = Engine::Sequence::Create();
        sequence.Append(
            Korvel::Framework::Components::Extensions::TweenExtensions::DOAnimateShow(transform, GridTextShowDuration)
                .Ease(GridTextShowEase));
        sequence.Join(
            Engine::Tweening::LocalMoveTo(transform, {position.x, position.y + GridTextRise, 0.0f}, GridTextDuration)
                .Ease(GridTextMainEase));
        if (textComponent != nullptr)
            sequence.Join(
                Engine::Tweening::FadeTo(textComponent, GridTextFadeAmmount, GridTextDuration).Ease(GridTextHideEase));
        // The label goes back to the pool only once the whole sequence is complete; released
        // earlier, it could be reused while these tweens still move and fade it.
        sequence.Target(label).OnComplete(
            [labelRef, poolRef]
            {
                if (auto* at = labelRef.Get())
                    if (auto* owner = poolRef.Get())
                        owner->Release(at);
            });
    }
} // namespace Scripts::UI::CombatScreen
