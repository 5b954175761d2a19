/*
 * Replaces services that reach outside the game with plain fields a test sets and reads back.
 * Questions are answered from those fields at the time of the call, while calls that would act are
 * counted, listed or ignored. The asynchronous calls return tasks that are already finished, so a
 * test has nothing to wait for.
 */
#pragma once

#include "framework/Core/IService.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "game/Analytics/IZelvanRateUsService.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Rewards/IOfferWallRewardService.h"
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The offers, the offer wall, the rate-us prompt and the cloud profile as a test sets them.
namespace CommandsTesting
{
    class FakeOffers final : public Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator
    {
    public:
        ENGINE_DECLARE_BASES(FakeOffers, ISpecialOffersAggregator);
        using SpecialOfferList = Korvel::Framework::Shop::SpecialOffers::SpecialOfferList;
        // The condition only counts the offers on sale; the offers themselves, when a test gives them.
        size_t OnSale = 0;
        // Takes precedence over OnSale: with OnSale at 2 and one offer here, GetActive has one
        // entry.
        std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*> Offers;

        void AddOfferSystem(std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>,
                            Engine::DateTime) override
        {
        }
        // The test's offers, not owned.
        const SpecialOfferList& GetActive() override
        {
            // The list is rebuilt on each call, so a reference from an earlier call shows the new
            // content and old iterators into it are no longer valid.
            m_Active.clear();
            if (Offers.empty())
                m_Active.resize(OnSale);
            // An empty owner paired with the raw address gives a shared pointer that never deletes
            // the offer. The test must keep the offer alive while the list is in use.
            for (auto* offer : Offers)
                m_Active.emplace_back(std::shared_ptr<void>(), offer);
            return m_Active;
        }
        // A copy of the active list, since showing or buying an offer is not tracked here.
        SpecialOfferList GetNotShown() override { return GetActive(); }
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferEvent& OnOfferAdded() override { return m_Added; }
        void OfferBought(const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>&) override {}
        void Show(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer&) override {}
        void OnUpdate() override {}
        void OnStart() override {}

    private:
        SpecialOfferList m_Active;
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferEvent m_Added;
    };

    class FakeOfferWall final : public Scripts::Runtime::Rewards::IOfferWallRewardService
    {
    public:
        ENGINE_DECLARE_BASES(FakeOfferWall, IOfferWallRewardService);
        int64_t Credits = 0;
        int64_t GetOfferwallCredits() const override { return Credits; }
        // Only counts the request; Credits stays as it was.
        void CheckOfferWallCredits() override { ++Checks; }
        void CreditsConsumed() override { Credits = 0; }
        // Replaces the balance and does not add to it: setting 5 and then 3 leaves 3.
        void SetCreditsToAdd(int64_t credits) override { Credits = credits; }
        int32_t Checks = 0;
    };

    class FakeRateUs final : public Scripts::Runtime::Analytics::IZelvanRateUsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeRateUs, IZelvanRateUsService);
        // The two answers are independent: ShouldShow looks at Allowed alone, whatever Cooldown
        // says.
        bool Allowed = false;
        bool Cooldown = false;
        // Mutable because the const CooldownExpired counts its own calls.
        mutable int CooldownAsked = 0;
        // "show", "rate" and "later", in the order told.
        std::vector<std::string> Told;
        bool ShouldShow() const override { return Allowed; }
        bool CooldownExpired() const override
        {
            ++CooldownAsked;
            return Cooldown;
        }
        void Show() override { Told.emplace_back("show"); }
        void Rate() override { Told.emplace_back("rate"); }
        void Later() override { Told.emplace_back("later"); }
    };

    // A service as well, as the game's cloud-save service is.
    class FakeCloudProfile final : public Korvel::Framework::Core::IService,
                                   public Scripts::Runtime::Firebase::IFirebaseDBService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCloudProfile, Korvel::Framework::Core::IService, IFirebaseDBService);
        std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo> Previous;
        // The user ids linked, in order; a link fails while LinkFails is set.
        std::vector<std::string> Links;
        bool LinkFails = false;
        std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo> GetPreviousProfileInfo() const override
        {
            return Previous;
        }
        void SetPreviousProfileInfo(std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo>) override
        {
            Previous.reset();
        }
        std::string DataId() const override { return "data-id"; }
        // There is no sign-in service to hand out, though linking still works with one the caller
        // passes in.
        Scripts::Runtime::SignIn::ISignInService* GetSignInService() const override { return nullptr; }
        Engine::Task<> LinkWithSignInService(Scripts::Runtime::SignIn::ISignInService&, std::string userId) override
        {
            // Recorded before the failure is decided, so a failed attempt is listed too: linking
            // "a" while LinkFails is set leaves "a" in Links.
            Links.push_back(std::move(userId));
            // The failure travels inside the returned task, so the call itself returns normally
            // and the error surfaces when the task is awaited.
            if (LinkFails)
                return Engine::Task<>::FromException(std::make_exception_ptr(std::runtime_error("no link")));
            return Engine::Task<>::CompletedTask();
        }
        // Succeeds at once and leaves Links and Previous as they were.
        Engine::Task<> UnLinkFromSignInService() override { return Engine::Task<>::CompletedTask(); }
        Scripts::Runtime::SignIn::GameInfo GetCurrentGameInfo() const override { return {}; }
        bool IsLoggedOutAfterSignIn() const override { return false; }
    };
} // namespace CommandsTesting
