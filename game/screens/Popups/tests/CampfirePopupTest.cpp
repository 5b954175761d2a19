// The campfire popup on a real screen stack: its chapters and their dialogues with the new
// markers, reading a dialogue line by line, and the way back to the chapters.
#include "game/Popups/CampfirePopup.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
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
    using Scripts::Runtime::Screens::Popups::CampfireDialogueItemView;
    using Scripts::Runtime::Screens::Popups::CampfirePopup;
    using Scripts::Runtime::Screens::Popups::CampfirePopupData;
    using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Term = Korvel::Framework::Localization::LocalizedTermId;
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    // Stands in for the store of seen dialogues. Tests fill Keys to say what was seen beforehand;
    // Marked records only the calls made since, in order and with repeats, so a test can tell what
    // the popup itself marked.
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

    // One line spoken by Elder. The term gets a prefix, so "gate1" becomes "Dialogue/gate1", the
    // form the reading test compares with; the default text stays "gate1".
    Json Line(const std::string& term)
    {
        return {{"_characterKey", {{"Value", "Elder"}}},
                {"Pose", 0},
                {"DialogueLine", {{"m_TermId", "Dialogue/" + term}, {"m_DefaultValue", term}}}};
    }

    // "arrival" (one line), "gate" (three lines) and "nameless" (one line, no name term).
    Json Dialogues()
    {
        const auto id = &Scripts::Testing::SettingsRegistryLoad::NewId;
        // For "gate" this gives the term "Names/gate" with the default text "The gate".
        const auto named = [](const char* key) {
            return Json{{"m_TermId", std::string("Names/") + key}, {"m_DefaultValue", std::string("The ") + key}};
        };
        Json dialogues = Json::array();
        dialogues.push_back({{"Key", "arrival"}, {"Name", named("arrival")}, {"DialogueData", {Line("arrival")}}});
        dialogues.push_back({{"Key", "gate"},
                             {"Name", named("gate")},
                             {"DialogueData", {Line("gate1"), Line("gate2"), Line("gate3")}}});
        // Has no Name entry at all, so its row has to fall back to the key.
        dialogues.push_back({{"Key", "nameless"}, {"DialogueData", {Line("nameless")}}});
        // The parts refer to each other by value: the character's name must equal the
        // _characterKey in Line, pose 0 must exist for it, and its visual must be the address the
        // fixture adds to the catalog.
        return {{"$type", "DialogueSettings"},
                {"ID", id()},
                {"Characters",
                 {{{"Name", "Elder"},
                   {"LocalizedName", {{"m_TermId", "Names/Elder"}, {"m_DefaultValue", "Elder"}}},
                   {"_poses", {{{"Type", 0}, {"Visual", "sprites/elder"}}}}}}},
                {"Dialogues", dialogues}};
    }

    // What a row shows.
    struct Row
    {
        std::string Text;
        bool New = false;
        bool Back = false;
        // Compares all three fields, so an expected row that gives only a text also demands no new
        // marker and no back icon.
        bool operator==(const Row&) const = default;
        // Lets the test framework print rows in a failure message, for example {The gate, new}.
        friend std::ostream& operator<<(std::ostream& out, const Row& row)
        {
            return out << "{" << row.Text << (row.New ? ", new" : "") << (row.Back ? ", back" : "") << "}";
        }
    };

    class CampfirePopupTest : public ::testing::Test
    {
    protected:
        // Sprite, templates and services are all registered before the stack starts with this
        // context.
        CampfirePopupTest()
        {
            Engine::Catalog::Current().Add(
                "sprites/elder",
                std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("elder", 4, 4)));
            // Both popups need a template, as reading a dialogue from the campfire popup opens the
            // second one.
            stack.RegisterTemplate<CampfirePopup>(CampfirePopup::TemplateAddress, &CampfirePopup::BuildTemplate);
            stack.RegisterTemplate<CharacterDialogPopup>(CharacterDialogPopup::TemplateAddress,
                                                         &CharacterDialogPopup::BuildTemplate);
            locator.Holder = stack.holder;
            context.DependencyManager().Register(std::vector<Descriptor>{{&locator}, {&seen}});
            stack.Start(context, runtime);
        }
        // Runs before any member is destroyed, so the stack stops while the services whose
        // addresses were registered still exist.
        ~CampfirePopupTest() override { stack.Stop(); }

        // Opens the popup with two chapters and returns once it is shown. "arrival" belongs to
        // both, and the second also has an empty key, which must not become a row.
        CampfirePopup* Show()
        {
            CampfirePopupData data;
            data.Segments.push_back({first, {"arrival"}});
            data.Segments.push_back({second, {"arrival", "", "gate", "nameless"}});
            runtime.Await(stack.holder->Show(CampfirePopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<CampfirePopup>(true);
        }

        static std::vector<Row> Rows(const CampfirePopup& popup)
        {
            std::vector<Row> rows;
            for (const auto& item : popup.Items())
            {
                // Rows that no longer exist are skipped, so positions in the result match those in
                // Items() only while all rows are alive.
                const CampfireDialogueItemView* row = item.Get();
                if (row == nullptr)
                    continue;
                rows.push_back(
                    {row->m_NameText->GetText(), row->m_NewIndicator->ActiveSelf(), row->m_BackIcon->ActiveSelf()});
            }
            return rows;
        }

        static void Tap(const CampfirePopup& popup, size_t row)
        {
            // A failed assertion here leaves only this helper; the calling test goes on with the
            // failure recorded.
            ASSERT_LT(row, popup.Items().size());
            popup.Items()[row]->m_Button->Press();
        }

        // Taps through every dialogue popup the reading opens; each popup's line, and how many
        // dialogues were marked seen while it showed.
        struct Shown
        {
            std::string Line;
            size_t MarkedMeanwhile = 0;
        };
        // The expected count limits the loop, and a popup that fails to appear ends it early. The
        // caller therefore has to check the size of the result before using its entries.
        std::vector<Shown> ReadEveryPopup(size_t expected)
        {
            std::vector<Shown> shown;
            for (size_t i = 0; i < expected; ++i)
            {
                CharacterDialogPopup* dialogue = stack.WaitForPopup<CharacterDialogPopup>(runtime);
                if (dialogue == nullptr)
                    break;
                EXPECT_EQ(dialogue->Data().DialogLines.size(), 1u) << "one line a popup";
                // The number of marks is taken before the press, so even for the last popup it
                // tells the state before its line was read.
                shown.push_back({dialogue->Data().DialogLines.at(0).DialogLineLoc.GetTerm(), seen.Marked.size()});
                Engine::UI::Button* next = dialogue->m_ContinueButton.Get();
                // The continue button may not be active yet when the popup appears, so the press
                // waits for it.
                runtime.RunUntil([next] { return next->Owner()->ActiveSelf(); });
                next->Press();
                // Without this wait the next round could pick up the popup that is still closing
                // and count it twice.
                runtime.RunUntil([dialogue] { return !dialogue->IsScreenOnStack(); });
            }
            // Gives the reading a few frames after the last popup closes to mark the dialogue and
            // refresh its row.
            runtime.RunFrames(3);
            return shown;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        SeenKeys seen;
        Scripts::Testing::TestScreenStack stack;
        // Members are initialised before the constructor's body runs, so the dialogue settings are
        // loaded by the time the stack starts.
        Scripts::Testing::SettingsRegistryLoad settings{"DialogueSettings", Dialogues()};
        const Term first{"Campfire/first", "First"};
        const Term second{"Campfire/second", "Second"};
        // Expected texts go through the same translation as the popup's, so the comparisons do not
        // depend on whether a translation for the term is loaded.
        const std::string back = Term("Campfire/Back", "Back").GetTranslation();
    };
} // namespace

TEST_F(CampfirePopupTest, MarksNewTheChaptersAndDialoguesNotSeenAndListsADialogueWithoutANameByItsKey)
{
    // The first chapter holds nothing but "arrival", so it is not new. The second still has "gate"
    // and "nameless" unseen and keeps its marker.
    seen.Keys = {"arrival"};
    CampfirePopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Rows(*popup), (std::vector<Row>{{first.GetTranslation(), false}, {second.GetTranslation(), true}}));
    EXPECT_EQ(popup->CurrentSegment(), nullptr);

    Tap(*popup, 1);
    // Compares addresses: the popup must point into its own data, not at an equal chapter
    // elsewhere.
    ASSERT_EQ(popup->CurrentSegment(), &popup->Data().Segments[1]);
    // Four keys less the empty one leave three dialogues, and the back row makes four rows:
    // "arrival" at 1, "gate" at 2 and "nameless" at 3.
    EXPECT_EQ(Rows(*popup), (std::vector<Row>{{back, false, true},
                                              {Term("Names/arrival", "The arrival").GetTranslation(), false},
                                              {Term("Names/gate", "The gate").GetTranslation(), true},
                                              {"nameless", true}}))
        << "the back row first, the empty key left out";
    EXPECT_EQ(popup->Items()[0]->SegmentKey(), CampfireDialogueItemView::BackKey);
    EXPECT_EQ(popup->Items()[3]->SegmentKey(), "nameless");

    Tap(*popup, 0);
    EXPECT_EQ(popup->CurrentSegment(), nullptr);
    EXPECT_EQ(Rows(*popup).size(), 2u) << "back on the chapters";
}

TEST_F(CampfirePopupTest, ADialogueReadLineByLineIsSeenOnlyAfterItsLastLineAndClearsItsChaptersMarker)
{
    // Leaves "gate" as the only unseen dialogue, so the second chapter's marker depends on it
    // alone.
    seen.Keys = {"arrival", "nameless"};
    CampfirePopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, 1);
    // Row 0 leads back and row 1 is "arrival", so row 2 is "gate" with its three lines.
    Tap(*popup, 2);
    const auto shown = ReadEveryPopup(3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Line, "Dialogue/gate1");
    EXPECT_EQ(shown[1].Line, "Dialogue/gate2");
    EXPECT_EQ(shown[2].Line, "Dialogue/gate3");
    for (const Shown& each : shown)
        EXPECT_EQ(each.MarkedMeanwhile, 0u) << each.Line << ": not seen before its last line was read";
    // One mark for the whole dialogue, not one for each line.
    EXPECT_EQ(seen.Marked, std::vector<std::string>{"gate"});
    EXPECT_EQ(stack.holder->GetOnStack<CharacterDialogPopup>(false), nullptr);
    // Checked before leaving the chapter, so the open list itself must have been refreshed.
    EXPECT_FALSE(Rows(*popup).at(2).New) << "the row read loses its marker";

    Tap(*popup, 0);
    EXPECT_EQ(Rows(*popup), (std::vector<Row>{{first.GetTranslation(), false}, {second.GetTranslation(), false}}))
        << "its last unseen dialogue read, the chapter is no longer new";
}

TEST_F(CampfirePopupTest, ADialogueTheSettingsDoNotHoldShowsNothingAndStaysUnseen)
{
    // "lost" is a key that Dialogues() does not define.
    CampfirePopupData data;
    data.Segments.push_back({first, {"lost"}});
    runtime.Await(stack.holder->Show(CampfirePopup::ID, std::move(data), true)->WaitForShow());
    CampfirePopup* popup = stack.holder->GetOnStack<CampfirePopup>(true);
    ASSERT_NE(popup, nullptr);
    Tap(*popup, 0);
    ASSERT_EQ(Rows(*popup).size(), 2u);
    // With no settings to take a name from, the row shows the key and is still listed as new.
    EXPECT_EQ(Rows(*popup)[1], (Row{"lost", true}));
    // Called directly and not by a tap, because the test can then wait for the reading to end
    // before checking that nothing opened.
    runtime.Await(popup->PlayDialogue("lost"));
    EXPECT_EQ(stack.holder->GetOnStack<CharacterDialogPopup>(false), nullptr);
    EXPECT_TRUE(seen.Marked.empty());
    EXPECT_TRUE(Rows(*popup)[1].New);
}

TEST_F(CampfirePopupTest, EveryShowingStartsOnTheChapters)
{
    CampfirePopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    // Leaves the popup inside a chapter, so the second showing has something to reset.
    Tap(*popup, 1);
    ASSERT_NE(popup->CurrentSegment(), nullptr);
    popup->m_CloseButton->Press();
    runtime.RunUntil([popup] { return !popup->IsScreenOnStack(); });
    ASSERT_FALSE(popup->IsScreenOnStack());

    // Getting the same object back matters: the checks below then prove that the state was reset,
    // not that a new popup was made.
    ASSERT_EQ(Show(), popup) << "the stack keeps the one popup";
    EXPECT_EQ(popup->CurrentSegment(), nullptr);
    EXPECT_EQ(Rows(*popup).size(), 2u);
    EXPECT_FALSE(Rows(*popup)[0].Back);
}
