/*
 * Plays the part of an offerwall SDK: it logs and records requests, keeps a currency balance in
 * one shared state, and answers by raising events. A typical request first notes itself through
 * Say, then reads or changes the state under the mutex, and last hands a closure to
 * detail::Deliver, which raises the events in the way the configured delivery asks for. The mutex
 * is released before delivery, so handlers may call back into the SDK. The events live outside
 * that state, one static object each.
 */
#include "engine/platform/OfferwallSdk.h"

#include "SdkDeliveries.h"
#include "engine/log/Log.h"

#include <mutex>

namespace Engine::Platform
{
    namespace
    {
        // Mutex covers the options, the connection flag and the two amounts. Earned waits here
        // until GetCurrencyBalance moves it into Balance.
        struct State
        {
            std::mutex Mutex;
            OfferwallOptions Options;
            SdkCallLog Calls;
            bool Connected = false;
            int64_t Balance = 0;
            // Earned and not reported yet.
            int64_t Earned = 0;
        };

        State& Shared()
        {
            static State state;
            return state;
        }

        // `line` goes to the debug log, while `kind` and `text` form the record that Calls and
        // CallsOf return.
        void Say(const std::string& kind, const std::string& text, const std::string& line)
        {
            Log::Get("Engine.Platform.OfferwallSdk").Debug("offerwall: the SDK would {} (stand-in)", line);
            Shared().Calls.Add({kind, text});
        }

        // Takes the non-recursive mutex itself, so callers have to leave their own locked block
        // before asking.
        SdkDelivery Delivery()
        {
            std::lock_guard lock(Shared().Mutex);
            return Shared().Options.Delivery;
        }
    } // namespace

    void OfferwallSdk::Placement::RequestContent()
    {
        Say("RequestContent", m_Name, "request the content of " + m_Name);
        // The name is copied into the closure because the placement may be gone by the time the
        // events are raised. Success comes before ready, in one delivery.
        detail::Deliver(Delivery(), 0,
                        [name = m_Name]
                        {
                            PlacementRequestSuccess().Invoke(name);
                            PlacementContentReady().Invoke(name);
                        });
    }

    // Show and dismiss follow each other in a single delivery: the wall counts as closed as soon
    // as it has opened.
    void OfferwallSdk::Placement::ShowContent()
    {
        Say("ShowContent", m_Name, "open the wall of " + m_Name);
        detail::Deliver(Delivery(), 0,
                        [name = m_Name]
                        {
                            PlacementContentShow().Invoke(name);
                            PlacementContentDismiss().Invoke(name);
                        });
    }

    // Sets the earnings that the next balance request will pay out, replacing unreported ones.
    // Balance, connection and recorded calls carry over; Reset clears those.
    void OfferwallSdk::Configure(OfferwallOptions options)
    {
        std::lock_guard lock(Shared().Mutex);
        Shared().Earned = options.CurrencyEarned;
        Shared().Options = std::move(options);
    }

    void OfferwallSdk::Reset()
    {
        {
            std::lock_guard lock(Shared().Mutex);
            State& state = Shared();
            state.Options = OfferwallOptions();
            state.Calls.Clear();
            state.Connected = false;
            state.Balance = 0;
            state.Earned = 0;
        }
        // Events are not part of State, so each is cleared by name; one added below needs a line
        // here, or its handlers outlast a reset.
        ConnectSuccess().Clear();
        ConnectFailure().Clear();
        PlacementRequestSuccess().Clear();
        PlacementRequestFailure().Clear();
        PlacementContentReady().Clear();
        PlacementContentShow().Clear();
        PlacementContentDismiss().Clear();
        RewardRequest().Clear();
        AwardCurrencyResponse().Clear();
        AwardCurrencyResponseFailure().Clear();
        SpendCurrencyResponse().Clear();
        SpendCurrencyResponseFailure().Clear();
        GetCurrencyBalanceResponse().Clear();
        GetCurrencyBalanceResponseFailure().Clear();
        EarnedCurrency().Clear();
    }

    void OfferwallSdk::Connect(const std::string& sdkKey)
    {
        // The key stays out of the log.
        Say("Connect", sdkKey.empty() ? "" : "(key)",
            sdkKey.empty() ? "connect without an SDK key" : "connect with the SDK key");
        bool fails = false;
        {
            // The flag changes now, before the event is delivered, and it changes even under
            // scripted delivery, where no event follows.
            std::lock_guard lock(Shared().Mutex);
            fails = Shared().Options.ConnectFails;
            Shared().Connected = !fails;
        }
        detail::Deliver(Delivery(), 0,
                        [fails]
                        {
                            if (fails)
                                ConnectFailure().Invoke(-1, "the stand-in refuses the connection");
                            else
                                ConnectSuccess().Invoke();
                        });
    }

    bool OfferwallSdk::IsConnected()
    {
        std::lock_guard lock(Shared().Mutex);
        return Shared().Connected;
    }

    void OfferwallSdk::SetUserId(const std::string& id)
    {
        Say("SetUserId", id, "take the user id " + id);
    }

    void OfferwallSdk::AddUserTag(const std::string& tag)
    {
        Say("AddUserTag", tag, "tag the user " + tag);
    }

    std::shared_ptr<OfferwallSdk::Placement> OfferwallSdk::CreatePlacement(const std::string& name)
    {
        Say("CreatePlacement", name, "make the placement " + name);
        return std::make_shared<Placement>(name);
    }

    // Pays out waiting earnings, then answers with the new total. With Balance 100 and Earned 25
    // it raises a balance of 125 and an earning of 25; asked again, it raises 125 alone.
    void OfferwallSdk::GetCurrencyBalance()
    {
        Say("GetCurrencyBalance", "", "ask for the currency balance");
        std::string name;
        int64_t balance = 0;
        int64_t earned = 0;
        {
            std::lock_guard lock(Shared().Mutex);
            State& state = Shared();
            name = state.Options.CurrencyName;
            earned = state.Earned;
            // Zeroed under the same lock that adds it to the balance, so two concurrent requests
            // can't both pay it out.
            state.Earned = 0;
            state.Balance += earned;
            balance = state.Balance;
        }
        detail::Deliver(Delivery(), 0,
                        [name, balance, earned]
                        {
                            GetCurrencyBalanceResponse().Invoke(name, balance);
                            if (earned > 0)
                                EarnedCurrency().Invoke(name, earned);
                        });
    }

    // Takes the amount off and answers with what is left: 30 from 100 gives 70. Waiting earnings
    // aren't counted until a balance request moves them over.
    void OfferwallSdk::SpendCurrency(int64_t amount)
    {
        Say("SpendCurrency", std::to_string(amount), "spend " + std::to_string(amount));
        std::string name;
        int64_t balance = 0;
        {
            std::lock_guard lock(Shared().Mutex);
            Shared().Balance -= amount;
            name = Shared().Options.CurrencyName;
            balance = Shared().Balance;
        }
        detail::Deliver(Delivery(), 0, [name, balance] { SpendCurrencyResponse().Invoke(name, balance); });
    }

    void OfferwallSdk::CompleteRequest(const std::string& requestId)
    {
        Say("CompleteRequest", requestId, "mark the reward request " + requestId + " handled");
    }

    // RewardRequest, the two AwardCurrency events and the failure events other than ConnectFailure
    // are raised by none of the methods above; they fire when other code invokes them through the
    // returned reference.
    ZELVAN_SDK_EVENT(OfferwallSdk, ConnectSuccess)
    ZELVAN_SDK_EVENT(OfferwallSdk, ConnectFailure, int32_t, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, PlacementRequestSuccess, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, PlacementRequestFailure, const std::string&, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, PlacementContentReady, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, PlacementContentShow, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, PlacementContentDismiss, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, RewardRequest, const std::string&, const std::string&, const std::string&, int32_t)
    ZELVAN_SDK_EVENT(OfferwallSdk, AwardCurrencyResponse, const std::string&, int64_t)
    ZELVAN_SDK_EVENT(OfferwallSdk, AwardCurrencyResponseFailure, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, SpendCurrencyResponse, const std::string&, int64_t)
    ZELVAN_SDK_EVENT(OfferwallSdk, SpendCurrencyResponseFailure, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, GetCurrencyBalanceResponse, const std::string&, int64_t)
    ZELVAN_SDK_EVENT(OfferwallSdk, GetCurrencyBalanceResponseFailure, const std::string&)
    ZELVAN_SDK_EVENT(OfferwallSdk, EarnedCurrency, const std::string&, int64_t)

    std::vector<OfferwallSdk::Call> OfferwallSdk::Calls()
    {
        return Shared().Calls.All();
    }

    std::vector<OfferwallSdk::Call> OfferwallSdk::CallsOf(const std::string& kind)
    {
        return Shared().Calls.Of(kind);
    }
} // namespace Engine::Platform
