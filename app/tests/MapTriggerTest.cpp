/*
 * Walks the hero to a fixed point and collects the ids of the triggers reported on the way through
 * the message channel. It then checks two separate results: the ids received, and the map record,
 * which must no longer list the trigger as active. The listener is in place before the map is
 * reached, so an entry reported during start-up would count too.
 */
#include "AppTestSupport.h"

#include "game/Events/ChannelId.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/Interactables/IMapInteractables.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;

    constexpr int32_t TriggerId = 100062;

    bool Active(const Map::Data::MapData& record, int32_t id)
    {
        return std::find(record.ActiveInteractables.begin(), record.ActiveInteractables.end(), id) !=
               record.ActiveInteractables.end();
    }
} // namespace

// A first run sends the hero south over the stream: he crosses the ford, where the tutorial map's
// trigger tells the game's commands once, and the trigger is used up.
TEST(Game, TheHeroWalkingThroughTheFordEntersTheTutorialMapsTriggerOnce)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    std::vector<int32_t> entered;
    Korvel::Framework::Core::Messages::Subscribe(
        Scripts::Runtime::Events::ChannelId::Map::TIRGGER_ENTERED,
        [&entered](Scripts::Runtime::Interaction::IInteractable* trigger)
        {
            // The message carries a plain interactable, while the id belongs to the map interface;
            // a trigger without that interface is not recorded.
            if (auto* object = dynamic_cast<Scripts::Runtime::Interaction::IMapInteractable*>(trigger))
                entered.push_back(object->Id());
        });
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    game.runtime.RunFrames(10);
    Map::IWorldMap& map = *maps->LoadedMap();

    const Engine::Vector3 target = map.GetGridPosition({2.5f, -4.5f, 0});
    const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(target);
    InjectedPointer{game.runtime, {}}.Click({at.x, at.y});
    // Arrival means within 0.05 on both axes; the limit is a generous 60 seconds because the way
    // round is longer than the straight line.
    ASSERT_TRUE(game.runtime.RunUntil(
        [&]
        {
            const Engine::Vector3 hero = map.PlayerPosition();
            return std::abs(hero.x - target.x) < 0.05f && std::abs(hero.y - target.y) < 0.05f;
        },
        std::chrono::seconds(60)))
        << "the hero walks round by the ford";
    game.runtime.RunFrames(10);
    // Comparing the whole list checks id and count together: an empty list, a second 100062 or
    // another trigger's id fails.
    EXPECT_EQ(entered, (std::vector<int32_t>{TriggerId}));

    auto* records =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<Map::Data::IMapDataManager>();
    ASSERT_NE(records, nullptr);
    const Map::Data::MapData* record = records->LoadMap(1);
    ASSERT_NE(record, nullptr);
    // The id must be gone from the record's active list, so the used-up state is checked in the
    // map's data and not only by the single message.
    EXPECT_FALSE(Active(*record, TriggerId));
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    Korvel::Framework::Core::Messages::Reset();
}
