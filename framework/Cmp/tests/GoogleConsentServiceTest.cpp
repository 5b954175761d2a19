/*
 * Drives a GoogleConsentService through ConsentSdk's static state: a test may plant an update or
 * form error, then runs InitializeAsync before TryShowDialogAsync. The answer, the number of form
 * requests and the captured log together show which path the service took.
 */
#include "framework/Cmp/GoogleConsentService.h"

#include "engine/log/Log.h"
#include "engine/platform/ConsentSdk.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Platform::ConsentFormError;
using Engine::Platform::ConsentSdk;
using Korvel::Framework::Cmp::Google::GoogleConsentService;

namespace
{
    constexpr const char* TestDevice = "0123456789ABCDEF0123456789ABCDEF";

    class GoogleConsentServiceTest : public testing::Test
    {
    protected:
        // Planted errors and request counts are static, so without a reset on both sides one
        // test's error would reach the next.
        GoogleConsentServiceTest() { ConsentSdk::Reset(); }
        ~GoogleConsentServiceTest() override { ConsentSdk::Reset(); }

        // Members are built in this order and destroyed in reverse, so the runtime and the log
        // capture are in place for the service's whole life.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Log::ScopedCapture m_Log;
        GoogleConsentService m_Service{TestDevice};
    };
} // namespace

TEST_F(GoogleConsentServiceTest, WithoutARequiredFormTheDialogAnswersTrueAtOnce)
{
    auto initialized = m_Service.InitializeAsync();
    EXPECT_TRUE(initialized.IsCompleted());
    auto shown = m_Service.TryShowDialogAsync();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(ConsentSdk::FormRequests(), 1);

    // ASSERT rather than EXPECT: with an empty list the test must stop before it reads element 0.
    ASSERT_EQ(ConsentSdk::UpdateRequests().size(), 1u);
    const auto requests = ConsentSdk::UpdateRequests();
    const auto& request = requests[0];
    EXPECT_FALSE(request.TagForUnderAgeOfConsent);
    ASSERT_TRUE(request.DebugSettings.has_value());
    EXPECT_EQ(request.DebugSettings->DebugGeography, 1);
    // The test build is a debug build: the device id goes with the request, never to the log.
    EXPECT_EQ(request.DebugSettings->TestDeviceHashedIds, std::vector<std::string>{TestDevice});
    for (const std::string& line : m_Log.Messages())
        EXPECT_EQ(line.find(TestDevice), std::string::npos) << line;
}

TEST_F(GoogleConsentServiceTest, ARefreshErrorAnswersFalseAtOnceWithoutAskingForTheForm)
{
    ConsentSdk::SetUpdateError(ConsentFormError{2, "Consent info update failed"});
    m_Runtime.Await(m_Service.InitializeAsync());
    auto shown = m_Service.TryShowDialogAsync();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(ConsentSdk::FormRequests(), 0);
    EXPECT_TRUE(m_Log.Contains("#### Consent info update failed"));
}

TEST_F(GoogleConsentServiceTest, AFormErrorAnswersFalseAndEveryLaterCallFalseAtOnce)
{
    ConsentSdk::SetFormError(ConsentFormError{7, "Form unavailable"});
    m_Runtime.Await(m_Service.InitializeAsync());
    EXPECT_FALSE(m_Runtime.Await(m_Service.TryShowDialogAsync()));
    EXPECT_TRUE(m_Log.Contains("#### Form unavailable"));

    // With the planted error gone, a false answer can only come from what the service remembered;
    // the count staying at 1 confirms that the form was not requested again.
    ConsentSdk::SetFormError(std::nullopt);
    auto again = m_Service.TryShowDialogAsync();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(ConsentSdk::FormRequests(), 1);
}
