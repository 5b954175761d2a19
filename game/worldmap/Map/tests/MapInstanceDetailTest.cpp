// A map's tile: its explored share, its marks and its thumbnail.
#include "game/Map/MapInstanceDetail.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
    using Scripts::Runtime::Map::MapDefinition;
    using Scripts::Runtime::Map::MapInstanceDetail;
    using Scripts::Runtime::Map::MapState;
    using Scripts::Runtime::Map::Data::MapData;

    // Builds a record of 100 interactables in which the active ones are those still to be
    // explored, so 0.5 leaves 50 entries and 1 leaves none. Rounding matters: in float, (1 - 0.98)
    // * 100 comes out just below 2, and a plain cast would leave 1 entry instead of 2.
    MapData Explored(float progress)
    {
        MapData data;
        data.ProgresInteractablesCount = 100;
        data.ActiveInteractables.assign(static_cast<size_t>(Engine::MathCs::RoundToInt((1.0f - progress) * 100.0f)), 1);
        return data;
    }

    // A component with a countable method, because OnNewMap is bound to a target object and one of
    // its member functions.
    class CallCounter : public Engine::Behaviour<CallCounter>
    {
    public:
        int Calls = 0;
        void Call() { ++Calls; }
    };

    class MapInstanceDetailTest : public ::testing::Test
    {
    protected:
        MapInstanceDetailTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Tile");
            tile = object->AddComponent<MapInstanceDetail>();
            object->AddComponent<Engine::UI::Button>();
            tile->Graphic = Engine::SceneObject::Create("Thumbnail", object)->AddComponent<Engine::UI::Image>();
            tile->NameLabel = Engine::SceneObject::Create("Name", object)->AddComponent<Engine::UI::Text>();
            tile->PercentageLabel = Engine::SceneObject::Create("Percentage", object)->AddComponent<Engine::UI::Text>();
            tile->LockedObject = Engine::SceneObject::Create("Locked", object);
            tile->SelectedObject = Engine::SceneObject::Create("Selected", object);
            for (const char* name : {"Check", "Glow"})
                tile->CompletedOverlay.emplace_back(Engine::SceneObject::Create(name, object));
            tile->HideOnSet.emplace_back(Engine::SceneObject::Create("Placeholder", object));
            // An empty reference among the objects to hide: the tile has to pass over it whenever
            // a map is set.
            tile->HideOnSet.emplace_back();
            newMap = object->AddComponent<CallCounter>();
            tile->OnNewMap.Bind(newMap, &CallCounter::Call);
            map.Id = 4;
            map.SetDisplayName(Korvel::Framework::Core::Localization::TextReference::Create("The Marsh"));
        }

        // A null data pointer stands for a map without a record. The state only points to the map
        // and the data, so both must live as long as the tile uses them.
        MapState State(MapData* data, bool playable = true)
        {
            MapState state;
            state.Definition = &map;
            state.Data = data;
            state.IsPlayable = playable;
            return state;
        }
        bool Completed() const
        {
            // Both marks have to be on, so a tile that switches only the first one counts as not
            // completed.
            return tile->CompletedOverlay[0].Get()->ActiveSelf() && tile->CompletedOverlay[1].Get()->ActiveSelf();
        }

        // Declared first, so the runtime exists before the constructor creates scene objects and
        // is destroyed after the other members.
        Engine::Testing::HeadlessRuntime runtime;
        MapDefinition map;
        MapInstanceDetail* tile = nullptr;
        CallCounter* newMap = nullptr;
    };
} // namespace

// The share with one decimal in the device's culture; a map never entered shows a plain 0; from
// 0.98 on the map counts as fully explored and shows its completed marks.
TEST_F(MapInstanceDetailTest, ShowsTheExploredShareWithOneDecimalAndTheCompletedMarksFromNinetyEightPercent)
{
    struct Case
    {
        const char* Name;
        bool HasData;
        float Progress;
        const char* Text;
        bool Completed;
    };
    // The first two rows differ only in whether a record exists, which decides between "0 %" and
    // "0.0 %". At 0.98 the label jumps to "100.0 %" instead of showing 98.0.
    const Case cases[] = {{"no record", false, 0, "0 %", false},
                          {"an empty record", true, 0, "0.0 %", false},
                          {"half", true, 0.5f, "50.0 %", false},
                          {"ninety-eight percent", true, 0.98f, "100.0 %", true},
                          {"all", true, 1, "100.0 %", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        MapData data = Explored(c.Progress);
        // The same tile is bound again in each round, so every binding has to replace the text and
        // marks of the one before.
        tile->SetMapInstance(State(c.HasData ? &data : nullptr));
        EXPECT_EQ(tile->PercentageLabel.Get()->GetText(), c.Text);
        EXPECT_EQ(Completed(), c.Completed);
        EXPECT_EQ(tile->Id(), 4);
    }
    EXPECT_EQ(tile->NameLabel.Get()->GetText(), "The Marsh");
    EXPECT_FALSE(tile->HideOnSet[0].Get()->ActiveSelf());
}

TEST_F(MapInstanceDetailTest, ShowsTheLockTheCurrentMarkAndAnnouncesANewMap)
{
    MapState locked = State(nullptr, false);
    // The state is not marked as new, so binding it must leave the counter at 0.
    tile->SetMapInstance(locked);
    EXPECT_TRUE(tile->LockedObject.Get()->ActiveSelf());
    EXPECT_FALSE(tile->Owner()->GetComponent<Engine::UI::Button>()->Interactable());
    EXPECT_FALSE(tile->SelectedObject.Get()->ActiveSelf());
    EXPECT_EQ(newMap->Calls, 0);

    MapState current = State(nullptr);
    current.IsCurrent = true;
    current.IsNew = true;
    // Binding over the locked state has to undo it as well: the lock disappears and the button can
    // be pressed again.
    tile->SetMapInstance(current);
    EXPECT_FALSE(tile->LockedObject.Get()->ActiveSelf());
    EXPECT_TRUE(tile->Owner()->GetComponent<Engine::UI::Button>()->Interactable());
    EXPECT_TRUE(tile->SelectedObject.Get()->ActiveSelf());
    EXPECT_EQ(newMap->Calls, 1);
    // Only a map that is new is announced, so clearing the flag keeps the count at 1.
    tile->SetNew(false);
    EXPECT_EQ(newMap->Calls, 1);

    int clicked = 0;
    // Ids are added up, so 4 proves both the right map and a single call; two calls would give 8.
    tile->OnMapClick->Add([&clicked](const MapState& state) { clicked += state.Id(); });
    tile->Click();
    EXPECT_EQ(clicked, 4);
}

// Bound to another map the tile lets go of the first thumbnail before it loads the second.
TEST_F(MapInstanceDetailTest, BindingAgainReleasesTheFirstThumbnailBeforeLoadingTheNext)
{
    Engine::Catalog& catalog = Engine::Catalog::Current();
    // The sprites are in the catalog before the tile is bound, since binding starts the load by
    // key. Each sprite is created with its key as the name, which lets the last check identify the
    // picture shown.
    for (const char* key : {"thumbs/first", "thumbs/second"})
        catalog.Add(key, std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder(key, 8, 8)));
    map.MapThumbnailAssetReference = Engine::AssetRef("thumbs/first");
    tile->SetMapInstance(State(nullptr));
    // Holding a share of the first loader keeps it alive after the tile has replaced it, so its
    // state can still be asked for below.
    const std::shared_ptr<Scripts::Runtime::Screens::AddressableImage> first = tile->Thumbnail();
    ASSERT_NE(first, nullptr);
    // The thumbnail arrives over frames and not within SetMapInstance, so the runtime has to
    // advance before the sprite is checked.
    runtime.RunFrames(2);
    ASSERT_NE(tile->Graphic.Get()->GetSprite(), nullptr);
    EXPECT_EQ(first->ShownKey(), "thumbs/first");

    MapDefinition other;
    other.Id = 5;
    other.MapThumbnailAssetReference = Engine::AssetRef("thumbs/second");
    MapState second;
    second.Definition = &other;
    tile->SetMapInstance(second);
    // Checked before any further frame runs, so the release must happen during the binding itself
    // and not when the second picture has arrived.
    EXPECT_EQ(first->ShownKey(), "") << "the first loader was released";
    EXPECT_NE(tile->Thumbnail(), first);
    runtime.RunFrames(2);
    EXPECT_EQ(tile->Thumbnail()->ShownKey(), "thumbs/second");
    EXPECT_EQ(tile->Graphic.Get()->GetSprite()->Name(), "thumbs/second");
}
