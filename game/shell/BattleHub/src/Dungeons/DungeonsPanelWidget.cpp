/*
 * Fills a scroller with one tile per dungeon of the panel's class. Initialize makes m_WidgetCount
 * hidden tiles ahead of time, and OnSetupBeforeShow adds more if the class has more dungeons, then
 * deals the dungeons out by index. Tiles are kept in m_DungeonWidgets and reused, so surplus ones
 * are hidden by giving them null.
 */
#include "game/BattleHub/Dungeons/DungeonsPanelWidget.h"

#include "engine/core/Transform.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Dungeons/IDungeonService.h"

#include <cstddef>
#include <optional>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A class for which the service has no list counts as 0 dungeons.
        size_t CountOf(Dungeons::IDungeonService& service, Map::DungeonClass dungeonClass)
        {
            const auto dungeons = service.GetDungeons(dungeonClass);
            return dungeons.has_value() ? dungeons->size() : 0;
        }
    } // namespace

    void DungeonsPanelWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_DungeonService = context.ServiceLocator().Get<Dungeons::IDungeonService>();
        // The prefab serves as a template and must not show up as a tile of its own.
        if (DungeonWidget* prefab = m_DungeonWidget.Get())
            prefab->Owner()->SetActive(false);
        CheckCounts();
        for (int32_t i = 0; i < m_WidgetCount; ++i)
            if (DungeonWidget* tile = MakeTile())
                tile->SetData(nullptr);
    }

    // Logs an error but changes nothing, and the panel carries on. With a widget count of 5 and
    // classes of 5, 5 and 4 dungeons, the last comparison fails and the error is logged once.
    void DungeonsPanelWidget::CheckCounts() const
    {
        Dungeons::IDungeonService* service = *m_DungeonService;
        if (service == nullptr)
            return;
        const size_t bronze = CountOf(*service, Map::DungeonClass::Bronze);
        const size_t silver = CountOf(*service, Map::DungeonClass::Silver);
        const size_t gold = CountOf(*service, Map::DungeonClass::Gold);
        if (bronze != static_cast<size_t>(m_WidgetCount) || bronze != silver || bronze != gold)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<DungeonsPanelWidget>().Error(
                "Sums of the dungeons of every class are not the same! Not {}!!!", m_WidgetCount);
    }

    // Returns null if the prefab, the scroller content or the widget provider is missing. A tile
    // that was made is already in m_DungeonWidgets on return, so callers must not add it again.
    DungeonWidget* DungeonsPanelWidget::MakeTile()
    {
        const DungeonWidget* prefab = m_DungeonWidget.Get();
        Engine::SceneObject* content = m_DungeonsScrollerContent.Get();
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        if (prefab == nullptr || content == nullptr || provider == nullptr)
            return nullptr;
        DungeonWidget* tile = provider->InstantiateWidget(prefab, content->GetTransform(), false, true);
        if (tile != nullptr)
            m_DungeonWidgets->emplace_back(tile);
        return tile;
    }

    Engine::Task<> DungeonsPanelWidget::OnSetupBeforeShow()
    {
        Dungeons::IDungeonService* service = *m_DungeonService;
        const auto dungeons = service != nullptr ? service->GetDungeons(m_DungeonClass)
                                                 : std::optional<std::vector<Dungeons::DungeonData*>>();
        const size_t count = dungeons.has_value() ? dungeons->size() : 0;
        while (m_DungeonWidgets->size() < count)
        {
            DungeonWidget* tile = MakeTile();
            // Without this break the loop would not end, since a failed MakeTile leaves the list
            // at its old size.
            if (tile == nullptr)
                break;
            tile->Owner()->SetActive(false);
        }
        // With 5 tiles and 3 dungeons, tiles 0 to 2 get a dungeon and tiles 3 and 4 get null,
        // which hides them.
        for (size_t i = 0; i < m_DungeonWidgets->size(); ++i)
            if (DungeonWidget* tile = (*m_DungeonWidgets)[i].Get())
                tile->SetData(i < count ? (*dungeons)[i] : nullptr);
        // The task is complete at once: SetData does not wait, so tiles may still be loading their
        // environments when the panel shows.
        return Engine::Task<>::CompletedTask();
    }
} // namespace Scripts::Runtime::Screens
