/*
 * Keeps the saved purchase history up to date. OnStart loads the stored data and listens to each
 * product; a purchase is counted and time-stamped at once, and its value is booked later by a
 * coroutine that asks the exchange service for a euro rate and then a dollar rate. Those
 * coroutines outlive the call that started them, so after each wait they check a lifetime token,
 * which the destructor cancels, before touching the data again.
 */
#include "game/Shop/ZelvanShopDataService.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/text/Culture.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cmath>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Shop
{
    namespace
    {
        // Every character but the unreserved ones as %XX, as a query value needs.
        std::string EscapeDataString(const std::string& text)
        {
            static constexpr char Hex[] = "0123456789ABCDEF";
            std::string out;
            // Works on bytes, so a multi-byte UTF-8 character becomes several escapes; a space,
            // 0x20, becomes "%20". The unsigned type keeps c >> 4 within 0 to 15 for bytes above
            // 0x7F, where a signed char could give a negative index.
            for (const unsigned char c : text)
            {
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~')
                    out += static_cast<char>(c);
                else
                    out += {'%', Hex[c >> 4], Hex[c & 0x0F]};
            }
            return out;
        }

        bool IsSpace(char c)
        {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        }

        constexpr std::string_view CurrencySign = "\xC2\xA4";

        // The rate is the network's: a value it would take past every double is refused, so the
        // saved purchase history never holds an infinity.
        double Booked(double value, const std::string& currency, const char* target)
        {
            // NaN is refused as well as infinity. The throw happens before the caller's
            // assignment, so the previously stored value stays.
            if (!std::isfinite(value))
                throw std::runtime_error("The exchange rate of " + currency + " in " + target + " is out of range");
            return value;
        }
    } // namespace

    ZelvanShopDataService::ZelvanShopDataService(
        std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>> inAppProducts,
        std::string exchangeBaseAddress)
        : m_InAppProducts(std::move(inAppProducts)), m_ExchangeBaseAddress(std::move(exchangeBaseAddress))
    {
    }

    ZelvanShopDataService::~ZelvanShopDataService()
    {
        // Tells bookings that are still waiting for a rate to stop before they use this object's
        // members.
        m_Lifetime.Cancel();
    }

    void ZelvanShopDataService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        if (auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
            RegisterToManager(*persistence);
        // May be null; OnProductBought then leaves the last purchase time unchanged.
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
    }

    void ZelvanShopDataService::DeInitialize()
    {
        // Mirrors the Add calls in OnStart. Bookings already under way are not stopped here.
        for (const auto& product : m_InAppProducts)
            product->OnProductBought.Remove({this, &ZelvanShopDataService::OnProductBought});
    }

    void ZelvanShopDataService::OnStart()
    {
        if (m_PresistenceManager != nullptr)
            Load();
        for (const auto& product : m_InAppProducts)
            product->OnProductBought.Add({this, &ZelvanShopDataService::OnProductBought});
    }

    void ZelvanShopDataService::OnLoadSuccessful(std::shared_ptr<ShopData> loadedData)
    {
        // A load can succeed without delivering data, and the history then starts empty, just as
        // after a failed load.
        m_Data = loadedData != nullptr ? std::move(loadedData) : std::make_shared<ShopData>();
    }

    void ZelvanShopDataService::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<ShopData>();
    }

    // Reads a rate from the response body, or returns nothing if it is not a finite number. A body
    // of " (1.5) " is trimmed, loses its parentheses, parses as 1.5 and is returned as -1.5.
    std::optional<double> ZelvanShopDataService::ParseRate(std::string_view body)
    {
        const Engine::Text::Culture& invariant = Engine::Text::Culture::Invariant();
        std::string_view trimmed = body;
        while (!trimmed.empty() && IsSpace(trimmed.front()))
            trimmed.remove_prefix(1);
        while (!trimmed.empty() && IsSpace(trimmed.back()))
            trimmed.remove_suffix(1);
        // The invariant culture's parentheses for a negative amount, and its currency sign.
        const bool negative = trimmed.size() >= 2 && trimmed.front() == '(' && trimmed.back() == ')';
        if (negative)
            trimmed = trimmed.substr(1, trimmed.size() - 2);
        std::string text(trimmed);
        // Removes each occurrence wherever it stands. The sign takes more than one byte, so the
        // erase uses its full size.
        for (size_t sign = text.find(CurrencySign); sign != std::string::npos; sign = text.find(CurrencySign))
            text.erase(sign, CurrencySign.size());
        double value = 0;
        if (!invariant.TryParseDouble(text, value) || !std::isfinite(value))
            return std::nullopt;
        return negative ? -value : value;
    }

    // Has two ways to fail: an unsuccessful HTTP status throws, while a body that cannot be read
    // as a number gives -1. Callers therefore have to treat a rate of zero or less as no rate. The
    // currencies are taken by value so the coroutine owns them across the wait.
    Engine::Task<double> ZelvanShopDataService::GetPriceRate(std::string currency, std::string targetCurrency)
    {
        Engine::Net::HttpClient client(m_ExchangeBaseAddress);
        const std::string url = m_ExchangeBaseAddress + ExchangePath + "?base=" + EscapeDataString(currency) +
                                "&target=" + EscapeDataString(targetCurrency);
        const Engine::Net::HttpResponse response = co_await client.Send(Engine::Net::HttpRequest::Get(url));
        if (!response.IsSuccessStatusCode())
            throw std::runtime_error("The exchange rate of " + currency + " in " + targetCurrency + " failed: HTTP " +
                                     std::to_string(response.StatusCode));
        co_return ParseRate(response.Body).value_or(-1);
    }

    void ZelvanShopDataService::OnProductBought(const Korvel::Framework::Shop::GameProductEventArgs& args)
    {
        auto* product = dynamic_cast<Korvel::Framework::Shop::ShopProduct*>(args.Product);
        if (product == nullptr)
            return;
        // Counted before the rates are requested, so a failed request does not lose the purchase.
        ++m_Data->Purchases;
        if (m_TimeService != nullptr)
            m_Data->LastPurchaseTime = m_TimeService->Now();
        // Price and currency are passed by value, so the booking does not need the product after
        // this call.
        BookPurchaseAsync(product->Price, product->Currency).Forget();
    }

    // Converts the price twice and stores the results. With a price of 10, a euro rate of 0.9 and
    // a dollar rate of 1.1, LastPurchase becomes 9 and the running total grows by 11. When a rate
    // is not positive, the price is used unconverted.
    Engine::Task<> ZelvanShopDataService::BookPurchaseAsync(double price, std::string currency)
    {
        const Engine::CancellationToken gone = m_Lifetime.Token();
        try
        {
            const double euroRate = co_await GetPriceRate(currency, "EUR");
            if (gone.IsCancellationRequested())
                co_return;
            // Written before the dollar rate is requested, so it stays even if that second request
            // fails.
            m_Data->LastPurchase = euroRate > 0 ? Booked(euroRate * price, currency, "EUR") : price;
            const double dollarRate = co_await GetPriceRate(currency, "USD");
            if (gone.IsCancellationRequested())
                co_return;
            // The total is read after the wait and written back without another one in between, so
            // a booking that finished meanwhile is included.
            m_Data->CumuletiveSpendInUSD =
                Booked(m_Data->CumuletiveSpendInUSD + (dollarRate > 0 ? dollarRate * price : price), currency, "USD");
        }
        catch (const std::exception& error)
        {
            // The purchase stays counted; its value waits for no one.
            if (!gone.IsCancellationRequested())
                LoggingConfiguration::GetLogger<ZelvanShopDataService>().Warning(
                    "The purchase's value is not booked: {}", error.what());
        }
    }
} // namespace Scripts::Runtime::Shop
