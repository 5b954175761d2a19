/*
 * Copies tiles from source tilemaps onto paired targets in rings that grow outward from points of
 * interest, and remembers finished points in a JSON file. Start pairs the lists, loads the saved
 * names and hooks up the triggers and the map's show and hide events. A trigger leads to
 * StartGrowths, directly or after a delay, which starts a routine for each pair list, and these in
 * turn start a routine for each tilemap pair. A main growth that finishes saves its name, and a
 * later OnShow repeats saved points without the delays.
 */
#include "game/Map/TileMap/TilemapDataTransfer.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldJson.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Player/MapAlterations.h"

#include <algorithm>
#include <cmath>
#include <exception>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::TileMap
{
    namespace
    {
        std::string ActiveSceneName()
        {
            Engine::Runtime* runtime = Engine::Runtime::Current();
            return runtime != nullptr ? runtime->Scenes().ActiveSceneName() : std::string();
        }

        // A null parent gives an empty list, so two unset parents count as equal in Start's size
        // check.
        std::vector<Engine::ObjectRef<Engine::World2D::Tilemap>> ActiveTilemapsUnder(const Engine::SceneObject* parent)
        {
            std::vector<Engine::ObjectRef<Engine::World2D::Tilemap>> tilemaps;
            if (parent != nullptr)
                for (auto* tilemap : parent->GetComponentsInChildren<Engine::World2D::Tilemap>())
                    tilemaps.emplace_back(tilemap);
            return tilemaps;
        }
    } // namespace

    void TilemapDataTransfer::DeleteMapAlterations()
    {
        Map::MapAlterations::DeleteMapAlterations();
    }

    void TilemapDataTransfer::Start()
    {
        if (m_CopyFromChildren)
        {
            // Sources and targets are paired by index, so both parents must yield their tilemaps
            // in matching order. Lists filled in beforehand are replaced.
            m_CopyAllSourceTilemaps = ActiveTilemapsUnder(m_CopySourceParent.Get());
            m_CopyAllTargetTilemaps = ActiveTilemapsUnder(m_CopyTargetParent.Get());
        }
        // Repeats the one source for each target, which also makes the size check below hold for
        // this pair of lists.
        if (m_UseSingleSource)
            m_SourceTilemaps.assign(m_TargetTilemaps.size(), m_SingleSourceTilemap);
        auto log = LoggingConfiguration::GetLogger<TilemapDataTransfer>();
        if (m_SourceTilemaps.size() != m_TargetTilemaps.size())
        {
            log.Error(ConditionalMismatch);
            // Besides leaving Start before anything is loaded or subscribed, the flag turns away
            // later calls to TriggerRadiusProgressive.
            m_Stopped = true;
            return;
        }
        if (m_CopyAllSourceTilemaps.size() != m_CopyAllTargetTilemaps.size())
        {
            log.Error(UnconditionalMismatch);
            m_Stopped = true;
            return;
        }
        // Has to come before the listeners are added and OnShow is called, since both paths read
        // or extend the loaded list of names.
        LoadData();
        if (!m_UseProgressive)
            return;
        // The listeners may outlive this component, so they hold a reference that is tested on
        // each call instead of a bare this.
        Engine::ObjectRef<TilemapDataTransfer> self(this);
        for (size_t point = 0; point < m_PointOfInterests.size(); ++point)
            if (Engine::UI::UiEvent<>* fired = m_PointOfInterests[point].GetTriggerEvent())
                fired->AddListener(
                    [self, point]
                    {
                        if (TilemapDataTransfer* transfer = self.Get())
                            transfer->TriggerRadiusProgressive(point, false);
                    });
        if (Map::ZelvanWorldMap* map = m_WorldMap.Get())
        {
            map->OnShow() += {this, &TilemapDataTransfer::OnShow};
            map->OnHide() += {this, &TilemapDataTransfer::OnHide};
            m_Subscribed = true;
            // A map shown before this component started still gets its redraw.
            if (map->Active())
                OnShow();
        }
    }

    void TilemapDataTransfer::OnDestroy()
    {
        // Start can return before it subscribes, so handlers are removed only if they were added.
        if (!m_Subscribed)
            return;
        if (Map::ZelvanWorldMap* map = m_WorldMap.Get())
        {
            map->OnShow() -= {this, &TilemapDataTransfer::OnShow};
            map->OnHide() -= {this, &TilemapDataTransfer::OnHide};
        }
        m_Subscribed = false;
    }

    void TilemapDataTransfer::OnShow()
    {
        // Cleared before the guard below, so even a show that the guard turns away lets main
        // growths run.
        m_Hidden = false;
        // A show that comes within ShowGuardSeconds of one that got through starts no second set
        // of growths.
        if (m_ProgressiveRunning)
            return;
        m_ProgressiveRunning = true;
        StartRoutine(ClearRunningLater());
        for (size_t point = 0; point < m_PointOfInterests.size(); ++point)
        {
            const ProgressiveTilemapInterest& interest = m_PointOfInterests[point];
            if (interest.GetBehaviour() == nullptr || interest.IsActive())
                continue;
            const auto& names = m_MapData->InterestsList;
            const std::string name = interest.GetBehaviour()->Owner()->Name();
            // A point whose name is already saved is redrawn at once; any other grows with its
            // delays.
            TriggerRadiusProgressive(point, std::find(names.begin(), names.end(), name) != names.end());
        }
    }

    void TilemapDataTransfer::OnHide()
    {
        // Running main growths test this flag when they resume and end early, without recording
        // their name.
        m_Hidden = true;
        SaveData();
    }

    Engine::Routine TilemapDataTransfer::ClearRunningLater()
    {
        co_yield Engine::Routine::WaitSeconds{ShowGuardSeconds};
        m_ProgressiveRunning = false;
    }

    void TilemapDataTransfer::TriggerRadiusProgressive(size_t point, bool instant)
    {
        if (m_Stopped)
            return;
        if (instant)
            StartGrowths(point, true);
        else
            StartRoutine(DelayedGrowth(point));
    }

    Engine::Routine TilemapDataTransfer::DelayedGrowth(size_t point)
    {
        co_yield Engine::Routine::WaitSeconds{GrowthStartSeconds};
        StartGrowths(point, false);
    }

    // Starts two routines for the point itself, one for the conditional lists and one for the
    // unconditional, and two more for each sub point. Sub growths carry Sub = true and an empty
    // name, which exempts them from the hide check, the colour copy and the recording of names.
    void TilemapDataTransfer::StartGrowths(size_t point, bool instant)
    {
        const ProgressiveTilemapInterest& interest = m_PointOfInterests[point];
        const Engine::Component* behaviour = interest.GetBehaviour();
        if (behaviour == nullptr)
            return;
        Growth main{behaviour->Owner()->GetTransform()->Position(),
                    interest.Radius,
                    interest.LayerDelay,
                    interest.GrowthDelay,
                    false,
                    behaviour->Owner()->Name()};
        StartRoutine(TriggerRefreshRadiusProgressive(main, instant, false));
        StartRoutine(TriggerRefreshRadiusProgressive(main, instant, true));
        for (const SubGrowth& sub : interest.SubPoints)
        {
            if (!sub.PointOfInterest)
                continue;
            Growth growth{sub.PointOfInterest->Position(), sub.Radius, sub.LayerDelay, sub.GrowthDelay, true, {}};
            StartRoutine(TriggerRefreshRadiusProgressive(growth, instant, false));
            StartRoutine(TriggerRefreshRadiusProgressive(growth, instant, true));
        }
    }

    // The index counts within whichever list is being copied, so an entry of 0 marks the first
    // conditional pair and the first unconditional pair alike.
    bool TilemapDataTransfer::Deletes(size_t pair) const
    {
        return std::find(m_DeleteTargetIndex.begin(), m_DeleteTargetIndex.end(), static_cast<int32_t>(pair)) !=
               m_DeleteTargetIndex.end();
    }

    // The growth is taken by value because the routine can go on after the locals of StartGrowths
    // are gone.
    Engine::Routine TilemapDataTransfer::TriggerRefreshRadiusProgressive(Growth growth, bool instant, bool isCopyAll)
    {
        const auto& sources = isCopyAll ? m_CopyAllSourceTilemaps : m_SourceTilemaps;
        const auto& targets = isCopyAll ? m_CopyAllTargetTilemaps : m_TargetTilemaps;
        for (size_t pair = 0; pair < targets.size() && pair < sources.size(); ++pair)
        {
            // Each pair runs in its own routine. LayerDelay only spaces out their starts, so a
            // later layer may begin while an earlier one is still growing.
            StartRoutine(TransferTileDataInRadiusProgressive(growth, sources[pair].Get(), targets[pair].Get(),
                                                             !isCopyAll, instant, Deletes(pair)));
            if (!instant)
                co_yield Engine::Routine::WaitSeconds{growth.LayerDelay};
        }
    }

    Engine::Routine TilemapDataTransfer::TransferTileDataInRadiusProgressive(Growth growth,
                                                                             Engine::World2D::Tilemap* source,
                                                                             Engine::World2D::Tilemap* target,
                                                                             bool isConditional, bool instant,
                                                                             bool deleteTargetLoc)
    {
        if (source == nullptr || target == nullptr)
            co_return;
        // Only main growths stop when the map hides. A stopped routine ends before AddInterest, so
        // it does not mark its point as finished.
        const bool watchHiding = !growth.Sub;
        const Engine::Vector3Int centre = target->WorldToCell(growth.Centre);
        // A radius of 3.7 gives rings 0 to 3.
        const int rings = Engine::MathCs::FloorToInt(growth.Radius);
        // The centre cell's z counts towards the distance. At z = 0 it adds nothing; at z = 2
        // rings 0 and 1 stay empty, since no distance is below 2.
        const auto cz2 = static_cast<float>(centre.z) * static_cast<float>(centre.z);
        for (int n = 0; n <= rings; ++n)
        {
            for (int i = -n; i <= n; ++i)
            {
                for (int j = -n; j <= n; ++j)
                {
                    if (watchHiding && m_Hidden)
                        co_return;
                    const float d = std::sqrt(static_cast<float>(i * i + j * j) + cz2);
                    // Ring n takes the cells with n - 1 < d <= n, so no cell is copied in two
                    // rings. With z = 0, offset (1, 1) has d = 1.41 and falls in ring 2, while (3,
                    // 4) has d = 5 and falls in ring 5.
                    if (d > static_cast<float>(n) || (n > 0 && d <= static_cast<float>(n - 1)))
                        continue;
                    const Engine::Vector3Int cell(centre.x + i, centre.y + j, 0);
                    // Must be read before the delete below, or a conditional copy would find the
                    // cell empty and leave it so.
                    const bool targetHadTile = target->HasTile(cell);
                    std::shared_ptr<Engine::World2D::Tile> tile = source->GetTileShared(cell);
                    if (deleteTargetLoc)
                        target->SetTile(cell, nullptr);
                    // The colour is copied even where a conditional pair leaves the target without
                    // a new tile.
                    if (!growth.Sub)
                        target->SetColor(cell, source->GetColor(cell));
                    // Conditional pairs write only where the target had a tile; unconditional
                    // pairs also fill cells that were empty.
                    if (!isConditional || targetHadTile)
                        target->SetTile(cell, std::move(tile));
                    if (!growth.Sub)
                        target->SetColor(cell, source->GetColor(cell));
                }
                if (watchHiding && m_Hidden)
                    co_return;
            }
            if (watchHiding && m_Hidden)
                co_return;
            if (!instant)
                co_yield Engine::Routine::WaitSeconds{growth.GrowthDelay};
        }
        // The first tilemap pair to finish records the point. The others find the name already in
        // the list, so the file is not written again for it.
        if (!growth.Sub)
            AddInterest(growth.Name);
    }

    void TilemapDataTransfer::AddInterest(const std::string& interest)
    {
        auto& names = m_MapData->InterestsList;
        if (std::find(names.begin(), names.end(), interest) != names.end())
            return;
        names.push_back(interest);
        SaveData();
    }

    std::filesystem::path TilemapDataTransfer::GetFilePath() const
    {
        const std::filesystem::path folder = Map::MapAlterations::SavesPath();
        std::filesystem::create_directories(folder);
        // The name comes from the scene that is active at the time of the call, so loading and
        // saving must happen under the same active scene to reach the same file.
        return folder / (Engine::Storage::DataPaths::SafeName(ActiveSceneName()) + "_MapData.json");
    }

    // Falls back to an empty list under the active scene's name, both when there is no file and
    // when its text cannot be read. In the second case the error is logged, and the next save
    // replaces the file.
    void TilemapDataTransfer::LoadData()
    {
        const std::filesystem::path path = GetFilePath();
        try
        {
            if (const auto text = Engine::Storage::AtomicFile::Read(path))
            {
                *m_MapData = Engine::Reflect::FieldJson::FromJson<MapData>(*text);
                return;
            }
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<TilemapDataTransfer>().Error(
                "The tile changes of {} cannot be read ({}); they start anew.", path.string(), error.what());
        }
        *m_MapData = MapData{ActiveSceneName(), {}};
    }

    void TilemapDataTransfer::SaveData() const
    {
        Engine::Storage::AtomicFile::Write(GetFilePath(), Engine::Reflect::FieldJson::ToJson(*m_MapData));
    }
} // namespace Scripts::Runtime::TileMap
