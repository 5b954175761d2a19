#include "game/EventModes/Visuals/MapPanels.h"

#include "engine/text/Culture.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/EventModes/MapGameMode.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/EventModes/RefreshingMapGameMode.h"
#include "game/Players/BattleEnvironmentModifications.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    namespace
    {
        namespace Modifications = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications;

        void ListModifiers(const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* environment,
                           UI::CombatModificators::CombatModifiersPanel* modifiers,
                           UI::CombatModificators::CombatModifiersPanel* faction)
        {
            if (environment == nullptr)
                return;
            if (modifiers != nullptr)
                modifiers->Create(Modifications::GetModificators(*environment));
            if (faction != nullptr)
                faction->Create(Modifications::GetHeroFactionModificators(*environment));
        }

        void ShowMap(const Engine::ObjectRef<Map::MapInstanceDetail>& tile, const Map::MapState& state)
        {
            if (Map::MapInstanceDetail* detail = tile.Get())
            {
                detail->SetMapInstance(state);
                detail->RefreshProgress();
            }
        }
    } // namespace

    void MapGameModeVisualPrefab::Initialize(Boothstrap::IZelvanGameContext& context, MapGameMode& mode)
    {
        ZelvanEventVisualPrefab::Initialize(context);
        SetupEventShop(mode.Setting());
        ListModifiers(mode.Environment(), Modificators.Get(), HeroFactionModificators.Get());
    }

    void MapGameModeVisualPrefab::Setup(MapGameMode& mode, ITimedEvent& timedEvent)
    {
        const bool finished = timedEvent.Finished();
        if (finished)
            if (Engine::UI::Button* mainTab = MainTabButton.Get())
                mainTab->onClick.Invoke();
        const Map::MapState state = mode.MapInstance();
        FinishedToggle.Toggle(finished);
        Refresh();
        ShowMap(MapTile, state);
        ShowMap(FinishedMapTile, state);
    }

    void IntervalMapGameModeVisualPrefab::Initialize(Boothstrap::IZelvanGameContext& context,
                                                     RefreshingMapGameMode& mode)
    {
        m_Mode = &mode;
        ShowMap(MapTile, mode.MapInstance());
        ZelvanEventVisualPrefab::Initialize(context);
        SetupEventShop(mode.Setting());
        ListModifiers(mode.Environment(), Modificators.Get(), HeroFactionModificators.Get());
    }

    void IntervalMapGameModeVisualPrefab::Setup(RefreshingMapGameMode& mode, ITimedEvent& timedEvent)
    {
        m_Mode = &mode;
        Refresh();
        FinishedToggle.Toggle(timedEvent.Finished());
        ShowProgress();
    }

    void IntervalMapGameModeVisualPrefab::ShowProgress()
    {
        if (Engine::UI::Text* progress = m_Progress.Get(); progress != nullptr && m_Mode != nullptr)
            progress->SetText(
                Engine::Text::Culture::Current().Format(static_cast<double>(m_Mode->MapInstance().Progress()), "P"));
    }

    void IntervalMapGameModeVisualPrefab::Update()
    {
        if (Engine::UI::Text* remaining = m_IntervalRemaining.Get(); remaining != nullptr && m_Mode != nullptr)
            remaining->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                m_Mode->IntervalRemaining, true, false));
    }

    void IntervalMapGameModeVisualPrefab::AdvanceInterval()
    {
        if (m_Mode == nullptr)
            return;
        m_Mode->CompleteInterval();
        ShowMap(MapTile, m_Mode->MapInstance());
    }

    const Engine::AssetRef& MapGamePrefabVisual::VisualPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventMapVisualPrefab : none;
    }

    const Engine::AssetRef& MapGamePrefabVisual::EventGraphicPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventGraphicPrefab : none;
    }

    const Engine::AssetRef& IntervalMapGamePrefabVisual::VisualPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->VisualPrefab : none;
    }

    const Engine::AssetRef& IntervalMapGamePrefabVisual::EventGraphicPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventGraphicPrefab : none;
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
