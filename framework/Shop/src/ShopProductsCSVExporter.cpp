/*
 * Builds the catalogue text for the store console, a fixed header followed by one CSV row for each
 * product. A row takes the product's numeric price or, when that is 0, the number at the start of
 * its price text.
 */
#include "framework/Shop/ShopProductsCSVExporter.h"

#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <optional>
#include <regex>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Shop
{
    namespace
    {
        // The first number of the price text; none when the text does not begin with one.
        std::optional<double> PriceInText(const std::string& text)
        {
            // Every part of the pattern is optional, so the search always succeeds at the first
            // character, if only with an empty match. "€1.99" gives length 0 and so no price,
            // while "1.99 €" gives "1.99".
            static const std::regex number("[0-9]*[.,]?[0-9]*");
            std::smatch match;
            if (!std::regex_search(text, match, number) || match.length(0) == 0)
                return std::nullopt;
            std::string digits = match.str(0);
            // The invariant culture expects a point as the decimal sign: "4,99" becomes "4.99".
            std::replace(digits.begin(), digits.end(), ',', '.');
            double price = 0;
            if (!Engine::Text::Culture::Invariant().TryParseDouble(digits, price))
                return std::nullopt;
            return price;
        }
    } // namespace

    std::string ShopProductsCSVExporter::CreateCsv(const std::vector<std::shared_ptr<ShopProduct>>& products)
    {
        std::string csv = "Product ID,Published State,Purchase Type,Auto Translate,Locale; Title; Description,Auto "
                          "Fill Prices,Price,Pricing Template ID\n";
        for (const auto& product : products)
        {
            double price = product->Price;
            if (price == 0)
            {
                std::optional<double> parsed = PriceInText(product->_ProductPrice);
                if (!parsed)
                    LoggingConfiguration::GetLogger<ShopProductsCSVExporter>().Warning(
                        "The price text '{}' of {} holds no number; its price is written as 0.", product->_ProductPrice,
                        product->ProductId());
                price = parsed.value_or(0);
            }
            // The price is written in millionths and without decimals, so 1.99 becomes 1990000.
            // The last column stays empty.
            csv += product->ProductId() + ", published, managed_by_android, false, en_US; " + product->ProductName() +
                   "; " + product->Description() + ",true, " +
                   Engine::Text::Culture::Invariant().Format(price * 1000000, "F0") + ",\n";
        }
        return csv;
    }
} // namespace Korvel::Framework::Shop
