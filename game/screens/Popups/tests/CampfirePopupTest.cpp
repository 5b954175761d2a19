// The campfire popup on a real screen stack: chapters with unheard dialogues are flagged, and a
// tap reads the chapter's dialogues and marks them heard.
#include "game/Popups/CampfirePopup.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/Campfire/ICampfireSeenService.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Screens::Popups::CampfirePopup;
    using Scripts::Runtime::Screens::Popups::CampfirePopupData;
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Term = Korvel::Framework::Localization::LocalizedTermId;
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    class SeenKeys final : public Scripts::Runtime::Campfire::ICampfireSeenService
    {
    public:
        ENGINE_DECLARE_BASES(SeenKeys, ICampfireSeenService);
        bool HasSeen(const std::string& key) const override { return Keys.count(key) != 0; }
        void MarkSeen(const std::string& key) override
        {
            Keys.insert(key);
            Marked.push_back(key);
        }
        std::set<std::string> Keys;
        std::vector<std::string> Marked;
    };

    // Two one-line segments, "arrival" and "gate".
    Json Dialogues()
    {
        const auto id = &Scripts::Testing::SettingsRegistryLoad::NewId;
        Json dialogues = Json::array();
        for (const char* key : {"arrival", "gate"})
            dialogues.push_back(
                {{"Key", key},
                 {"DialogueData",
                  {{{"_characterKey", {{"Value", "Elder"}}},
                    {"Pose", 0},
                    {"DialogueLine", {{"m_TermId", std::string("Dialogue/") + key}, {"m_DefaultValue", key}}}}}}});
        return {{"$type", "DialogueSettings"},
                {"ID", id()},
                {"Characters",
                 {{{"Name", "Elder"},
                   {"LocalizedName", {{"m_TermId", "Names/Elder"}, {"m_DefaultValue", "Elder"}}},
                   {"_poses", {{{"Type", 0}, {"Visual", "sprites/elder"}}}}}}},
                {"Dialogues", dialogues}};
    }
} // namespace

TEST(CampfirePopup, FlagsUnheardChaptersAndMarksADialogueHeardOnceItWasRead)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::FakeGameContext context;
    Scripts::Testing::ScreenHolderLocatorStub locator;
    SeenKeys seen;
    seen.Keys = {"arrival"};
    Scripts::Testing::TestScreenStack stack;
    stack.RegisterTemplate<CampfirePopup>(CampfirePopup::TemplateAddress, &CampfirePopup::BuildTemplate);
    stack.RegisterTemplate<CharacterDialogPopup>(CharacterDialogPopup::TemplateAddress,
                                                 &CharacterDialogPopup::BuildTemplate);
    locator.Holder = stack.holder;
    context.DependencyManager().Register(std::vector<Descriptor>{{&locator}, {&seen}});
    stack.Start(context, runtime);
    Scripts::Testing::SettingsRegistryLoad settings("DialogueSettings", Dialogues());

    const Term first("Campfire/first", "First");
    const Term second("Campfire/second", "Second");
    CampfirePopupData data;
    data.Segments.push_back({first, {"arrival"}});
    data.Segments.push_back({second, {"arrival", "gate"}});
    runtime.Await(stack.holder->Show(CampfirePopup::ID, std::move(data), true)->WaitForShow());
    CampfirePopup* popup = stack.holder->GetOnStack<CampfirePopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RowTexts(),
              (std::vector<std::string>{first.GetTranslation(), second.GetTranslation() + CampfirePopup::NewMark}));

    auto reading = popup->PlaySegment(1);
    std::vector<std::string> lines;
    while (!reading.IsCompleted())
    {
        CharacterDialogPopup* dialogue = nullptr;
        runtime.RunUntil(
            [&]
            {
                dialogue = stack.holder->GetOnStack<CharacterDialogPopup>(true);
                return reading.IsCompleted() || (dialogue != nullptr && dialogue->IsScreenOnStack());
            });
        if (reading.IsCompleted() || dialogue == nullptr)
            break;
        lines.push_back(dialogue->Data().DialogLines.at(0).DialogLineLoc.GetTerm());
        dialogue->ContinueClick();
        runtime.RunUntil([&] { return reading.IsCompleted() || !dialogue->IsScreenOnStack(); });
        runtime.RunFrames(2);
    }
    runtime.Await(reading);
    EXPECT_EQ(lines, (std::vector<std::string>{"Dialogue/arrival", "Dialogue/gate"}));
    EXPECT_EQ(seen.Marked, (std::vector<std::string>{"arrival", "gate"}));
    EXPECT_EQ(popup->RowTexts(), (std::vector<std::string>{first.GetTranslation(), second.GetTranslation()}));
    stack.Stop();
}
