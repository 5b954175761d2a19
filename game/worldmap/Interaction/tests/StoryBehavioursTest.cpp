// The story objects on a real screen stack: the campfire's chapters, the dialogue read after an
// interaction, the video and the report of an interaction.
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/Messages.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/InteractionEventArgs.h"
#include "game/Interaction/Behaviours/BaseInteractionBehaviour.h"
#include "game/Interaction/Behaviours/CampfireInteractionBehaviour.h"
#include "game/Interaction/Behaviours/CharacterDialogAfterBehaviour.h"
#include "game/Interaction/Behaviours/PlayVideoOnInteraction.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickupResult.h"
#include "game/Popups/CampfirePopup.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Popups/CinematicPopup.h"

#include "engine/assets/Catalog.h"
#include "engine/audio/VideoClip.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/MapDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Interaction;
    using namespace Scripts::Runtime::Interaction::Behaviours;
    using Scripts::Runtime::Screens::Popups::CampfirePopup;
    using Scripts::Runtime::Screens::Popups::CharacterDialogData;
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Scripts::Runtime::Screens::Popups::CinematicPopup;
    using Scripts::Runtime::Screens::Popups::CinematicSource;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Term = Korvel::Framework::Localization::LocalizedTermId;
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    // Every pack is on the device unless the test says otherwise.
    class FakeDelivery final : public Scripts::Runtime::AssetDelivery::IZelvanAssetDeliveryService
    {
    public:
        ENGINE_DECLARE_BASES(FakeDelivery, Scripts::Runtime::AssetDelivery::IZelvanAssetDeliveryService);
        // Does not look at Ready: turning that off affects only the question about cinematics.
        bool IsAssetDownloaded(const Engine::AssetRef&) const override { return true; }
        bool IsCinematicReady(const Engine::AssetRef& video, bool isLocal) const override
        {
            // Recorded before the answer is worked out, so refused requests are listed as well.
            Asked.push_back(video.Key());
            // Ready false refuses everything. With Ready true, a local video passes whatever its
            // key is, while a delivered one also needs a key: "videos/finale" passes, a reference
            // without a key does not.
            return Ready && (isLocal || !video.Key().empty());
        }
        bool Ready = true;
        // Mutable because the question is a const method and still has to write its record.
        mutable std::vector<std::string> Asked;
    };

    class FakeMap final : public IInteractionMap
    {
    public:
        ENGINE_DECLARE_BASES(FakeMap, IInteractionMap);
        // Hands out a plain pointer while the fake keeps ownership, so it is valid for as long as
        // the fake lives. Tests may compare it by identity.
        const Scripts::Runtime::Map::MapDefinition* CurrentMapDefinition() const override { return Definition.get(); }
        bool IsWorldMapLoaded() const override { return true; }
        bool RevealArea(Engine::Vector3, Engine::Vector2) override { return true; }
        void MovePlayerToPosition(Engine::Vector3) override {}
        std::shared_ptr<Scripts::Runtime::Map::MapDefinition> Definition =
            std::make_shared<Scripts::Runtime::Map::MapDefinition>();
    };

    class StoryTest : public ::testing::Test
    {
    protected:
        // The stack is started last, once its popup templates, the holder in the locator and the
        // services are all in place.
        StoryTest()
        {
            stack.RegisterTemplate<CampfirePopup>(CampfirePopup::TemplateAddress, &CampfirePopup::BuildTemplate);
            stack.RegisterTemplate<CharacterDialogPopup>(CharacterDialogPopup::TemplateAddress,
                                                         &CharacterDialogPopup::BuildTemplate);
            stack.RegisterTemplate<CinematicPopup>(CinematicPopup::TemplateAddress, &CinematicPopup::BuildTemplate);
            locator.Holder = stack.holder;
            // Only addresses of fixture members are registered, so the fakes have to live as long
            // as anything that resolves them from the context.
            context.DependencyManager().Register(std::vector<Descriptor>{{&locator}, {&delivery}, {&map}});
            stack.Start(context, runtime);
        }
        // The destructor body runs before any member is destroyed, so the stack stops while the
        // context, the fakes and the runtime still exist.
        ~StoryTest() override { stack.Stop(); }

        // Callers must check for null, which stands for a popup that did not come.
        template <typename TPopup> TPopup* WaitForPopup() { return stack.WaitForPopup<TPopup>(runtime); }

        // Each behaviour gets a scene object of its own and is initialized with the context
        // holding the fakes, so it is ready for use on return.
        template <typename T> T* Add(const char* name)
        {
            auto* behaviour = Engine::SceneObject::Create(name, runtime.MainScene())->AddComponent<T>();
            behaviour->Initialize(context);
            return behaviour;
        }

        // Reads every dialogue popup to its end while the task runs; the dialogues shown.
        template <typename TTask> std::vector<CharacterDialogData> ReadDialogues(TTask& running)
        {
            std::vector<CharacterDialogData> shown;
            while (!running.IsCompleted())
            {
                // A task that shows no further popup would keep this loop going forever, so a
                // missing popup ends it and leaves the judgement to the caller.
                CharacterDialogPopup* popup = WaitForPopup<CharacterDialogPopup>();
                if (popup == nullptr)
                    break;
                // The data is copied before the first tap, because tapping closes the popup and
                // its data should not be read after that.
                shown.push_back(popup->Data());
                // A tap on each line as it waits for one.
                runtime.RunUntil(
                    [&]
                    {
                        // The condition does the work: every time it is polled it taps once, then
                        // reports whether the popup has left the stack or the whole task is done.
                        popup->ButtonClicked();
                        return running.IsCompleted() || !popup->IsScreenOnStack();
                    });
                // Lets the task move on to its next popup or finish before the loop looks at it
                // again.
                runtime.RunFrames(2);
            }
            return shown;
        }

        // Members are destroyed in reverse order, so the stack goes first and the runtime last.
        // Keep the runtime at the top and the stack at the bottom.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        FakeDelivery delivery;
        FakeMap map;
        Scripts::Testing::TestScreenStack stack;
    };

    // Builds a chapter whose name is a term such as "Campfire/first" with "first" as its default
    // text. Empty keys are passed on as they are, since leaving them out is what the behaviour is
    // tested for.
    CampfireSegment Segment(const char* name, std::vector<std::string> keys)
    {
        CampfireSegment segment;
        segment.Name = Term(std::string("Campfire/") + name, name);
        for (std::string& key : keys)
            segment.DialogueSegments.push_back({std::move(key)});
        return segment;
    }

    // The segment "intro" of two lines, read by Ayla.
    Json Dialogues()
    {
        const auto id = &Scripts::Testing::SettingsRegistryLoad::NewId;
        Json lines = Json::array();
        // Each text serves twice, as the default value and as the end of the term, so the lines
        // can be recognised later as "Dialogue/one" and "Dialogue/two".
        for (const char* text : {"one", "two"})
            lines.push_back(
                {{"_characterKey", {{"Value", "Ayla"}}},
                 {"Pose", 0},
                 {"DialogueLine", {{"m_TermId", std::string("Dialogue/") + text}, {"m_DefaultValue", text}}}});
        // The parts refer to each other by key: the lines name the character "Ayla" and pose 0,
        // both of which have an entry under Characters, and the test selects the lines through the
        // key "intro". Change such a name in all its places together.
        return {{"$type", "DialogueSettings"},
                {"ID", id()},
                {"Characters",
                 {{{"Name", "Ayla"},
                   {"LocalizedName", {{"m_TermId", "Names/Ayla"}, {"m_DefaultValue", "Ayla"}}},
                   {"_poses", {{{"Type", 0}, {"Visual", "sprites/ayla"}}}}}}},
                {"Dialogues", {{{"Key", "intro"}, {"DialogueData", lines}}}}};
    }
} // namespace

// The popup gets each chapter with its named keys in order; a chapter whose keys are all empty
// is left out, and a campfire of such chapters opens with an empty list.
TEST_F(StoryTest, TheCampfireListsOnlyChaptersWithNamedDialogues)
{
    struct Case
    {
        // Expected holds one list of keys for each chapter that should reach the popup, in order.
        std::vector<CampfireSegment> Segments;
        std::vector<std::vector<std::string>> Expected;
    };
    // In the first case the keys "a", "" and "b" shrink to "a" and "b", and the two chapters
    // without a named key vanish, leaving one. In the second nothing is left, yet the popup must
    // still open. In the third both chapters stay, the second with just "c".
    const std::vector<Case> cases{
        {{Segment("first", {"a", "", "b"}), Segment("empty", {"", ""}), Segment("none", {})}, {{"a", "b"}}},
        {{Segment("empty", {""}), Segment("none", {})}, {}},
        {{Segment("first", {"a"}), Segment("second", {"", "c"})}, {{"a"}, {"c"}}},
    };
    // One behaviour serves all cases and is initialized before any segments are set, so it has to
    // read them anew at each interaction.
    auto* campfire = Add<CampfireInteractionBehaviour>("Campfire");
    for (const Case& each : cases)
    {
        campfire->m_Segments = each.Segments;
        auto running = campfire->OnInteraction(nullptr);
        CampfirePopup* popup = WaitForPopup<CampfirePopup>();
        ASSERT_NE(popup, nullptr);
        std::vector<std::vector<std::string>> keys;
        for (const auto& segment : popup->Data().Segments)
            keys.push_back(segment.DialogueSegmentKeys);
        EXPECT_EQ(keys, each.Expected);
        EXPECT_FALSE(running.IsCompleted()) << "the object waits for the campfire to close";
        // Closing the popup is what lets the interaction finish; the check above shows that it is
        // still waiting until then.
        popup->Close();
        auto result = runtime.Await(running);
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->WasCancelled());
        // The campfire must not look like a pickup, or after-steps that depend on one would take
        // it for a find.
        EXPECT_EQ(std::dynamic_pointer_cast<PickupResult>(result), nullptr);
    }
}

TEST_F(StoryTest, TheDialogueAfterAnInteractionReadsOnlyTheSegmentWhenOneIsNamed)
{
    // Kept as a named local so that the loaded dialogue settings stay in place until the end of
    // the test.
    Scripts::Testing::SettingsRegistryLoad settings("DialogueSettings", Dialogues());
    auto* step = Add<CharacterDialogAfterBehaviour>("Dialogue");
    // The fixed dialogue is there from the beginning, so the first reading shows that a named
    // segment replaces it and is not merely added to it.
    step->m_CharacterDialogData.DialogLines.push_back({Term("Dialogue/fixed", "fixed"), {}, true});

    step->m_DialogueSegment.Value = "intro";
    auto segment = step->OnInteractionFinished(InteractionResultsCollection{}, nullptr);
    const auto read = ReadDialogues(segment);
    // The reading also stops when no popup comes. Awaiting the task afterwards makes sure it
    // really ended and brings out any exception it holds.
    runtime.Await(segment);
    ASSERT_EQ(read.size(), 2u) << "one popup per line of the segment, and not the fixed dialogue";
    EXPECT_EQ(read[0].DialogLines.at(0).DialogLineLoc.GetTerm(), "Dialogue/one");
    EXPECT_EQ(read[1].DialogLines.at(0).DialogLineLoc.GetTerm(), "Dialogue/two");

    // With no segment named, the same behaviour falls back to its fixed dialogue, which is one
    // popup.
    step->m_DialogueSegment.Value.clear();
    auto fixed = step->OnInteractionFinished(InteractionResultsCollection{}, nullptr);
    const auto readFixed = ReadDialogues(fixed);
    runtime.Await(fixed);
    ASSERT_EQ(readFixed.size(), 1u);
    EXPECT_EQ(readFixed[0].DialogLines.at(0).DialogLineLoc.GetTerm(), "Dialogue/fixed");

    // The collection is as empty as in the two readings before, which did show dialogues, so only
    // the condition can hold this one back.
    step->TriggerCondition = InteractionCondition::WasPicked;
    auto skipped = step->OnInteractionFinished(InteractionResultsCollection{}, nullptr);
    EXPECT_TRUE(ReadDialogues(skipped).empty()) << "nothing was picked up: no dialogue";
}

// A video on the device is shown as a map object's cinematic until the player skips it; one that
// is not is skipped without a popup. The object's steps go on either way.
TEST_F(StoryTest, AVideoPlaysOnlyWhenItsPackIsOnTheDevice)
{
    // The clip is added to the catalog under the key that the behaviour's video refers to. Its
    // length of 30 leaves the end of the popup to the skip below and not to the clip running out.
    auto clip = std::make_shared<Engine::Audio::VideoClip>();
    clip->Length = 30.0;
    Engine::Catalog::Current().Add("videos/finale", clip);
    auto* video = Add<PlayVideoOnInteraction>("Video");
    video->m_FinishVideo = Engine::AssetRef("videos/finale");
    video->m_Subtitles.push_back({Term("Subtitles/one", "one"), 0, 1000});

    auto shown = video->OnInteraction(nullptr);
    CinematicPopup* popup = WaitForPopup<CinematicPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Data().CinematicSource, CinematicSource::MapObjectInteraction);
    EXPECT_EQ(popup->Data().CinematicData.VideoClip.Key(), "videos/finale");
    EXPECT_FALSE(popup->Data().CinematicData.IsLocalAsset);
    // Subtitles are held by pointer, so this has to stop the test before the next line
    // dereferences it.
    ASSERT_NE(popup->Data().CinematicData.Subtitles, nullptr);
    EXPECT_EQ(popup->Data().CinematicData.Subtitles->size(), 1u);
    EXPECT_FALSE(shown.IsCompleted());
    popup->OnSkipClicked();
    // A skipped video is not a cancelled interaction; a cancelled result would stop the behaviours
    // that come after it.
    EXPECT_FALSE(runtime.Await(shown)->WasCancelled());

    delivery.Ready = false;
    auto skipped = video->OnInteraction(nullptr);
    // A few frames are run instead of awaiting the task: if a popup did open, the task would stay
    // pending and the ASSERT would report it.
    runtime.RunFrames(5);
    ASSERT_TRUE(skipped.IsCompleted());
    EXPECT_FALSE(skipped.Result()->WasCancelled());
    // Two entries for two interactions: the behaviour asks about the pack each time and does not
    // reuse its first answer.
    EXPECT_EQ(delivery.Asked, (std::vector<std::string>{"videos/finale", "videos/finale"}));
}

namespace
{
    // A reporting behaviour that records what was published when its own work began.
    class ReportingBehaviour final : public Engine::Behaviour<ReportingBehaviour, BaseInteractionBehaviour>
    {
    public:
        ENGINE_DECLARE_BASES(ReportingBehaviour, BaseInteractionBehaviour);
        // Points at the test's own counter and has to be set before the interaction, because
        // Interact dereferences it unchecked.
        int* Reports = nullptr;
        // Starts at -1 to tell "never ran" from 0, which would mean that the work began before the
        // report.
        int ReportsWhenInteracting = -1;

    protected:
        // Tests call the public OnInteraction, and the base class calls this after it has
        // published the report.
        Engine::Task<std::shared_ptr<IInteractionResult>> Interact(IInteractable*) override
        {
            ReportsWhenInteracting = *Reports;
            co_return std::make_shared<PickupResult>();
        }
    };
} // namespace

TEST_F(StoryTest, AReportingBehaviourAnnouncesItsInteractionWithTheLoadedMapBeforeItsWork)
{
    int reports = 0;
    const Scripts::Runtime::Events::InteractionEventArgs* last = nullptr;
    const IInteractionBehaviour* reported = nullptr;
    const Scripts::Runtime::Map::MapDefinition* definition = nullptr;
    const auto listener = [&](Scripts::Runtime::Events::InteractionEventArgs* args)
    {
        ++reports;
        last = args;
        // The fields are copied out while the message is being delivered, since the arguments need
        // not live beyond it. The kept pointer is only compared with null and never followed.
        reported = args->InteractionBehaviour;
        definition = args->MapDefinition;
    };
    // Kept in a named variable because the same handler is passed to Subscribe and again to
    // Unsubscribe.
    Engine::Delegate<void(Scripts::Runtime::Events::InteractionEventArgs*)> handler(listener);
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Map::OBJECT_INTERACTED, handler);
    auto* behaviour = Add<ReportingBehaviour>("Reporter");
    behaviour->Reports = &reports;
    auto result = runtime.Await(behaviour->OnInteraction(nullptr));
    // The listener captures locals by reference, so it has to be removed before they go out of
    // scope. Doing it ahead of the checks also keeps later messages out of the count.
    Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::Map::OBJECT_INTERACTED,
                                                   handler);
    EXPECT_NE(std::dynamic_pointer_cast<PickupResult>(result), nullptr) << "the behaviour's own result";
    EXPECT_EQ(reports, 1);
    // One report was already counted when the work began, which proves the order; the total above
    // could not show it.
    EXPECT_EQ(behaviour->ReportsWhenInteracting, 1);
    EXPECT_NE(last, nullptr);
    // The cast makes both sides pointers to the same interface, so this compares the identity of
    // the behaviour.
    EXPECT_EQ(reported, static_cast<const IInteractionBehaviour*>(behaviour));
    // The report must carry the very definition the map service hands out, not an equal copy.
    EXPECT_EQ(definition, map.Definition.get());
}
