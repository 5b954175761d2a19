#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
    class IGameSessionService;
    class UnitHealingTimer;
    struct HealthTimerUpdateParams;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime
{
    class IAdEventRequest;
}

namespace Scripts::Runtime::Map
{
    class IArmyAutoHeal;
}

namespace Scripts::Runtime::Settings
{
    class AutoHealSettings;
}

namespace Scripts::Screens::PreFightPopup
{
    // The pre-fight popup's healing bar: how long the current hero's army needs to be whole, and
    // the ways to shorten it (heal all for currency or a free refill, for a video, or buy the
    // auto-heal). It also picks which of the popup's two fight buttons shows.
    class ArmyHealingPanel : public Engine::Behaviour<ArmyHealingPanel, Korvel::Framework::Screens::ScreenWidget>,
                             public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ArmyHealingPanel, Scripts::Runtime::Boothstrap::IInitializableContext);

        using Stacks = std::vector<std::shared_ptr<Scripts::Runtime::Units::CardUnitStack>>;

        static constexpr const char* HealPlacement = "heal_army";
        static constexpr const char* OfferPlacement = "pre_fight";
        static constexpr const char* FreeTerm = "Button/Free";
        static constexpr const char* ArmyFullTerm = "Info/Army_Full";

        // Views set on the template (the code only reads them); any may be absent. The two fight
        // buttons are the popup's: the panel only shows and hides them.
        Engine::ObjectRef<Engine::UI::Button> FightButton;
        Engine::ObjectRef<Engine::UI::Button> FightAnywayButton;
        Engine::ObjectRef<Engine::UI::Button> CurrencyHealButton;
        Engine::ObjectRef<Engine::UI::Button> VideoHealButton;
        Engine::ObjectRef<Engine::UI::Button> AutoHealOfferButton;
        Engine::ObjectRef<Engine::SceneObject> HealPanel;
        Engine::ObjectRef<Engine::UI::Text> FullyHealedTimer;
        Engine::ObjectRef<Engine::UI::Text> TimerLabel;
        Engine::ObjectRef<Engine::UI::Image> FulleHealedFill;
        Engine::ObjectRef<Engine::SceneObject> AutoHealActiveObject;
        Engine::ObjectRef<Engine::UI::Text> AutoHealActiveTimer;
        Engine::ObjectRef<Engine::UI::Text> AutoHealProductCost;
        Engine::ObjectRef<Engine::UI::Text> HealAllButtonCost;
        Engine::ObjectRef<Engine::UI::Image> HealAllButtonCurrencyIcon;

        // Raised after the video or the auto-heal healed the army (not after the currency heal).
        Engine::Event<> OnArmyHealed;

        // Fetches the services and attaches the heal buttons' handlers; de-initialization removes
        // them.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // The auto-heal offer's record; without one the registry's is read at initialization.
        void UseAutoHealSettings(Scripts::Runtime::Settings::AutoHealSettings* settings)
        {
            m_AutoHealSettings = settings;
        }

        // Shows the state of the hero's army and of the auto-heal; runs at set-up and on every
        // update of the popup.
        void Refresh();

        // The heal buttons' handlers.
        void ReviveClick();
        void HealAllClick();
        void AutoHealOfferClick();

        // A video or an auto-heal purchase has been asked for and not answered yet; presses of
        // either are ignored meanwhile.
        bool IsHealPending() const { return *m_HealPending; }
        // The healing timer of the hero's stack that is whole last, chosen at set-up; none when
        // nothing heals.
        const std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>& LatestHealedUnit() const
        {
            return *m_LatestHealedUnit;
        }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnDestroy() override;

    private:
        Stacks HeroArmy() const;
        void HealAll();
        Engine::Task<> GoToShopAsync(Korvel::Framework::Currencies::CurrencyChange cost);
        Engine::Task<> BuyAutoHealAsync();
        void Listen(const std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>& timer);
        void StopListening();
        void TimerUpdated(Scripts::Runtime::Player::UnitHealingTimer& timer,
                          const Scripts::Runtime::Player::HealthTimerUpdateParams& update);
        void TimerExpired(Scripts::Runtime::Timers::ITimer& timer, Engine::TimeSpan late);
        void ShowAutoHealOffer();
        void ShowAutoHealActive();
        void AttachButtons();
        void DetachButtons();

        Scripts::Runtime::Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Scripts::Runtime::Player::IGameSessionService* m_GameSession = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_Wallet = nullptr;
        Scripts::Runtime::IAdEventRequest* m_Ads = nullptr;
        Scripts::Runtime::Map::IArmyAutoHeal* m_AutoHeal = nullptr;
        Scripts::Runtime::Settings::AutoHealSettings* m_AutoHealSettings = nullptr;

        Engine::Transient<std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>> m_LatestHealedUnit;
        // The timer whose events the panel listens to, kept until it stops listening.
        Engine::Transient<std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>> m_Listened;
        Engine::Transient<std::string> m_FreeLocalization;
        Engine::Transient<bool> m_HealPending;
        // The followed timer ran out (also early, after a heal): the army is whole.
        Engine::Transient<bool> m_ArmyWhole;
        Engine::Transient<bool> m_Attached;
        // Cancelled when the panel is de-initialised or goes (and replaced at each initialisation),
        // so late answers of the video or the store find it gone.
        Engine::Transient<Engine::CancellationTokenSource> m_Initialised;
    };
} // namespace Scripts::Screens::PreFightPopup
