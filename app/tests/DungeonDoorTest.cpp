#include "MapTwoSteps.h"

#include "game/Dungeons/IDungeonService.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/PreFightPopup/PreFightPopup.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Dungeons::IDungeonService;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The crypt's door on map 2 (its scene object's id) and the crypt's own id.
    constexpr int32_t CryptDoorId = 250;
    constexpr int32_t Crypt = 1;
    // The crypt's map and its guardian's object.
    constexpr int32_t CryptMap = 301;
    constexpr int32_t GuardianId = 1;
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
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(ReachMapTwoThroughThePortal(game, maps, holder));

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

    Engine::Input::InputInjector input;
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
