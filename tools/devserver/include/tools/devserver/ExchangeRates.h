#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace DevServer
{
    // What one unit of each currency is worth in US dollars.
    using RateTable = std::map<std::string, double>;

    inline constexpr const char* ExchangeRatesFileName = "exchange_rates.json";

    // A few common currencies at round rates.
    RateTable BuiltInRates();
    // The data folder's exchange_rates.json ({"EUR": 1.08, ...}) when there is one, else the built-in
    // table; throws std::runtime_error naming the file when it is not such an object.
    RateTable LoadRates(const std::filesystem::path& dataDir);

    // GET /composer/vendor/exchange.php?base=<code>&target=<code>: what one unit of base is worth in
    // target, as a plain decimal; 404 when either code is not in the table, 400 without them.
    void RegisterExchangeRoutes(httplib::Server& server, std::shared_ptr<const RateTable> rates);
} // namespace DevServer
