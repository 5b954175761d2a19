// The cinematic a new map plays on its first entry, and the tutorial map's, which the opening
// tutorial plays itself until it is done.
#include "MapScreenFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/audio/VideoClip.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/Popups/CinematicPopup.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace MapScreenTesting;
using Scripts::Runtime::Map::MapType;
using Scripts::Runtime::Screens::Popups::CinematicPopup;

namespace
{
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    // Takes delivery out of the question: assets count as downloaded, and a cinematic is ready as
    // soon as its clip has a key. Whether the popup shows is then up to the map and the tutorial.
    class Delivery final : public Scripts::Runtime::AssetDelivery::IZelvanAssetDeliveryService
    {
    public:
        ENGINE_DECLARE_BASES(Delivery, IZelvanAssetDeliveryService);
        bool IsAssetDownloaded(const Engine::AssetRef&) const override { return true; }
        bool IsCinematicReady(const Engine::AssetRef& clip, bool) const override { return !clip.Key().empty(); }
    };

    // Each record gets a fresh ID of its own; MapId is what ties the clip to a map.
    Json Cinematic(int32_t mapId, const std::string& clip)
    {
        return Json{{"$type", "MapCinematicsSettings"},
                    {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                    {"MapId", mapId},
                    {"VideoClip", clip}};
    }
} // namespace

TEST(MapScreenCinematic, TheTutorialMapLeavesItsCinematicToTheOpeningTutorialUntilThatIsDone)
{
    struct Case
    {
        const char* What;
        int32_t Map;
        // The opening tutorial's record: none, or whether it completed.
        std::optional<bool> IntroCompleted;
        bool Plays;
    };
    // The first three rows hold the map fixed and vary the tutorial, the last varies the map. Map
    // 2 plays without any tutorial record, so the restraint belongs to the tutorial map alone.
    const Case cases[] = {
        {"a first start on the tutorial map", 1, std::nullopt, false},
        {"an opening tutorial begun and not finished", 1, false, false},
        {"the opening tutorial done", 1, true, true},
        {"another new map before the opening tutorial", 2, std::nullopt, true},
    };
    for (const Case& c : cases)
    {
        // Built anew for each row, like the fixture, so no popup or tutorial record carries over.
        // Both maps have a clip, so a row that plays nothing cannot be put down to a missing
        // record.
        Scripts::Testing::SettingsRegistryLoad settings{std::map<std::string, Json>{
            {"Maps", Json{{"$type", "MapsSettingsFolder"},
                          {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                          {"TutorialMapId", 1}}},
            {"MapCinematicsSettings", Json{{"$type", "MapCinematicsSettingsCollection"},
                                           {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                                           {"$children", Json{{"Intro", Cinematic(1, "video/Intro")},
                                                              {"Second", Cinematic(2, "video/Second")}}}}}}};
        // Outlive the screen, which holds them.
        Delivery delivery;
        Scripts::Testing::FakeTutorialManager tutorials;
        MapScreenFixture fixture;
        for (const char* clip : {"video/Intro", "video/Second"})
        {
            auto video = std::make_shared<Engine::Audio::VideoClip>();
            video->Length = 30.0;
            Engine::Catalog::Current().Add(clip, video);
        }
        fixture.stack.RegisterTemplate<CinematicPopup>(CinematicPopup::TemplateAddress, &CinematicPopup::BuildTemplate);
        // Without a value no record is made at all, which differs from a record that says false.
        // Both must keep the cinematic back on map 1.
        if (c.IntroCompleted.has_value())
            tutorials.SetCompleted("MapIntro", *c.IntroCompleted);
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        fixture.context.DependencyManager().Register(std::vector<Descriptor>{{&delivery}, {&tutorials}});

        // The map is added as new, since the cinematic belongs to a first entry.
        ASSERT_NE(fixture.ShowMap(fixture.AddMap(c.Map, MapType::Campaign, true)), nullptr) << c.What;
        // Gives the popup time to open. The rows that expect none need the wait as well, or they
        // would pass just by looking too early.
        fixture.runtime.RunFrames(10);
        EXPECT_EQ(fixture.stack.holder->GetOnStack<CinematicPopup>(false) != nullptr, c.Plays) << c.What;
    }
}
