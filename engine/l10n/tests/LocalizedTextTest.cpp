/*
 * Checks that a label's Text follows the process-wide Localization while its LocalizedText is
 * enabled, and keeps its text otherwise. The fixture fills that shared object before each test and
 * clears it afterwards, so no language or term leaks into the next one.
 */
#include "engine/l10n/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/l10n/Localization.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::Localization;
using Engine::LocalizedText;
using Engine::SceneObject;
using Engine::UI::Text;

namespace
{
    class LocalizedTextTest : public ::testing::Test
    {
    protected:
        LocalizedTextTest()
        {
            Localization::Current().Clear();
            // English is added first to an emptied set and so becomes current; adding Czech after
            // it does not change that.
            Localization::Current().SetTerm("English", "Menu/Play", "Play");
            Localization::Current().SetTerm("Czech", "Menu/Play", "Hrát");
        }
        ~LocalizedTextTest() override { Localization::Current().Clear(); }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(LocalizedTextTest, FollowsTheLanguageWhileEnabled)
{
    SceneObject* label = SceneObject::Create("Label");
    auto* text = label->AddComponent<Text>();
    text->SetText("designer text");
    auto* localized = label->AddComponent<LocalizedText>();
    EXPECT_EQ(text->GetText(), "designer text") << "no term yet";

    localized->SetTerm("Menu/Play");
    EXPECT_EQ(text->GetText(), "Play");
    // Reaches the label only through the change event, as nothing here calls Refresh.
    Localization::Current().SetLanguage("Czech");
    EXPECT_EQ(text->GetText(), "Hrát");

    localized->SetEnabled(false);
    // The event is raised while the component is unsubscribed, so the Czech text stays until
    // enabling refreshes it.
    Localization::Current().SetLanguage("English");
    EXPECT_EQ(text->GetText(), "Hrát") << "a disabled component does not listen";
    localized->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "Play") << "enabling shows the current language";

    localized->SetTerm("Menu/Unknown");
    EXPECT_EQ(text->GetText(), "Play") << "a term without a translation leaves the text";
    EXPECT_FALSE(localized->Refresh());

    Engine::Destroy(label);
    // Runs a frame after Destroy, before the event is raised again.
    runtime.RunFrames(1);
    // English is current here, so this is a real change that raises the event; choosing English
    // again would raise none and prove nothing.
    EXPECT_TRUE(Localization::Current().SetLanguage("Czech")) << "a destroyed component is not called";
}
