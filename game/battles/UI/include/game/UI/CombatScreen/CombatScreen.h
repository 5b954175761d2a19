/*
 * Joins one battle to its panels, buttons and statistics. Initialize takes the game context, whose
 * services are kept as raw pointers owned elsewhere, so it has to come before a battle is set up.
 * A set-up then enters through OnSetupBeforeShow and is held as a shared object, combat handlers
 * update the panels, and control handlers send the player's choices the other way. The result
 * leaves by two routes: OnGameFinished tells all listeners, while WaitToFinish serves a caller
 * that awaits it, using m_Finished and m_BattleEnd to cover waits begun before or after the end.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Ease.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/UnitEventArgs.h"
#include "game/Effects/TextEffect.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/UI/CombatScreen/BattleInfoPanel.h"
#include "game/UI/CombatScreen/CombatDebugPanel.h"
#include "game/UI/CombatScreen/DisloveEffect.h"
#include "game/UI/CombatScreen/GameSettingsPanel.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"
#include "game/UI/CombatScreen/SpellView.h"
#include "game/UI/CombatScreen/UnitInfoPanel.h"
#include "game/UI/CombatScreen/UnitTargettingPanel.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/UI/HeroAvatarHeader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Forward declarations suffice because this header names these types only through pointers and
    // references; a source file that calls their members needs the full definitions.
    class BattleContext;
    class ICombatController;
    class ICombatEvents;
    class IPlayerBrain;
    class IUnit;
    class IUnitBuff;
    class IZelvanPlayer;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Korvel::Framework::Visuals::DynamicMaterial
{
    // The namespace and the class share a name, so the type is spelled
    // DynamicMaterial::DynamicMaterial; one step less names only the namespace.
    class DynamicMaterial;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Effects
{
    class TextInfoPrefabPool;
    class UnitEffectPrefab;
} // namespace Scripts::Runtime::Effects
namespace Scripts::Runtime::Player
{
    class IPlayerSettingsService;
}
namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerSetupFactory;
}
namespace Scripts::Runtime::Screens
{
    class ITooltipService;
    class AbilityPrefab;
} // namespace Scripts::Runtime::Screens

namespace Scripts::UI
{
    class BuffIcon;
    class HeroAvatarHeader;
    class ICameraEffectService;
} // namespace Scripts::UI

namespace Scripts::UI::CombatScreen
{
    class BattleInfoPanel;
    class HeroSpellBookPanel;
    class SpellBookButton;
    class SpellSlot;
    class UnitInfoPanel;
    class UnitTargettingPanel;
    class UnitTurnOrderPanel;
    class UnitTurnOrderSlot;

    // The heads-up display of a battle. It starts the battle once faded in, mirrors what the
    // combat core reports and turns the player's touches into combat-channel messages; it never
    // changes units, mana or turn order itself.
    class CombatScreen
        : public Korvel::Framework::Screens::ScreenView<CombatScreen,
                                                        External_Assets::HexCombat::Scripts::Core::CombatSetup>,
          public Korvel::Framework::Core::IInitializable<Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        using CombatSetup = External_Assets::HexCombat::Scripts::Core::CombatSetup;
        using BattleContextType = External_Assets::HexCombat::Scripts::Core::BattleContext;
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;
        using IZelvanPlayer = External_Assets::HexCombat::Scripts::Core::IZelvanPlayer;
        using BattleStatistics = Scripts::Runtime::Analytics::BattleStatistics;

        static constexpr const char* TemplateAddress = "ui/screens/CombatScreen";
        static constexpr const char* KillTextColor = "#FF4600FF";
        static constexpr float SameSpotInterval = 0.3f;

        // Designer fields.
        Engine::ObjectRef<UnitTurnOrderPanel> UnitOrderPanel;
        Engine::ObjectRef<HeroSpellBookPanel> SpellBookBookPanel;
        // The field has the same name as its type, so inside the class the plain name means the
        // field. The type therefore needs its full path, here and in the parameters of
        // SpellBookClick.
        Engine::ObjectRef<::Scripts::UI::CombatScreen::SpellBookButton> SpellBookButton;
        Engine::ObjectRef<GameSettingsPanel> GameSettings;
        Engine::ObjectRef<::Scripts::UI::CombatScreen::BattleInfoPanel> BattleInfoPanel;
        Engine::ObjectRef<UnitInfoPanel> UnitDetailsPanel;
        Engine::ObjectRef<UnitTargettingPanel> TargettingPanel;
        Engine::ObjectRef<DisloveEffect> UnitIconOverlay;
        // One header per side, indexed by player number.
        std::vector<Engine::ObjectRef<Scripts::UI::HeroAvatarHeader>> PlayersPanels;
        Engine::ObjectRef<Scripts::Runtime::Effects::TextInfoPrefabPool> GridInfoText;
        Engine::ObjectRef<Engine::UI::Button> Pass;
        Engine::ObjectRef<Engine::UI::Button> Skip;
        Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> PassIconDM;
        Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> SkipIconDM;
        Engine::ObjectRef<Engine::SceneObject> InfoPopup;
        // The panel calls its own DeInitialize when destroyed, so its clean-up does not depend on
        // this screen being destroyed first.
        Engine::ObjectRef<CombatDebugPanel> DebugPanel;
        Engine::ObjectRef<Scripts::Runtime::Effects::UnitEffectPrefab> DeathEffect;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> UIelemnts;

        float GridTextOffset = 160;
        float GridTextRise = 70;
        float GridTextDuration = 0.75f;
        float GridTextShowDuration = 0.2f;
        float GridTextFadeAmmount = 0;
        // Fast at first, slowing towards the end: halfway through the time, a circular ease-out
        // has covered about 0.87 of the distance, which is about 61 of a 70 rise.
        Engine::Ease GridTextMainEase = Engine::Ease::OutCirc;
        // A back ease-out runs past its target and then settles, so a value driven by it briefly
        // exceeds its final size.
        Engine::Ease GridTextShowEase = Engine::Ease::OutBack;
        // An exponential ease-in hardly moves at first: at half time it has covered about 3% of
        // the change, and nearly all the rest falls in the last part.
        Engine::Ease GridTextHideEase = Engine::Ease::InExpo;
        float InfoPopupDuration = 1.6f;
        // Power scales both length and strength in CameraEffectService. With its default fields, 4
        // gives 0.3 * 4 * 0.6 = 0.72 seconds, with a rotation strength of 5 * 4 = 20 or a position
        // strength of -10 * 4 = -40.
        float CriticalShakePower = 4;
        // By the same sums, 0.7 gives about 0.13 seconds, with a rotation strength of 3.5 or a
        // position strength of -7.
        float MiniShakePower = 0.7f;

        // Raised at battle end and on abandonment, with the screen and the statistics.
        static Engine::Event<CombatScreen*, const BattleStatistics&>& OnGameFinished();
        static void ResetStatics();

        // The context comes by reference and is not owned, so it must stay alive for as long as
        // the screen uses it or the services taken from it.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // This method hides the type of the same name inside the class, which is why the alias
        // BattleContextType exists.
        BattleContextType* BattleContext() const;
        // Null until the service has been set, so a caller that may run before Initialize must
        // check it.
        External_Assets::HexCombat::Scripts::Core::ICombatEvents* CombatEvents() const { return m_CombatEvents; }
        bool Debug() const;
        // Refers to the screen's own record, which can change with the battle and dies with the
        // screen; copy it to keep a result.
        const BattleStatistics& BattleStats() const { return m_BattleStats; }
        // Starts as false, so false alone does not mean that a battle has finished: the answer is
        // the same before the first one starts.
        bool CombatRunning() const { return m_CombatRunning; }
        uint8_t Speed() const { return m_Speed; }

        // Completes with the statistics on the first frame after the battle finished or was
        // abandoned; at once when that already happened. Fails with std::logic_error when the
        // screen is destroyed first.
        Engine::Task<BattleStatistics> WaitToFinish();
        void SetUiVisible(bool visible);
        // Being static, it works from the step passed in and not from this screen's m_Speed, so a
        // caller must pass the step it wants converted.
        static float GetSpeedScale(uint8_t speed);
        // The entity's rectangle position in the parent's rectangle space, z = 0; an entity
        // drawn in the world is placed where the main camera shows it.
        static Engine::Vector3 GetEntityPosition(const Engine::Component* entity, Engine::Transform* parent);

        // Bound to controls.
        void SkipUnit();
        void PassUnit();
        void ToggleSpeed();
        // A toggle reports only its new state, so each side has its own handler; the player number
        // that ReplaceBrain also takes has to come from the handler.
        void OnPlayer1AI(bool isAi);
        void OnPlayer2AI(bool isAi);
        void OnGridClicked();

        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        // The set-up is taken by value so that, in a coroutine, it lives in the frame across every
        // suspension; a reference could outlive the caller's object.
        Engine::Task<> OnSetupBeforeShow(CombatSetup setup) override;
        Engine::Task<> OnFadeIn() override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnCleanUp() override;
        void OnEnable() override;
        void OnDisable() override;
        // A wait still pending in m_BattleEnd must fail by now with the error WaitToFinish
        // promises, or its awaiter would never resume.
        void OnDestroy() override;

    private:
        void SetUpCombat(std::shared_ptr<CombatSetup> setup);

        void OnBattleStarted(BattleContextType* context);
        void OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs args);
        void OnCellClicked(External_Assets::HexCombat::Scripts::Core::Grid::Cell* cell);
        void OnUnitClicked(IUnit* unit);
        void OnInputEnable(External_Assets::HexCombat::Scripts::Core::EnableInputArgs args);
        void OnInputDisabled();
        void NewTurn();
        void TurnEnd();
        void UnitChanged(IUnit* unit);
        void UnitDead(IUnit* unit);
        void UnitAttacked(const External_Assets::HexCombat::Scripts::Core::AttackEventArgs& args);
        void UnitBuffed(const External_Assets::HexCombat::Scripts::Core::UnitCombatEffectEventArgs& args);
        void UnitPassed(const External_Assets::HexCombat::Scripts::Core::UnitPassedParams& args);
        void UnitSummoned(IUnit* unit, bool playsThisTurn);
        void OnSpellCast(IZelvanPlayer* player, const Scripts::Runtime::Spells::DynamicHeroSpell* spell);
        void UnitSlotClicked(UnitTurnOrderSlot* slot);
        void SpellBookClick(Scripts::UI::CombatScreen::SpellBookButton* sender,
                            Scripts::UI::CombatScreen::SpellBookButton* button);
        void OnSpellClick(SpellSlot* slot, SpellPtr spell);
        void OnSpellInfoClick(SpellSlot* slot, SpellPtr spell);
        // The parameters match BuffIcon::OnBuffIconClick, which all icons share for the whole run.
        // A subscription to it must be removed before the screen goes, and clicks can come from
        // icons outside this screen.
        void OnBuffInfoClick(Scripts::UI::BuffIcon* icon, External_Assets::HexCombat::Scripts::Core::IUnitBuff* buff);
        void OnAbilityInfoClick(Scripts::Runtime::Screens::AbilityPrefab* ability);

        void UIInteraction();
        void HideInfoDetails();
        void RefreshSpellBookButton(IZelvanPlayer* player);
        // Pass comes first, skip second; both are plain bools, so the compiler does not notice a
        // swap.
        void SetButtons(bool passInteractable, bool skipInteractable);
        // Static and given both ends, so the same code can serve Pass with PassIconDM and Skip
        // with SkipIconDM.
        static void FollowButton(Engine::UI::Button* button,
                                 Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial* icon);
        void ShowGridText(Engine::Vector2 position, const std::string& text, Engine::Color color);
        void ReplaceBrain(bool isAi, int playerNumber);
        void ApplySpeed();
        void ConfirmLeave();
        void EndCombatOnScreen(BattleContextType* context);
        IZelvanPlayer* FirstPlayer() const;
        void ListenToFirstPlayer(bool listen);

        // This pointer and the service pointers below are borrowed and start as null; the screen
        // must never delete them.
        Scripts::Runtime::Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Scripts::Runtime::Screens::ITooltipService* m_Tooltips = nullptr;
        External_Assets::HexCombat::Scripts::Core::ICombatEvents* m_CombatEvents = nullptr;
        External_Assets::HexCombat::Scripts::Core::ICombatController* m_CombatController = nullptr;
        Scripts::Runtime::Player::IPlayerSettingsService* m_PlayerSettings = nullptr;
        Scripts::Runtime::Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Scripts::UI::ICameraEffectService* m_CameraEffects = nullptr;
        Scripts::Runtime::PlayerSetup::IPlayerSetupFactory* m_PlayerSetupFactory = nullptr;
        Korvel::Framework::Core::ITimeService* m_Time = nullptr;

        BattleStatistics m_BattleStats;
        // Holds only a default value until a fight sets it, so a duration measured from it earlier
        // means nothing.
        Engine::DateTime m_FightStarted{};
        uint8_t m_Speed = 1;
        // Set when the battle ended or was abandoned, cleared at set-up: a late wait ends at once.
        bool m_Finished = false;
        // The end of the battle, while something waits for it.
        Engine::Transient<std::optional<Engine::TaskCompletionSource<BattleStatistics>>> m_BattleEnd;
        bool m_CombatRunning = false;
        bool m_Initialized = false;
        bool m_NewCombatSetup = false;
        // There are two levels here: dereferencing the Transient gives the shared_ptr, which can
        // itself be empty and needs its own check.
        Engine::Transient<std::shared_ptr<CombatSetup>> m_CombatSetup;
        // Remembers whose events are being listened to, because handlers must be removed from the
        // same player they were added to, even if FirstPlayer would by then return another.
        IZelvanPlayer* m_ListenedPlayer = nullptr;
        // Whole-number keys compare exactly, which raw float coordinates would not do reliably.
        // Reading a missing key with operator[] inserts it with time 0, so use find to tell a new
        // spot from an old one.
        Engine::Transient<std::map<std::pair<int64_t, int64_t>, float>> m_LastShownTimestamps;
    };
} // namespace Scripts::UI::CombatScreen
