/*
 * Checks the error popup as a small priority list: Push adds or replaces an entry, Pop removes one
 * by instigator, and the entry of highest priority is the one on display. The popup's own object
 * is active only while there is an entry. The fixture builds the popup with its labels and retry
 * button under an inactive object and then activates it. The tests compare the stored entries with
 * what the widgets show.
 */
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
using TextReference = Korvel::Framework::Core::Localization::TextReference;

namespace
{
    class ErrorPopupTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Wired before it comes up, as a template or a scene document does.
            Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
            object->SetActive(false);
            m_Caption = Engine::SceneObject::Create("Caption", object)->AddComponent<Engine::UI::Text>();
            m_Message = Engine::SceneObject::Create("Message", object)->AddComponent<Engine::UI::Text>();
            m_Retry = Engine::SceneObject::Create("Retry", object)->AddComponent<Engine::UI::Button>();
            m_Popup = object->AddComponent<ZelvanStandAloneErrorPopup>();
            m_Popup->m_CaptionLabel = m_Caption;
            m_Popup->m_MessageLabel = m_Message;
            m_Popup->m_RetryButton = m_Retry;
            // Activating brings the popup up with all its references set. It then switches itself
            // off again, so each test begins with it hidden.
            object->SetActive(true);
        }

        // Without a retry argument the function is empty, which the popup takes as having no retry
        // to offer.
        void Push(const void* instigator, int priority, const char* caption, std::function<void()> retry = {})
        {
            m_Popup->Push(instigator, priority, TextReference::Create(caption), TextReference::Create("message"),
                          std::move(retry));
        }

        bool Shown() const { return m_Popup->Owner()->ActiveSelf(); }
        // With no entry this gives an empty text, so a wrong state shows up as a failed comparison
        // and not as a null access.
        std::string Caption() const { return m_Popup->CurrentEntry() ? m_Popup->CurrentEntry()->Caption.Value() : ""; }

        Engine::Testing::HeadlessRuntime m_Runtime;
        ZelvanStandAloneErrorPopup* m_Popup = nullptr;
        Engine::UI::Text* m_Caption = nullptr;
        Engine::UI::Text* m_Message = nullptr;
        Engine::UI::Button* m_Retry = nullptr;
        // Only the addresses of these two are used, as instigator identities. Their equal values
        // do not matter.
        const int m_A = 0;
        const int m_B = 0;
    };
} // namespace

TEST_F(ErrorPopupTest, ComesUpHiddenAndShowsTheEntryOfHighestPriority)
{
    EXPECT_FALSE(Shown()) << "the popup hides itself when it comes up";
    Push(&m_A, 0, "low");
    Push(&m_B, 10, "high");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Caption(), "high");
    EXPECT_EQ(m_Caption->GetText(), "high");
    EXPECT_EQ(m_Message->GetText(), "message");

    // Removing the top entry brings back the one below, which was kept while it was covered.
    m_Popup->Pop(&m_B);
    EXPECT_EQ(Caption(), "low");
    m_Popup->Pop(&m_A);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

TEST_F(ErrorPopupTest, EachInstigatorAndEachPriorityKeepsOneEntry)
{
    Push(&m_A, 0, "first");
    // The priority differs from the first push, so the match is made on the instigator, and the
    // entry at priority 0 must go.
    Push(&m_A, 5, "second");
    ASSERT_EQ(m_Popup->Entries().size(), 1u) << "the same instigator replaces its entry";
    EXPECT_EQ(Caption(), "second");

    // Takes over priority 5 from the other instigator, so no two entries share a priority and the
    // order on display is never a tie.
    Push(&m_B, 5, "other");
    ASSERT_EQ(m_Popup->Entries().size(), 1u) << "the same priority replaces the other instigator's entry";
    EXPECT_EQ(m_Popup->Entries()[0].Instigator, &m_B);
}

TEST_F(ErrorPopupTest, TheRetryButtonShowsOnlyWithACallback)
{
    Push(&m_A, 0, "no retry");
    EXPECT_FALSE(m_Retry->Owner()->ActiveSelf());
    // Priority 1 puts this entry above the one without a callback, and the button follows the
    // entry on display.
    Push(&m_B, 1, "retry", [] {});
    EXPECT_TRUE(m_Retry->Owner()->ActiveSelf());
}

TEST_F(ErrorPopupTest, RetryTakesTheEntryAwayBeforeItsCallbackRuns)
{
    int retries = 0;
    Push(&m_A, 0, "below");
    Push(&m_B, 3, "failed",
         [&]
         {
             ++retries;
             // The popup already shows the entry below when the callback runs.
             EXPECT_EQ(Caption(), "below");
             // Uses the same instigator and priority as the failed entry. If that entry were
             // removed only after the callback, this new one would be taken away with it.
             Push(&m_B, 3, "failed again");
         });
    m_Retry->onClick.Invoke();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Caption(), "failed again") << "a callback that pushes again stays on display";
    // The entry below and the one pushed by the callback; the entry that was retried is gone.
    EXPECT_EQ(m_Popup->Entries().size(), 2u);
}
