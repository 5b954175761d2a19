#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "game/EventModes/Visuals/ZelvanEventVisualPrefab.h"
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"
#include "game/TimedEvents/Visuals/BoolUnitToggle.h"
#include "game/TimedEvents/Visuals/TimedEventPrefabVisualBase.h"

#include "game/CombatModificators/MultiEventModificatorsGroupPanel.h"
#include "game/Screens/VeyraEventToggle.h"
#include "game/Utils/Filler.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents::GameModes
{
    class MapGameMode;

    // A sub-event's tile: locked, waiting with the time until its next start, or running. A tap
    // asks to play it.
    class TimedEventView : public Engine::Behaviour<TimedEventView>
    {
    public:
        Engine::Transient<Engine::Event<int32_t>> OnClick;
        Engine::ObjectRef<Engine::UI::Text> Timer;
        Engine::ObjectRef<Screens::VeyraEventToggle> LockedToggle;
        Engine::ObjectRef<Screens::VeyraEventToggle> RunningToggle;

        virtual void Click();
        void SetGameDefinition(const TimedEventSetting* setting) { m_Setting = setting; }
        virtual void SetEvent(ITimedEvent* timedEvent) { m_Event = timedEvent; }
        void SetLocked(bool locked);
        void SetRunning(bool running);
        void UpdateUnlockTime(Engine::TimeSpan time);

        const TimedEventSetting* EventSettings() const { return m_Setting; }
        ITimedEvent* Event() const { return m_Event; }

    protected:
        const TimedEventSetting* m_Setting = nullptr;
        ITimedEvent* m_Event = nullptr;
    };

    // The tile of a map sub-event: the event's progress and how much of its map is explored.
    class MapEventView : public Engine::Behaviour<MapEventView, TimedEventView>
    {
    public:
        Engine::ObjectRef<Utils::AnchorFiller> ProgressFill;
        Engine::ObjectRef<Engine::UI::Text> Progress;

        void SetEvent(ITimedEvent* timedEvent) override;

    private:
        MapGameMode* m_Mode = nullptr;
    };

    // The panel of an event made of sub-events: a tile per sub-event, in their order, and the
    // modifiers of every sub-event grouped by event.
    class MultipleTimedEventsPrefab : public Engine::Behaviour<MultipleTimedEventsPrefab, EventVisualPrefab>
    {
    public:
        // The event shop panel, where there is one.
        Engine::ObjectRef<::Scripts::UI::ShopScreen::EventShopPanel> ShopPopup;
        Engine::ObjectRef<UI::CombatModificators::MultiEventModificatorsGroupPanel> ModifcatorsPanel;
        std::vector<Engine::ObjectRef<TimedEventView>> EventGamePrefabs;
        BoolUnitToggle FinishedToggle;

        void Initialize(Boothstrap::IZelvanGameContext& context, MultipleEventGameMode& mode);
        void DeInitialize();
        void Setup(MultipleEventGameMode& mode, ITimedEvent& timedEvent);
        void EventClicked(int32_t gameId);

    protected:
        void Update() override;
        void OnDestroy() override { DeInitialize(); }

    private:
        MultipleEventGameMode* m_Mode = nullptr;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        bool m_Initialized = false;
    };

    // The multiple event's panel and graphic.
    class MultipleTimedEventGameModeVisual final
        : public TimedEventPrefabVisualBase<MultipleTimedEventsPrefab, MultipleEventGameMode>
    {
    public:
        using TimedEventPrefabVisualBase::TimedEventPrefabVisualBase;

    protected:
        const Engine::AssetRef& VisualPrefab() const override;
        const Engine::AssetRef& EventGraphicPrefab() const override;
        void SetupInstance(ITimedEvent& timedEvent, MultipleTimedEventsPrefab& panel) override
        {
            panel.Setup(Mode(), timedEvent);
        }
    };

    // Makes the multiple event's visual, whose panel lives with the modes' panels.
    class MultipleEventVisualFactory final : public IMultipleEventVisualFactory
    {
    public:
        ENGINE_DECLARE_BASES(MultipleEventVisualFactory, IMultipleEventVisualFactory);

        std::unique_ptr<ITimedEventVisual> CreateVisual(MultipleEventGameMode& mode,
                                                        Boothstrap::IZelvanGameContext& context) override
        {
            return std::make_unique<MultipleTimedEventGameModeVisual>(mode, context);
        }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
