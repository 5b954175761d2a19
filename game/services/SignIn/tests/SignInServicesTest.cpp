/*
 * Checks the names made from the enums, the rule for when a profile has info, and how the three
 * providers behave where no platform SDK answers a login.
 */
#include "game/SignIn/SignInServices.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::SignIn;

TEST(SignInRecords, NamesAreTheLowerCaseEnumNames)
{
    const std::tuple<SignInServiceType, SignInServiceAction, const char*, const char*> cases[] = {
        {SignInServiceType::Default, SignInServiceAction::Login, "default", "login"},
        {SignInServiceType::Facebook, SignInServiceAction::Clear, "facebook", "clear"},
        {SignInServiceType::Apple, SignInServiceAction::Logout, "apple", "logout"},
    };
    for (const auto& [type, action, service, name] : cases)
    {
        KorvIdChangeInfo info;
        info.Type = type;
        info.ServiceAction = action;
        // Set to the same type, so Origin() and Service() have to give the same name.
        info.OriginType = type;
        EXPECT_EQ(info.Service(), service);
        EXPECT_EQ(info.Action(), name);
        EXPECT_EQ(info.Origin(), service);
    }
}

TEST(SignInRecords, OnlyAPlatformProfileWithAnIdHasInfo)
{
    // Each half of the rule fails on its own: Default with an id, and Facebook without one.
    const std::tuple<SignInServiceType, const char*, bool> cases[] = {
        {SignInServiceType::Default, "profile", false}, {SignInServiceType::Default, "", false},
        {SignInServiceType::Facebook, "", false},       {SignInServiceType::Facebook, "profile", true},
        {SignInServiceType::Apple, "profile", true},
    };
    for (const auto& [type, profile, has] : cases)
        EXPECT_EQ((SignInServiceProfileInfo{type, profile, {}}.HasInfo()), has) << profile;
}

TEST(SignInProviders, WithoutPlatformSdksNobodyIsLoggedInAndNoLoginAnswers)
{
    // The Apple link is kept in the preferences, so a value left there would make that service
    // logged in from the start.
    Engine::Storage::Testing::ScopedPrefs prefs;
    int answers = 0;
    // Counts a call whatever it reports, so an answer of "not logged in" would be noticed too.
    const ISignInService::LoggedIn count = [&](ISignInService&, bool, const std::string&) { ++answers; };
    DefaultSignInService byDefault;
    FacebookService facebook;
    AppleSignInService apple;
    for (ISignInService* service : std::initializer_list<ISignInService*>{&byDefault, &facebook, &apple})
    {
        EXPECT_FALSE(service->IsLoggedIn());
        service->Login(count);
    }
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(facebook.Mode(), FacebookService::LoginMode::classic);

    // Links without a login, which is enough for IsLoggedIn because it reads only the stored
    // integer.
    apple.SetLinked();
    EXPECT_TRUE(apple.IsLoggedIn());
    EXPECT_EQ(Engine::Storage::Prefs::GetInt(AppleSignInService::LinkedKey), 1);
    apple.Logout();
    EXPECT_FALSE(apple.IsLoggedIn());
    // Written directly to the preferences, since the service itself stores only 0 or 1.
    Engine::Storage::Prefs::SetInt(AppleSignInService::LinkedKey, 2);
    EXPECT_FALSE(apple.IsLoggedIn()) << "linked only when the value is 1";
}
