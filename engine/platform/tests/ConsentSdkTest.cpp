/*
 * Checks the two consent steps, an information update and then a form if one is required. Each
 * step answers through its callback before the call returns, so the tests read the answers
 * straight away without running frames. The SDK's state is static, hence the Reset at both ends of
 * each test.
 */
#include "engine/platform/ConsentSdk.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Engine::Platform::ConsentDecision;
using Engine::Platform::ConsentFormError;
using Engine::Platform::ConsentSdk;

namespace
{
    struct Answers
    {
        // Separates a callback that never ran from one that ran without an error, since Error is
        // empty in both cases.
        int Calls = 0;
        std::optional<ConsentFormError> Error;
    };

    ConsentSdk::Callback Into(Answers& answers)
    {
        // Holds a reference, so the Answers object must outlive the callback.
        return [&answers](const std::optional<ConsentFormError>& error)
        {
            ++answers.Calls;
            answers.Error = error;
        };
    }
} // namespace

TEST(ConsentSdkTest, BothStepsAnswerAtOnceWithoutAFormAndTheDecisionStays)
{
    ConsentSdk::Reset();
    ConsentSdk::SetDecision(ConsentDecision::Given);
    Engine::Log::ScopedCapture log;
    Answers updated;
    Answers dismissed;
    // The distinctive string lets the log check below show that it is not written out.
    ConsentSdk::RequestConsentInfoUpdate({false, Engine::Platform::ConsentDebugSettings{1, {"ABCDEF"}}}, Into(updated));
    ConsentSdk::LoadAndShowConsentFormIfRequired(Into(dismissed));

    EXPECT_EQ(updated.Calls, 1);
    EXPECT_FALSE(updated.Error.has_value());
    EXPECT_EQ(dismissed.Calls, 1);
    EXPECT_FALSE(dismissed.Error.has_value());
    EXPECT_EQ(ConsentSdk::Decision(), ConsentDecision::Given);
    ASSERT_EQ(ConsentSdk::UpdateRequests().size(), 1u);
    EXPECT_EQ(ConsentSdk::UpdateRequests()[0].DebugSettings->DebugGeography, 1);
    EXPECT_EQ(ConsentSdk::FormRequests(), 1);
    EXPECT_FALSE(log.Contains("ABCDEF"));
    ConsentSdk::Reset();
    EXPECT_EQ(ConsentSdk::Decision(), ConsentDecision::Unknown);
}

TEST(ConsentSdkTest, TheKnobsMakeEachStepAnswerWithTheirError)
{
    ConsentSdk::Reset();
    ConsentSdk::SetUpdateError(ConsentFormError{3, "no network"});
    ConsentSdk::SetFormError(ConsentFormError{5, "form failed"});
    Answers updated;
    Answers dismissed;
    ConsentSdk::RequestConsentInfoUpdate({}, Into(updated));
    // The form step still runs after a failed update and answers with its own error.
    ConsentSdk::LoadAndShowConsentFormIfRequired(Into(dismissed));

    ASSERT_TRUE(updated.Error.has_value());
    EXPECT_EQ(updated.Error->Message, "no network");
    ASSERT_TRUE(dismissed.Error.has_value());
    EXPECT_EQ(dismissed.Error->ErrorCode, 5);
    ConsentSdk::Reset();
}
