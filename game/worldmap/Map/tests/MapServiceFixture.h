/*
 * Supplies the scenes, settings and fake services that let a map be loaded without real game
 * content. BuildMapScene fills a scene with a tile grid, FakeObject interactables and a hero,
 * Definition produces the JSON of one map, and SettingsLoad wraps a list of these into a settings
 * folder that can be searched by id. The scene name given to Definition also forms the settings
 * key, so a test has to register a scene builder and a settings asset under matching names.
 * TempFolder and FakeMerchant keep what a test wants to inspect afterwards: files on disk and the
 * ids whose data was cleared.
 */
#pragma once

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/GuidExtensions.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/IDataPathProvider.h"
#include "game/Map/IMerchantService.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/MapService.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace MapServiceTesting
{
    using namespace Scripts::Runtime::Map;
    namespace Interaction = Scripts::Runtime::Interaction;
    using Json = Engine::Reflect::Json::Any;

    // A map object with an id, counted toward progress or not.
    class FakeObject final : public Engine::Behaviour<FakeObject>,
                             public Interaction::IMapInteractable,
                             public Interaction::IInteractableProgressTarget
    {
    public:
        // The name and both positions are read from the owning scene object on every call, which
        // is why SetInteractionPoint has nothing to store.
        const std::string& Name() const override { return Owner()->Name(); }
        Engine::Vector3 InteractionPoint() const override { return Owner()->GetTransform()->Position(); }
        Engine::Vector3 WorldPosition() const override { return Owner()->GetTransform()->Position(); }
        float InteractionRadius() const override { return 1; }
        void Interact() override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::InteractionResultsCollection>> InteractAsync()
            override
        {
            return {};
        }
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3) override {}
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return *m_OnDestroyed; }
        bool CountsAsMapProgress() const override { return Counts; }
        bool UseAsActiveId() const override { return UseActive; }
        void Initialize() override {}
        // The interface asks a const method for a mutable component, so constness has to be cast
        // away here.
        Engine::Component* MonoObject() const override { return const_cast<FakeObject*>(this); }
        int32_t ProcessPriority() const override { return 0; }
        bool IsPartOfTotalProgress() const override { return Counts; }
        void LoadProgress(Interaction::IInteractableProgressData& progress, Interaction::IInteractable&) override
        {
            Restored = progress.Active() ? 1 : 0;
        }

        int32_t m_Id = 0;
        // Answers both CountsAsMapProgress and IsPartOfTotalProgress, so the two cannot disagree
        // for one object.
        bool Counts = true;
        bool UseActive = true;
        // Stays -1 until LoadProgress runs, then becomes 1 for active progress and 0 for inactive.
        // The third value lets a test tell "restored as inactive" from "not restored at all".
        int Restored = -1;

    private:
        Engine::Transient<Engine::Event<IMapInteractable*>> m_OnDestroyed;
    };

    // Tests fill this by position, so the field order matters: {13, false, true} is object 13, not
    // counted toward progress but usable as an active id.
    struct PlacedObject
    {
        int32_t Id;
        bool Counts;
        bool UseActive;
    };

    // A scene with a root, its objects and a hero standing at `hero`.
    inline void BuildMapScene(Engine::Scene& scene, const std::vector<PlacedObject>& objects, Engine::Vector3 hero,
                              bool withRoot = true)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("Map", scene);
        Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", root);
        grid->AddComponent<Engine::World2D::Grid>();
        // The ground covers the 16 cells from (0, 0) to (3, 3), which all share one tile instance.
        auto* ground = Engine::SceneObject::Create("Ground", grid)->AddComponent<Engine::World2D::Tilemap>();
        auto tile = std::make_shared<Engine::World2D::Tile>();
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                ground->SetTile({x, y, 0}, tile);
        Engine::SceneObject* container = Engine::SceneObject::Create("Objects", root);
        for (const PlacedObject& placed : objects)
        {
            auto* object = Engine::SceneObject::Create("Object" + std::to_string(placed.Id), container)
                               ->AddComponent<FakeObject>();
            object->m_Id = placed.Id;
            object->Counts = placed.Counts;
            object->UseActive = placed.UseActive;
        }
        // Placed on the direct parent of the FakeObjects; the root component receives this pointer
        // below.
        auto* interactables = container->AddComponent<Interactables::MapInteractables>();
        Engine::SceneObject* player = Engine::SceneObject::Create("Hero", root);
        player->GetTransform()->SetPosition(hero);
        // Stops after the grid, objects and hero exist, so such a scene differs from a good one in
        // nothing but the missing ZelvanWorldMap on its root.
        if (!withRoot)
            return;
        auto* map = root->AddComponent<ZelvanWorldMap>();
        map->m_Interactables = interactables;
        map->Player = player;
    }

    using FakeDataManager = Scripts::Testing::FakeMapDataManager;

    // Owns a directory for as long as it lives: the constructor creates it and the destructor
    // deletes it with everything written inside. The random number in the name keeps test
    // processes running side by side out of each other's files.
    class TempFolder final : public IDataPathProvider
    {
    public:
        ENGINE_DECLARE_BASES(TempFolder, IDataPathProvider);
        TempFolder()
        {
            std::random_device random;
            Path = std::filesystem::temp_directory_path() / ("zelvan_maps_" + std::to_string(random()));
            std::filesystem::create_directories(Path);
        }
        ~TempFolder() override { std::filesystem::remove_all(Path); }
        std::string PersistentDataPath() const override { return Path.string(); }
        std::filesystem::path Path;
    };

    // Records the ids passed to ClearData in call order. The queries answer false and the other
    // calls do nothing, so ClearData is the one call that leaves a trace.
    class FakeMerchant final : public IMerchantService
    {
    public:
        ENGINE_DECLARE_BASES(FakeMerchant, IMerchantService);
        void ClearData(int32_t mapId) override { Cleared.push_back(mapId); }
        bool IsMerchantVisited(int32_t) override { return false; }
        void MakeMerchantVisited(int32_t, Engine::TimeSpan) override {}
        bool IsMerchantExpired(int32_t) override { return false; }
        bool IsRewardClaimed(int32_t, int32_t) override { return false; }
        void SetRewardClaimed(int32_t, int32_t, bool) override {}
        bool AreAllRewardsClaimed(int32_t) override { return false; }
        void RegisterButton(int32_t, IMerchantButton&) override {}
        void UnregisterButton(int32_t, IMerchantButton&) override {}
        std::vector<int32_t> Cleared;
    };

    // Definition(1, "maps/A", 5) yields "maps/A" as both scene name and addressable reference, and
    // "maps/A/settings" as settings reference. "ID" is a fresh guid on each call, while "Id" is
    // the map number that tests look up.
    inline Json Definition(int32_t id, const std::string& scene, int32_t rank, bool hidden = false)
    {
        return Json{{"$type", "MapDefinition"},
                    {"ID", Korvel::Framework::Settings::GuidExtensions::ToShortGuid(
                               Korvel::Framework::Settings::Guid::NewGuid())},
                    {"Id", id},
                    {"SceneName", scene},
                    {"MapRank", rank},
                    {"Hidden", hidden},
                    {"SceneAddressableReference", scene},
                    {"SettingsReference", scene + "/settings"}};
    }

    // Loads a settings registry whose maps folder holds the definitions, in order.
    class SettingsLoad : public Scripts::Testing::SettingsRegistryLoad
    {
    public:
        // FolderOf has to be static because it runs while the base class is still waiting for its
        // constructor arguments.
        explicit SettingsLoad(const std::vector<Json>& maps) : SettingsRegistryLoad("Maps", FolderOf(maps)) {}

        // Reads the static SettingsManager rather than a member, and gives null if the maps
        // settings there are of another type.
        Scripts::Runtime::Settings::MapsSettingsFolder* Folder() const
        {
            return dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
                Scripts::Runtime::Settings::SettingsManager::MapsSettings());
        }
        MapDefinition* Map(int32_t id) const
        {
            // Starts as null so that the result is defined even when TryGetMap finds nothing to
            // write.
            MapDefinition* map = nullptr;
            Folder()->TryGetMap(id, map);
            return map;
        }

    private:
        static Json FolderOf(const std::vector<Json>& maps)
        {
            Json collection{{"$type", "MapSettingsCollection"}, {"ID", NewId()}};
            collection["$children"] = Json::object();
            // Numbering from 100 gives the keys equal width for up to 900 maps, so their text
            // order matches the list order. Counting from 0 would sort "Map10" ahead of "Map2".
            for (size_t i = 0; i < maps.size(); ++i)
                collection["$children"]["Map" + std::to_string(100 + i)] = maps[i];
            Json folder{{"$type", "MapsSettingsFolder"}, {"ID", NewId()}};
            folder["$children"] = Json::object();
            folder["$children"]["Maps"] = collection;
            return folder;
        }
    };
} // namespace MapServiceTesting
