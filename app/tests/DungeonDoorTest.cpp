#include "AppTestSupport.h"

#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Map/PlayerWorldMapMovement.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/PreFightPopup/PreFightPopup.h"

#include <cmath>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Dungeons::IDungeonService;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The tutorial map's portal, the crypt's door on map 2 (their scene objects' ids) and the
    // crypt's own id.
    constexpr int32_t PortalId = 100070;
    constexpr int32_t CryptDoorId = 250;
    constexpr int32_t Crypt = 1;
    // The crypt's map and its guardian's object.
    constexpr int32_t CryptMap = 301;
    constexpr int32_t GuardianId = 1;

    void TapOnTheMap(InProcessGame& game, Map::IWorldMap& map, const Engine::SceneObject* object)
    {
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(object->GetTransform()->Position());
        InjectedPointer{game.runtime, {}}.Click({at.x, at.y});
    }

    // As a player does with an object off the screen: taps on the ground a step towards it until
    // it shows.
    bool WalkUntilShown(InProcessGame& game, Map::IWorldMap& map, const Engine::SceneObject* object)
    {
        Engine::Render::Camera* camera = map.MapCamera();
        auto* root = dynamic_cast<Engine::Component*>(&map);
        auto* hero = root != nullptr ? root->Owner()->GetComponentInChildren<Map::PlayerWorldMapMovement>() : nullptr;
        if (camera == nullptr || hero == nullptr)
            return false;
        const Engine::Vector3 target = object->GetTransform()->Position();
        for (int step = 0; step < 12; ++step)
        {
            const Engine::Vector3 at = camera->WorldToScreenPoint(target);
            const float width = static_cast<float>(camera->PixelWidth());
            const float height = static_cast<float>(camera->PixelHeight());
            if (at.x > width * 0.1f && at.x < width * 0.9f && at.y > height * 0.2f && at.y < height * 0.8f)
                return true;
            const Engine::Vector3 from = hero->WorldPosition();
            const float dx = target.x - from.x, dy = target.y - from.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Short steps: the map screen's side panels take taps far from the middle.
            const Engine::Vector3 ground{from.x + dx / length * 1.5f, from.y + dy / length * 1.5f, 0.0f};
            const Engine::Vector3 tap = camera->WorldToScreenPoint(ground);
            InjectedPointer{game.runtime, {}}.Click({tap.x, tap.y});
            game.runtime.RunFrames(120);
        }
        return false;
    }
} // namespace

// A fresh player goes through the tutorial map's portal to map 2 and taps the crypt's door
// there: the hero walks to it, which makes the crypt known, and the crypt's entry screen shows
// over the map offering its unlock (dungeon-door.png); the door wears the look of the crypt's
// class. Unlocked there, the crypt's map opens, and its guardian's battle carries the crypt's
// chill on the player's units (crypt-prefight.png).
TEST(Game, OnMapTwoTheCryptsDoorOpensTheCryptWhoseGuardiansBattleChillsThePlayersUnits)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    Engine::Storage::Prefs::SetString("Currency_Gems", "100");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    runtime.RunFrames(10);
    Engine::SceneObject* portal = MapObject(*maps->LoadedMap(), PortalId);
    ASSERT_NE(portal, nullptr);
    TapOnTheMap(game, *maps->LoadedMap(), portal);
    ZelvanScreenHolder* holder = nullptr;
    CampaignDetailPopup* popup = WaitForTop<CampaignDetailPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(30);
    Scripts::Runtime::Campaing::MapDetailView* second = nullptr;
    for (const auto& node : popup->MapDetails())
        if (node.Get() != nullptr && node.Get()->Map().Id() == 2)
            second = node.Get();
    ASSERT_NE(second, nullptr);
    Engine::Input::InputInjector input;
    Click(runtime, input, second->Owner());
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            return SettledTop<MapScreen>(holder) != nullptr && maps->LoadedMapId() == 2 &&
                   maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
        },
        std::chrono::seconds(60)))
        << "map 2 is shown";
    runtime.RunFrames(30);

    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* door = MapObject(map, CryptDoorId);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(ChildNamed(door, "BronzeLook")->ActiveSelf()) << "the crypt is a Bronze dungeon";
    EXPECT_FALSE(ChildNamed(door, "SilverLook")->ActiveSelf());

    auto* dungeons =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<IDungeonService>();
    ASSERT_NE(dungeons, nullptr);
    EXPECT_EQ(dungeons->GetDungeon(Crypt)->State, DungeonState::Inaccessible) << "not known before map 2 is left";

    TapOnTheMap(game, map, door);
    DungeonEnterScreen* enter = WaitForTop<DungeonEnterScreen>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(enter, nullptr) << "the hero walks to the door and reaches it";
    ASSERT_NE(enter->Data(), nullptr);
    EXPECT_EQ(enter->Data()->ID, Crypt);
    runtime.RunFrames(30);
    EXPECT_EQ(enter->m_DungeonName.Get()->GetText(), "The Old Crypt");
    EXPECT_EQ(dungeons->GetDungeon(Crypt)->State, DungeonState::Locked) << "the hero walked past the door";
    EXPECT_TRUE(enter->m_UnlockDungeon.Get()->Owner()->ActiveInHierarchy());
    Picture(game, "dungeon-door.png");

    Click(runtime, input, enter->m_UnlockDungeon.Get()->Owner());
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            return SettledTop<MapScreen>(holder) != nullptr && maps->LoadedMapId() == CryptMap &&
                   maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
        },
        std::chrono::seconds(60)))
        << "the crypt's map is shown";
    runtime.RunFrames(30);
    Map::IWorldMap& crypt = *maps->LoadedMap();
    Engine::SceneObject* guardian = MapObject(crypt, GuardianId);
    ASSERT_NE(guardian, nullptr);
    ASSERT_TRUE(WalkUntilShown(game, crypt, guardian));
    TapOnTheMap(game, crypt, guardian);
    auto* prefight = WaitForTop<Scripts::Screens::Popups::PreFightPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(prefight, nullptr) << "the hero reaches the guardian";
    runtime.RunFrames(30);
    const External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator* chill = nullptr;
    for (const auto& modification : prefight->CombatModifications())
        if (auto* buff = dynamic_cast<const External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator*>(
                modification.get());
            buff != nullptr && buff->Buffs->size() == 1 && buff->Buffs->at(0).Buff != nullptr &&
            buff->Buffs->at(0).Buff->Name == "CryptChill")
            chill = buff;
    ASSERT_NE(chill, nullptr) << "the crypt's chill is on the battle";
    EXPECT_EQ(chill->Buffs->at(0).Value, -1);
    Picture(game, "crypt-prefight.png");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
