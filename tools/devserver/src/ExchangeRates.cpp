/*
 * Keeps a table of currency values and answers exchange-rate requests from it. The table comes
 * from a JSON file in the data directory, or from built-in values when that file can't be opened.
 * The route handler shares the loaded table read-only and divides two entries for each request.
 */
#include "tools/devserver/ExchangeRates.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace DevServer
{
    RateTable BuiltInRates()
    {
        // Each value is the worth of one unit in USD, so USD itself is 1.0.
        return {{"USD", 1.0}, {"EUR", 1.08}, {"GBP", 1.27}, {"PLN", 0.25}, {"JPY", 0.0067}, {"CHF", 1.12}};
    }

    RateTable LoadRates(const std::filesystem::path& dataDir)
    {
        const std::filesystem::path path = dataDir / ExchangeRatesFileName;
        std::ifstream file(path);
        // Only a file that can't be opened falls back; one that opens with bad content throws
        // below.
        if (!file)
            return BuiltInRates();
        std::stringstream contents;
        contents << file.rdbuf();
        // With exceptions turned off, malformed text yields a discarded value, which the object
        // check rejects.
        const nlohmann::json table = nlohmann::json::parse(contents.str(), nullptr, false);
        if (!table.is_object())
            throw std::runtime_error("devserver exchange rates " + path.string() + ": not a JSON object");
        RateTable rates;
        for (const auto& [code, value] : table.items())
        {
            if (!value.is_number() || value.get<double>() <= 0)
                throw std::runtime_error("devserver exchange rates " + path.string() + ": the rate of " + code +
                                         " is not a positive number");
            rates[code] = value.get<double>();
        }
        return rates;
    }

    void RegisterExchangeRoutes(httplib::Server& server, std::shared_ptr<const RateTable> rates)
    {
        server.Get("/composer/vendor/exchange.php",
                   [rates](const httplib::Request& req, httplib::Response& res)
                   {
                       if (!req.has_param("base") || !req.has_param("target"))
                       {
                           res.status = 400;
                           return;
                       }
                       const auto base = rates->find(req.get_param_value("base"));
                       const auto target = rates->find(req.get_param_value("target"));
                       if (base == rates->end() || target == rates->end())
                       {
                           res.status = 404;
                           return;
                       }
                       // One EUR in PLN is 1.08 / 0.25 = 4.32. Ten significant digits replace the
                       // stream's default six, which matters for small rates such as JPY.
                       std::ostringstream rate;
                       rate.precision(10);
                       rate << base->second / target->second;
                       res.set_content(rate.str(), "text/plain");
                   });
    }
} // namespace DevServer
