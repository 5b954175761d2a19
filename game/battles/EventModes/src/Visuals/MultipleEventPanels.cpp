#include "game/EventModes/Visuals/MultipleEventPanels.h"

#include "engine/text/Culture.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/ITimeService.h"
#include "game/CombatModificators/MultiEventModificatorsGroupPanel.h"
#include "game/EventModes/MapGameMode.h"
#include "game/Screens/VeyraEventToggle.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedGameEvent.h"
#include "game/Utils/Filler.h"

#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    namespace
    {
        void Toggle(const Engine::ObjectRef<Screens::VeyraEventToggle>& toggle, bool value)
        {
            if (Screens::VeyraEventToggle* target = toggle.Get())
                target->SetValue(value);
        }
    } // namespace

    void TimedEventView::Click()
    {
        if (m_Setting != nullptr)
            OnClick->Invoke(m_Setting->Id);
    }

    void TimedEventView::SetLocked(bool locked)
    {
        Toggle(LockedToggle, locked);
    }

    void TimedEventView::SetRunning(bool running)
    {
        Toggle(RunningToggle, running);
    }

    void TimedEventView::UpdateUnlockTime(Engine::TimeSpan time)
    {
        if (Engine::UI::Text* timer = Timer.Get())
            timer->SetText(
                Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(time, true, false));
    }

    void MapEventView::SetEvent(ITimedEvent* timedEvent)
    {
        TimedEventView::SetEvent(timedEvent);
        auto* gameEvent = dynamic_cast<IGameEvent*>(timedEvent);
        m_Mode = gameEvent != nullptr ? dynamic_cast<MapGameMode*>(gameEvent->EventGame()) : nullptr;
        if (m_Mode == nullptr)
            return;
        if (Utils::AnchorFiller* fill = ProgressFill.Get())
        {
            fill->fillAmount = gameEvent->GameProgress();
            fill->UpdateFill();
        }
        if (Engine::UI::Text* progress = Progress.Get())
            progress->SetText(
                Engine::Text::Culture::Current().Format(static_cast<double>(m_Mode->MapInstance().Progress()), "P0"));
    }

    void MultipleTimedEventsPrefab::Initialize(Boothstrap::IZelvanGameContext& context, MultipleEventGameMode& mode)
    {
        m_Mode = &mode;
        if (::Scripts::UI::ShopScreen::EventShopPanel* shop = ShopPopup.Get())
            shop->Initialize(context);
        SetupEventShop(ShopPopup.Get(), OfferSources(mode.Setting().SpecialOffers), mode.Setting());
        if (auto* modifiers = ModifcatorsPanel.Get())
            modifiers->Setup(mode).Forget();
        m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        for (const auto& reference : EventGamePrefabs)
            if (TimedEventView* tile = reference.Get())
            {
                if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(tile))
                    initializable->Initialize(context);
                tile->OnClick->Add({this, &MultipleTimedEventsPrefab::EventClicked});
            }
        m_Initialized = true;
    }

    void MultipleTimedEventsPrefab::DeInitialize()
    {
        if (!m_Initialized)
            return;
        m_Initialized = false;
        if (::Scripts::UI::ShopScreen::EventShopPanel* shop = ShopPopup.Get())
            shop->DeInitialize();
        for (const auto& reference : EventGamePrefabs)
            if (TimedEventView* tile = reference.Get())
            {
                tile->OnClick->Remove({this, &MultipleTimedEventsPrefab::EventClicked});
                if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(tile))
                    initializable->DeInitialize();
            }
    }

    void MultipleTimedEventsPrefab::Setup(MultipleEventGameMode& mode, ITimedEvent& timedEvent)
    {
        m_Mode = &mode;
        for (int32_t i = 0; i < mode.Count() && static_cast<size_t>(i) < EventGamePrefabs.size(); ++i)
        {
            TimedEventView* tile = EventGamePrefabs[static_cast<size_t>(i)].Get();
            const TimedEventSetting* setting = mode.Item(i);
            if (tile == nullptr || setting == nullptr)
                continue;
            tile->SetGameDefinition(setting);
            if (mode.IsGameUnlocked(setting->Id))
            {
                tile->SetLocked(false);
                if (mode.IsGameRunning(setting->Id))
                {
                    tile->SetRunning(true);
                    tile->SetEvent(mode.GetGame(setting->Id));
                }
                else
                {
                    tile->SetRunning(false);
                    tile->SetEvent(nullptr);
                }
            }
            else
                tile->SetLocked(true);
        }
        FinishedToggle.Toggle(timedEvent.Finished());
    }

    void MultipleTimedEventsPrefab::EventClicked(int32_t gameId)
    {
        if (m_Mode == nullptr || !m_Mode->IsGameRunning(gameId))
            return;
        m_Mode->SetGameId(gameId);
        TriggerClick();
    }

    void MultipleTimedEventsPrefab::Update()
    {
        if (m_Mode == nullptr || m_TimeService == nullptr)
            return;
        const Engine::DateTime now = m_TimeService->Now();
        for (const auto& reference : EventGamePrefabs)
        {
            TimedEventView* tile = reference.Get();
            const TimedEventSetting* setting = tile != nullptr ? tile->EventSettings() : nullptr;
            if (setting == nullptr || tile->Event() != nullptr || !m_Mode->IsGameUnlocked(setting->Id) ||
                setting->Schedule == nullptr)
                continue;
            tile->UpdateUnlockTime(setting->Schedule->GetClosestScheduleTime(*setting, now) - now);
        }
    }

    const Engine::AssetRef& MultipleTimedEventGameModeVisual::VisualPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventPrefab : none;
    }

    const Engine::AssetRef& MultipleTimedEventGameModeVisual::EventGraphicPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventGraphicPrefab : none;
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
