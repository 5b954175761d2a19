// Map objects as scene documents author them: the object, its pick-up items and its chest by
// address, its after-steps and their conditions.
#include "game/Interaction/InteractionContent.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Interaction/Behaviours/DestroyObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/ExhaustObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using ::testing::HasSubstr;

namespace
{
    // Builds scenes from document text against a small catalogue: one currency item and one chest,
    // each at a fixed address. Tests pass the objects' JSON to Load and then inspect the
    // components, or the error.
    class InteractionContentTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The type registry is shared by the whole process, so it is emptied before and after
            // each test; otherwise registrations from another test could hide a missing one here.
            Engine::Reflect::TypeRegistry::Reset();
            RegisterInteractionContent();
            // Sprite renderers are needed only as a target for m_Graphic, so this reader takes no
            // fields. The std::function is spelled out because a lambda alone would not let the
            // template deduce its types.
            Engine::SceneDocument::RegisterComponent<Engine::Render::SpriteRenderer>(
                "SpriteRenderer", std::function<void(Engine::Render::SpriteRenderer&, Engine::SceneFields&)>(
                                      [](Engine::Render::SpriteRenderer&, Engine::SceneFields&) {}));
            m_Gold = std::make_shared<CurrencyPickableItemType>();
            m_Gold->m_PickupId = 2;
            // The test keeps its own pointer to the asset it adds, so that it can later check for
            // that very object and not just an equal one.
            Engine::Catalog::Current().Add("assets/pickups/Gold", m_Gold);
            m_Chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            Engine::Catalog::Current().Add("assets/chests/Map", m_Chest);
        }
        void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }

        // Takes the objects as a comma-separated list without the brackets and wraps them in a map
        // document.
        Engine::Scene* Load(const std::string& objects)
        {
            const std::string text = R"({ "name": "Map", "objects": [ )" + objects + " ] }";
            // Parsing happens inside the builder, which holds its own copy of the text, so a
            // faulty document shows up while the scene is built and not at registration.
            m_Runtime->Scenes().RegisterBuilder("maps/Test/map", [text](Engine::Scene& scene)
                                                { Engine::SceneDocument::Parse(text, "maps/Test/map").Build(scene); });
            return m_Runtime->Scenes().LoadNow("maps/Test/map");
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        std::shared_ptr<CurrencyPickableItemType> m_Gold;
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> m_Chest;
    };
} // namespace

TEST_F(InteractionContentTest, APileAndAChestTakeTheirItemsTheirChestAndTheirAfterStepsFromTheDocument)
{
    // The graphic reference points at a component listed after the one that holds it, so it can be
    // resolved only once the object's components exist. The two after-steps give their condition
    // as a number, and the chest leaves out m_OverrideGraphic to exercise a default.
    Engine::Scene* scene = Load(R"(
        { "name": "Pile", "components": [
            { "$type": "MapInteractableObject", "m_Id": 100050, "m_Graphic": "#/Pile:SpriteRenderer",
              "m_InteractionRadius": 1.5 },
            { "$type": "SpriteRenderer" },
            { "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/pickups/Gold", "Count": 25 } ] },
            { "$type": "ExhaustObjectAfterBehaviour", "TriggerCondition": 1 },
            { "$type": "DestroyObjectAfterBehaviour", "TriggerCondition": 1, "m_Priority": 4 } ] },
        { "name": "Chest", "components": [
            { "$type": "MapInteractableObject", "m_Id": 100051 },
            { "$type": "OpenChestBehaviour", "PickupChest": "assets/chests/Map", "m_RewardRankSource": 1 } ] })");
    ASSERT_NE(scene, nullptr);
    // Root objects are expected in document order: the pile at 0, the chest at 1.
    Engine::SceneObject* pile = scene->GetRootObjects()[0];
    auto* object = pile->GetComponent<MapInteractableObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Id(), 100050);
    EXPECT_EQ(object->m_Graphic.Get(), pile->GetComponent<Engine::Render::SpriteRenderer>());
    EXPECT_FLOAT_EQ(object->InteractionRadius(), 1.5f);
    auto* pickup = pile->GetComponent<TriggerPickupEventPickupBehaviour>();
    // An assertion, not an expectation, since the next lines index the first item.
    ASSERT_EQ(pickup->Items.size(), 1u);
    EXPECT_EQ(pickup->Items[0].Type(), m_Gold.get()) << "the catalogue's asset itself";
    EXPECT_EQ(pickup->Items[0].Count(), 25);
    // The document's 1 is read as the enum value WasPicked; in the same way the chest's rank
    // source 1 becomes ArenaRank below.
    EXPECT_EQ(pile->GetComponent<ExhaustObjectAfterBehaviour>()->TriggerCondition, InteractionCondition::WasPicked);
    EXPECT_EQ(pile->GetComponent<DestroyObjectAfterBehaviour>()->Priority(), 4);

    auto* chest = scene->GetRootObjects()[1]->GetComponent<OpenChestBehaviour>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->PickupChest, m_Chest);
    EXPECT_EQ(chest->m_RewardRankSource, RankRewardSource::ArenaRank);
    EXPECT_TRUE(chest->m_OverrideGraphic) << "left out, the default";
}

TEST_F(InteractionContentTest, AnItemOrChestThatIsNoneOrOfAnotherClassFailsNamingTheFileEntryAndField)
{
    // Pairs of a component and a part of the message it must cause: an address with no asset, a
    // chest where an item type belongs, an item without its Count, and an item type where a chest
    // belongs. The first spells out the whole path from file to field, and the others check just
    // the end that differs.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/pickups/None", "Count": 1 } ] })",
         "maps/Test/map: objects[0] 'A': components[0] TriggerPickupEventPickupBehaviour: Items[0].Type: "
         "'assets/pickups/None' cannot be loaded"},
        {R"({ "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/chests/Map", "Count": 1 } ] })",
         "Items[0].Type: 'assets/chests/Map' is no pick-up item type"},
        {R"({ "$type": "TriggerPickupEventPickupBehaviour", "Items": [ { "Type": "assets/pickups/Gold" } ] })",
         "Items[0] is { \"Type\": address, \"Count\": n }"},
        {R"({ "$type": "OpenChestBehaviour", "PickupChest": "assets/pickups/Gold" })",
         "OpenChestBehaviour: PickupChest: 'assets/pickups/Gold' is no chest"},
    };
    for (const auto& [component, expected] : cases)
    {
        // Starts empty for each case, so a document that loads without an error fails the check
        // below instead of passing on the previous case's message.
        std::string error;
        try
        {
            Load(std::string(R"({ "name": "A", "components": [ )") + component + " ] }");
        }
        catch (const std::exception& e)
        {
            error = e.what();
        }
        // Prints the component's JSON on failure, since the cases share this one line.
        EXPECT_THAT(error, HasSubstr(expected)) << component;
    }
}
