#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
    class IPerksService;
} // namespace Scripts::Runtime::Adventure

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Settings
{
    class Perk;
}

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::AdventureScreens
{
    class AdventureMapDetails;
    class AdventurePerkVisual;

    // The run's perks, one card each, grouped by faction, rarest first, damage perks ahead.
    class InfoPerksPanel final : public Engine::Behaviour<InfoPerksPanel>
    {
    public:
        using PerkList = std::vector<std::shared_ptr<Settings::Perk>>;

        Engine::ObjectRef<AdventurePerkVisual> m_PerkVisualPrefab;
        Engine::ObjectRef<Engine::SceneObject> m_Container;

        // Adds the cards; earlier ones stay.
        void Setup(const PerkList& perks);
        // The cards go at the end of the frame.
        void CleanUp();
        const std::vector<Engine::ObjectRef<AdventurePerkVisual>>& Visuals() const { return *m_PerkVisuals; }

        // By faction id, then rarity value falling, then damage perks first; ties keep their order.
        static PerkList Sorted(PerkList perks);

    private:
        Engine::Transient<std::vector<Engine::ObjectRef<AdventurePerkVisual>>> m_PerkVisuals;
    };

    // What the current run is about: its perks, its map, the factions the player can field and
    // the highest arena reached.
    class AdventureMapInfoPopup : public Korvel::Framework::Screens::ScreenView<AdventureMapInfoPopup>,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AdventureMapInfoPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/AdventureMapInfoPopup";

        Engine::ObjectRef<InfoPerksPanel> m_InfoPerksPanel;
        Engine::ObjectRef<AdventureMapDetails> m_AdventureMapDetails;
        Engine::ObjectRef<Engine::SceneObject> m_PlayableFractionsContainer;
        Engine::ObjectRef<Engine::UI::Image> m_PlayableFractionPrefab;
        Engine::ObjectRef<Engine::UI::Text> m_ArenaNumberText;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void ShowPlayableFractions();
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& FractionImages() const
        {
            return *m_PlayableFractionImages;
        }
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnCleanUp() override;

    private:
        static Engine::Task<> Build(Engine::ObjectRef<AdventureMapInfoPopup> self);

        Adventure::IPerksService* m_PerksService = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        Cards::Units::IZelvanUnitCardService* m_ZelvanUnitCardService = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::SceneObject>>> m_PlayableFractionImages;
    };

    // The map screen's info button on the adventure map: opens the info popup.
    class AdventureMapInfoButton final
        : public Engine::Behaviour<AdventureMapInfoButton, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        void OnClicked();
    };

    // The run's countdown; shown only while the run's timer runs with time left.
    class AdventureTimerWidget final
        : public Engine::Behaviour<AdventureTimerWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_RemainingTimeText;
        // A clock ("1d 05:07:09") instead of unit parts ("1d 5h 7m 9s").
        bool m_FormatWithColons = false;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void UpdateTimerActive(bool active);
        void UpdateTime(Engine::TimeSpan remaining);

        static std::string Format(Engine::TimeSpan remaining, bool withColons);

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void OnUpdated(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void OnExpired(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void OnCanceled(Timers::ITimer& timer);
        void Listen(bool on);

        Engine::Transient<Adventure::IAdventureService*> m_AdventureService;
        Engine::Transient<std::shared_ptr<Timers::ITimer>> m_Timer;
    };
} // namespace Scripts::Runtime::AdventureScreens
