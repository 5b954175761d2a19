/*
 * Drives the loading bar's progress, hint and user id display, and the text table lookups its
 * hints rest on. The fixture builds a small canvas by hand and wires its image and texts into the
 * bar's reference fields, so each bar test calls the bar and then reads the result back from those
 * components. The text table tests need no scene: they fill a table in memory and check what a
 * lookup by key or by index gives, with and without a translation. Content registrations and
 * localization terms are shared by the whole process, so the tests clear them around their use.
 */
#include "game/Boothstrap/SceneLoadingBar.h"
#include "engine/assets/Catalog.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Boothstrap/TextResources.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Boothstrap;

namespace
{
    class SceneLoadingBarTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Clears first, so registrations left by an earlier test cannot mix with the ones made
            // here.
            ResetGameContent();
            RegisterGameContent();
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            m_Canvas = canvas;
            m_Fill = Engine::SceneObject::Create("Fill", canvas)->AddComponent<Engine::UI::Image>();
            m_Upper = Engine::SceneObject::Create("Upper", canvas)->AddComponent<Engine::UI::Text>();
            m_Lower = Engine::SceneObject::Create("Lower", canvas)->AddComponent<Engine::UI::Text>();
            m_Hint = Engine::SceneObject::Create("Hint", canvas)->AddComponent<Engine::UI::Text>();
            m_UserId = Engine::SceneObject::Create("UserId", canvas)->AddComponent<Engine::UI::Text>();
            // The bar sits on the very object it gets as its loading canvas. When Finish takes the
            // canvas away, the bar and the raw pointers below go with it, so a test must not touch
            // them after that.
            m_Bar = canvas->AddComponent<SceneLoadingBar>();
            m_Bar->m_LoadingCanvas = canvas;
            m_Bar->m_LoadingFill = m_Fill;
            m_Bar->m_LoadingTextUpper = m_Upper;
            m_Bar->m_LoadingTextLower = m_Lower;
            m_Bar->m_HintsText = m_Hint;
            m_Bar->m_UserIdText = m_UserId;
        }

        void TearDown() override { ResetGameContent(); }

        Engine::Testing::HeadlessRuntime m_Runtime;
        // A reference that can tell whether its object still exists, which the raw pointers
        // cannot. The check after Finish depends on it.
        Engine::ObjectRef<Engine::SceneObject> m_Canvas;
        SceneLoadingBar* m_Bar = nullptr;
        Engine::UI::Image* m_Fill = nullptr;
        Engine::UI::Text* m_Upper = nullptr;
        Engine::UI::Text* m_Lower = nullptr;
        Engine::UI::Text* m_Hint = nullptr;
        Engine::UI::Text* m_UserId = nullptr;
    };
} // namespace

TEST_F(SceneLoadingBarTest, DirectProgressIsClampedAndShownOnBothTexts)
{
    // The order matters: -2.0 comes after the bar has reached 1.0 and must bring it back to 0.0,
    // so the form without a fraction may move backwards.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.4f, 0.4f}, {1.5f, 1.0f}, {-2.0f, 0.0f}};
    for (const auto& [given, shown] : cases)
    {
        m_Bar->SetProgress("Step", given);
        EXPECT_FLOAT_EQ(m_Bar->Progress(), shown) << given;
        EXPECT_FLOAT_EQ(m_Fill->FillAmount(), shown) << given;
    }
    EXPECT_EQ(m_Upper->GetText(), "Step");
    EXPECT_EQ(m_Lower->GetText(), "Step");
}

TEST_F(SceneLoadingBarTest, AdvancingMovesByTheFractionOfTheRemainingDistanceAndNeverBack)
{
    struct Case
    {
        float From, Target, Fraction, Expected;
    };
    // Expected is From + (Target - From) * Fraction, so 0 + 0.5 * 0.2 gives 0.1. A target behind
    // the bar leaves it at 0.8. In the last row 0.5 + 1.5 * 0.5 = 1.25 is clamped to 1.0; clamping
    // the target to 1.0 first would give 0.75 and fail.
    const Case cases[] = {{0.0f, 0.5f, 0.2f, 0.1f},
                          {0.8f, 0.5f, 0.2f, 0.8f},
                          {0.2f, 0.4f, 1.0f, 0.4f},
                          {0.2f, 0.4f, 0.0f, 0.2f},
                          {0.5f, 2.0f, 0.5f, 1.0f}};
    for (const Case& c : cases)
    {
        // Sets the starting point directly, which works even when the previous case ended higher,
        // as between the second row (0.8) and the third (0.2).
        m_Bar->SetProgress("x", c.From);
        m_Bar->SetProgress("x", c.Target, c.Fraction);
        EXPECT_FLOAT_EQ(m_Bar->Progress(), c.Expected) << c.From << " toward " << c.Target << " by " << c.Fraction;
    }
}

TEST_F(SceneLoadingBarTest, HintsComeFromTheHintsAssetAndTheUserIdIsShown)
{
    Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
    m_Bar->m_Hints = Engine::AssetRef("assets/Hints");
    m_UserId->SetText("old");
    const Engine::Task<> hints = m_Bar->SetHintDetailsAsync({});
    m_Runtime.Await(hints);
    const std::string hint = m_Hint->GetText();
    // Any entry of the table may be picked, including one without a text, so the test accepts all
    // the outcomes and does not depend on the choice.
    EXPECT_TRUE(hint == "First hint" || hint == "Second hint" || hint == LocalizationTextResource::Missing) << hint;
    // Loading the hints also empties the user id, which is why "old" was planted above. An id set
    // before the call would be lost, so SetUserId comes after it.
    EXPECT_EQ(m_UserId->GetText(), "");
    m_Bar->SetUserId("player-1");
    EXPECT_EQ(m_UserId->GetText(), "player-1");

    m_Bar->Finish();
    m_Runtime.RunFrames(1);
    EXPECT_TRUE(m_Canvas.IsNullOrDestroyed()) << "finishing takes the loading canvas away";
}

TEST_F(SceneLoadingBarTest, WithoutAHintsAssetNothingHappens)
{
    // m_Hints is left unset here. The planted text would change if the bar wrote even an empty
    // hint.
    m_Hint->SetText("kept");
    m_Runtime.Await(m_Bar->SetHintDetailsAsync({}));
    EXPECT_EQ(m_Hint->GetText(), "kept");
}

TEST(TextResourcesTest, KeysAndIndexesResolveWithTheirFallbacks)
{
    Engine::Log::ScopedCapture log;
    HintsTextResource hints;
    // The second entry has a key but no text, and a lookup by key treats it like a key that is not
    // there.
    hints.Texts = {{"one", std::string("First")}, {"blank", std::nullopt}};
    EXPECT_EQ(hints.GetByKey("one"), "First");
    EXPECT_EQ(hints.GetByKey("blank"), "No key or Localization present");
    EXPECT_EQ(hints.GetByKey("missing"), "No key or Localization present");
    EXPECT_EQ(hints.GetByIndex(0), "First");
    // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end. A bad
    // index gives an empty string and a log line, while a bad key gives the fallback text.
    EXPECT_EQ(hints.GetByIndex(2), "");
    EXPECT_EQ(hints.GetByIndex(-1), "");
    EXPECT_TRUE(log.Contains("Trying to get hint resource of non existing index -1"));
    EXPECT_TRUE(log.Contains("Trying to get hint resource of non existing index 2"));
}

TEST(TextResourcesTest, TheCurrentLanguagesTranslationOfTheTableTermComesFirst)
{
    auto& l10n = Engine::Localization::Current();
    // Terms outlive a test, so they are cleared here and again at the end. The English checks come
    // before any SetLanguage and so rely on English being the current language after Clear.
    l10n.Clear();
    l10n.SetTerm("English", "Hints/one", "First, translated");
    l10n.SetTerm("Czech", "Hints/one", "Prvni");
    l10n.SetTerm("English", "Hints/blank", "Blank, translated");
    l10n.SetTerm("English", "Other/two", "not this table's");
    HintsTextResource hints;
    hints.SetName("Hints");
    hints.Texts = {{"one", std::string("First")}, {"blank", std::nullopt}, {"two", std::string("Second")}};

    EXPECT_EQ(hints.GetByKey("one"), "First, translated");
    EXPECT_EQ(hints.GetByKey("blank"), "Blank, translated") << "a translation needs no value in the table";
    EXPECT_EQ(hints.GetByKey("two"), "Second") << "the term is the table's name and the key";
    // Switching the language does not fall back to English: "blank" still has an English term, yet
    // without a Czech one and without a value in the table it resolves to the fallback text.
    ASSERT_TRUE(l10n.SetLanguage("Czech"));
    EXPECT_EQ(hints.GetByIndex(0), "Prvni");
    EXPECT_EQ(hints.GetByKey("blank"), LocalizationTextResource::Missing) << "no Czech text and no value";
    l10n.Clear();
}
