/*
 * Plays an app store: it answers initialisation and purchases from a catalogue, some frames after
 * the request, through the caller's listener. Parse or SetCatalogue fills the shared state;
 * Initialize snapshots the products and, a frame later, makes the live Controller, which then
 * reports the purchases configured as pending at start. InitiatePurchase waits the configured
 * frames, then Finish either fails the purchase or has Report stamp it with a transaction and
 * receipt. Two checks drop late outcomes: a generation number that Reset raises, and whether the
 * controller is still the live one. The state is one unguarded static object.
 */
#include "engine/platform/Store.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine::Platform::Store
{
    namespace
    {
        // The position of a name is the value of its enumerator, in both directions: FromName
        // casts the index and ToString indexes by the value. Keep these arrays in step with the
        // enums.
        constexpr std::array<std::string_view, 3> ProductTypeNames{"Consumable", "NonConsumable", "Subscription"};
        constexpr std::array<std::string_view, 3> InitializationFailureNames{"PurchasingUnavailable",
                                                                             "NoProductsAvailable", "AppNotKnown"};
        constexpr std::array<std::string_view, 8> PurchaseFailureNames{
            "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
            "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

        // Matches exactly, case included. The exception for an unknown name is a
        // std::runtime_error, which Parse lets through and Load logs.
        template <typename E, size_t N> E FromName(const std::array<std::string_view, N>& names, std::string_view name)
        {
            for (size_t i = 0; i < N; ++i)
                if (names[i] == name)
                    return static_cast<E>(i);
            throw std::runtime_error("store: unknown value '" + std::string(name) + "'");
        }

        class Controller;

        struct State
        {
            std::vector<CatalogueEntry> Catalogue;
            StandInOptions Options;
            std::unique_ptr<Controller> Live;
            // Bumped by Reset, so outcomes scheduled before it are dropped.
            int Generation = 0;
            int Transactions = 0;
            // Purchases answered pending, in order.
            std::vector<std::string> Pending;
        };

        State& Current();

        // The catalogue's entry for the id; null when it lists none.
        const CatalogueEntry* CatalogueEntryFor(const std::string& id)
        {
            // The first entry wins when an id is listed twice. The pointer is good only until the
            // catalogue is replaced.
            for (const CatalogueEntry& entry : Current().Catalogue)
                if (entry.Id == id)
                    return &entry;
            return nullptr;
        }

        // The shortest fixed-point text that reads back as the value ("1.99" for 1.99).
        std::string ShortestText(double value)
        {
            std::array<char, 400> text{};
            const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
            return written.ec == std::errc() ? std::string(text.data(), written.ptr) : std::string("0");
        }

        // The text as written in the catalogue wins over the double, so a price like "1.990" keeps
        // its last zero; entries without text get the shortest form.
        std::string DecimalTextOf(const CatalogueEntry& entry)
        {
            return entry.DecimalPriceText.empty() ? ShortestText(entry.DecimalPrice) : entry.DecimalPriceText;
        }

        ProductMetadata MetadataOf(const CatalogueEntry& entry)
        {
            return {entry.Price,   entry.Title,        entry.Description,
                    entry.IsoCode, entry.DecimalPrice, DecimalTextOf(entry)};
        }

        // Millionths of the unit in plain decimal text ("1.99" -> 1990000); digits past the sixth
        // place are dropped, anything that is not such a text gives 0.
        int64_t MicrosOf(const std::string& decimal)
        {
            int64_t micros = 0;
            // Digits counted after the point, with -1 while none has been seen. A second point
            // therefore fails the test below and gives 0.
            int fraction = -1;
            bool negative = false;
            for (size_t i = 0; i < decimal.size(); ++i)
            {
                const char c = decimal[i];
                if (i == 0 && c == '-')
                    negative = true;
                else if (c == '.' && fraction < 0)
                    fraction = 0;
                else if (c >= '0' && c <= '9')
                {
                    // Further digits are skipped but still checked: "1.2345678" gives 1234567,
                    // while "1.2345678x" gives 0.
                    if (fraction >= 6)
                        continue;
                    // Leaves room for times ten plus the largest digit, so the next step can't
                    // overflow.
                    if (micros > (INT64_MAX - 9) / 10)
                        return 0;
                    micros = micros * 10 + (c - '0');
                    if (fraction >= 0)
                        ++fraction;
                }
                else
                    return 0;
            }
            // Scales up to six places: "1.99" arrives as 199 with two digits counted, and four
            // more tens make 1990000. Without a point all six are applied.
            for (int place = std::max(fraction, 0); place < 6; ++place)
            {
                if (micros > INT64_MAX / 10)
                    return 0;
                micros *= 10;
            }
            return negative ? -micros : micros;
        }

        // Picks the text of every product's "decimalPrice" out of the catalogue as it is written,
        // one entry per product (empty when it has none or it is not plain decimal text).
        class DecimalPriceTexts final : public nlohmann::json_sax<nlohmann::json>
        {
        public:
            std::vector<std::string> Texts;

            // Values that are not numbers go through Value too, so a string or null price leaves
            // the product's text empty.
            bool null() override { return Value({}); }
            bool boolean(bool) override { return Value({}); }
            bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
            bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
            bool number_float(number_float_t, const string_t& text) override
            {
                // Exponent notation such as 1e2 isn't plain decimal text. It leaves the text
                // empty, and DecimalTextOf then writes the double as 100.
                const bool plain = text.find_first_of("eE") == std::string::npos;
                return Value(plain ? text : std::string());
            }
            bool string(string_t&) override { return Value({}); }
            bool binary(binary_t&) override { return Value({}); }
            bool start_object(std::size_t) override
            {
                // Tested before the push, while the levels still describe the parent. An entry is
                // added even for a product without a price, which keeps the texts in step with the
                // products.
                if (InProducts())
                    Texts.emplace_back();
                m_Levels.push_back({true, m_Key});
                return true;
            }
            bool end_object() override
            {
                m_Levels.pop_back();
                return true;
            }
            bool start_array(std::size_t) override
            {
                m_Levels.push_back({false, m_Key});
                return true;
            }
            bool end_array() override
            {
                m_Levels.pop_back();
                return true;
            }
            bool key(string_t& name) override
            {
                m_Key = name;
                return true;
            }
            bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
            {
                return false;
            }

        private:
            // One open container: whether it is an object, and the last key seen before it opened.
            // For an element of a list that key isn't its own name.
            struct Level
            {
                bool Object = false;
                std::string Key;
            };

            // Directly inside the root's "products" list.
            bool InProducts() const
            {
                return m_Levels.size() == 2 && m_Levels[0].Object && !m_Levels[1].Object &&
                       m_Levels[1].Key == "products";
            }
            // Takes a value only when the open levels are root, "products" and one product, so a
            // decimalPrice nested deeper inside a product is ignored. Returning true keeps the
            // parser going.
            bool Value(std::string text)
            {
                if (m_Levels.size() == 3 && m_Levels[2].Object && m_Levels[1].Key == "products" &&
                    m_Key == "decimalPrice" && !Texts.empty())
                    Texts.back() = std::move(text);
                return true;
            }

            std::vector<Level> m_Levels;
            std::string m_Key;
        };

        // The unified receipt a Google Play purchase comes with.
        std::string GooglePlayReceipt(const Product& product, const CatalogueEntry* entry)
        {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const nlohmann::json purchase{
                {"orderId", product.transactionID},
                {"packageName", "com.korvel.zelvan"},
                {"productId", product.definition.id},
                {"purchaseTime", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                {"purchaseState", 0},
                {"purchaseToken", "standin-token-" + product.transactionID},
                {"quantity", 1},
                {"acknowledged", false}};
            // The price in micros comes from the catalogue's decimal text rather than the double,
            // and is 0 without an entry.
            const nlohmann::json details{
                {"productId", product.definition.id},
                {"type", product.definition.type == ProductType::Subscription ? "subs" : "inapp"},
                {"title", product.metadata.localizedTitle},
                {"description", product.metadata.localizedDescription},
                {"price", product.metadata.localizedPriceString},
                {"price_amount_micros", entry != nullptr ? MicrosOf(DecimalTextOf(*entry)) : 0},
                {"price_currency_code", product.metadata.isoCurrencyCode}};
            // JSON within JSON text: the payload is dumped into a string of the receipt, and the
            // purchase and details are dumped into strings of the payload, so a reader parses
            // three times to reach an order id.
            const nlohmann::json payload{
                {"json", purchase.dump()}, {"signature", "standin-signature"}, {"skuDetails", details.dump()}};
            const nlohmann::json receipt{
                {"Store", "GooglePlay"}, {"TransactionID", product.transactionID}, {"Payload", payload.dump()}};
            return receipt.dump();
        }

        class Extensions final : public IExtensionProvider
        {
        };

        // Waits the frames, then acts only if no Reset came in between. The generation is passed
        // by value, so it stays the one at the time of the request.
        Task<> AfterFrames(int frames, int generation, std::function<void()> action)
        {
            for (int i = 0; i < frames; ++i)
                co_await NextFrame();
            if (generation == Current().Generation)
                action();
        }

        class Controller final : public IStoreController
        {
        public:
            Controller(IStoreListener& listener, std::vector<Product> products)
                : m_Listener(&listener), m_Products(std::move(products))
            {
            }

            const std::vector<Product>& All() const override { return m_Products; }

            const Product* WithID(std::string_view id) const override
            {
                for (const Product& product : m_Products)
                    if (product.definition.id == id)
                        return &product;
                return nullptr;
            }

            void InitiatePurchase(const Product& product) override
            {
                // Only the id is kept, since the product may be gone when the frames have passed.
                const std::string id = product.definition.id;
                const StandInOptions& options = Current().Options;
                Log::Get("Engine.Platform.Store").Debug("store: purchase dialog for '{}' (stand-in)", id);
                Controller* self = this;
                // A controller replaced by a later initialisation answers nothing more.
                AfterFrames(std::max(0, options.PurchaseFrames), Current().Generation,
                            [self, id]
                            {
                                if (Current().Live.get() == self)
                                    self->Finish(id);
                            })
                    .Forget();
            }

            // Charges the product and reports it as the store reports a purchase; a product this
            // run did not register (one bought under an older id, say) is reported with its
            // catalogue entry's details.
            void Report(const std::string& id)
            {
                // Registered products are stamped in place, so All and WithID show the latest
                // transaction and receipt from now on. An unregistered one is built for this
                // report alone.
                Product* product = Find(id);
                Product unregistered;
                if (product == nullptr)
                {
                    unregistered.definition = {id, id, ProductType::Consumable};
                    if (const CatalogueEntry* entry = CatalogueEntryFor(id))
                    {
                        unregistered.definition.type = entry->Type;
                        unregistered.metadata = MetadataOf(*entry);
                    }
                    product = &unregistered;
                }
                const int transaction = ++Current().Transactions;
                // The id has to be set before the receipt is made, which contains it.
                product->transactionID = "standin-" + std::to_string(transaction);
                product->receipt = GooglePlayReceipt(*product, CatalogueEntryFor(id));
                // The listener gets a copy, because its handler may initialise or reset the store
                // and so destroy this controller. Nothing after the call touches a member.
                const Product reported = *product;
                const PurchaseProcessingResult result = m_Listener->ProcessPurchase(reported);
                if (result == PurchaseProcessingResult::Pending)
                    Current().Pending.push_back(id);
                Log::Get("Engine.Platform.Store")
                    .Debug("store: purchase of '{}' {} (stand-in)", id,
                           result == PurchaseProcessingResult::Complete ? "granted" : "kept pending");
            }

        private:
            // The registered product, to stamp a purchase on.
            Product* Find(const std::string& id) { return const_cast<Product*>(WithID(id)); }

            void Finish(const std::string& id)
            {
                // Options are read after the wait, so a change made while the purchase is under
                // way decides the outcome.
                const StandInOptions& options = Current().Options;
                const Product* product = Find(id);
                if (product == nullptr)
                    return;
                if (options.PurchaseFails)
                {
                    Log::Get("Engine.Platform.Store")
                        .Debug("store: purchase of '{}' failed: {} (stand-in)", id,
                               ToString(options.PurchaseFailReason));
                    const Product failed = *product;
                    m_Listener->OnPurchaseFailed(failed, options.PurchaseFailReason);
                    return;
                }
                Report(id);
            }

            IStoreListener* m_Listener;
            std::vector<Product> m_Products;
        };

        // Defined after Controller because destroying State needs the complete type behind the
        // Live pointer.
        State& Current()
        {
            static State state;
            return state;
        }

        Extensions& TheExtensions()
        {
            static Extensions extensions;
            return extensions;
        }

        // Joins the registered definitions with the catalogue of this moment. An id that it
        // doesn't list keeps the defaults of a new Product.
        std::vector<Product> ProductsFor(const ConfigurationBuilder& builder)
        {
            std::vector<Product> products;
            for (const ProductDefinition& definition : builder.Products())
            {
                Product product;
                product.definition = definition;
                product.definition.storeSpecificId = definition.id;
                if (const CatalogueEntry* entry = CatalogueEntryFor(definition.id))
                {
                    product.availableToPurchase = entry->Available;
                    product.metadata = MetadataOf(*entry);
                }
                products.push_back(std::move(product));
            }
            return products;
        }

        // Options are read now, a frame after the request. On failure an earlier live controller
        // stays in place.
        void CompleteInitialization(IStoreListener* listener, std::vector<Product> products)
        {
            State& state = Current();
            if (state.Options.InitializationFails)
            {
                Log::Get("Engine.Platform.Store")
                    .Debug("store: initialisation failed: {} (stand-in)",
                           ToString(state.Options.InitializationFailReason));
                listener->OnInitializeFailed(state.Options.InitializationFailReason,
                                             state.Options.InitializationFailMessage);
                return;
            }
            // Replaces and destroys any earlier controller. The new one is live before the
            // listener hears of it, so a purchase started inside OnInitialized passes the live
            // check.
            state.Live = std::make_unique<Controller>(*listener, std::move(products));
            Log::Get("Engine.Platform.Store")
                .Debug("store: initialised with {} products (stand-in)", state.Live->All().size());
            Controller* controller = state.Live.get();
            listener->OnInitialized(*controller, TheExtensions());
            // Copied because a handler may change the options during the loop. The check below
            // stops the reports once a handler has replaced or reset the controller.
            const std::vector<std::string> pending = state.Options.PendingAtStart;
            for (const std::string& id : pending)
                if (Current().Live.get() == controller)
                    controller->Report(id);
        }
    } // namespace

    std::string_view ToString(ProductType type)
    {
        return ProductTypeNames.at(static_cast<size_t>(type));
    }

    std::string_view ToString(InitializationFailureReason reason)
    {
        return InitializationFailureNames.at(static_cast<size_t>(reason));
    }

    std::string_view ToString(PurchaseFailureReason reason)
    {
        return PurchaseFailureNames.at(static_cast<size_t>(reason));
    }

    ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type)
    {
        m_Products.push_back({id, id, type});
        return *this;
    }

    // Replaces the catalogue and the options together, and only once the whole text has been read:
    // an error leaves both as they were. A live controller keeps the products it was made with.
    void Parse(std::string_view text)
    {
        nlohmann::json root;
        try
        {
            root = nlohmann::json::parse(text);
        }
        catch (const nlohmann::json::exception& error)
        {
            throw std::runtime_error(std::string("store: the catalogue is not JSON: ") + error.what());
        }
        // The text is read a second time to get prices as written, which the parsed tree doesn't
        // keep.
        DecimalPriceTexts decimals;
        nlohmann::json::sax_parse(text, &decimals);
        std::vector<CatalogueEntry> catalogue;
        StandInOptions options;
        try
        {
            for (const auto& item : root.value("products", nlohmann::json::array()))
            {
                CatalogueEntry entry;
                // The id is the one required field; the others have defaults, but a number given
                // as a title, say, still throws.
                entry.Id = item.at("id").get<std::string>();
                entry.Type = FromName<ProductType>(ProductTypeNames, item.value("type", "Consumable"));
                entry.Price = item.value("price", "");
                entry.Title = item.value("title", "");
                entry.Description = item.value("description", "");
                entry.IsoCode = item.value("isoCode", "");
                entry.DecimalPrice = item.value("decimalPrice", 0.0);
                entry.Available = item.value("available", true);
                // The texts come in product order, so the number of entries read so far is this
                // product's index.
                if (catalogue.size() < decimals.Texts.size())
                    entry.DecimalPriceText = decimals.Texts[catalogue.size()];
                catalogue.push_back(std::move(entry));
            }
            // Without a standIn object the defaults hold: purchases succeed after 3 frames and
            // initialisation works. The initialisation failure reason isn't read from the text.
            const nlohmann::json standIn = root.value("standIn", nlohmann::json::object());
            options.InitializationFails = standIn.value("initializationFails", false);
            if (standIn.contains("initializationFailMessage"))
                options.InitializationFailMessage = standIn.at("initializationFailMessage").get<std::string>();
            options.PurchaseFrames = standIn.value("purchaseFrames", 3);
            options.PurchaseFails = standIn.value("purchaseFails", false);
            options.PurchaseFailReason = FromName<PurchaseFailureReason>(
                PurchaseFailureNames, standIn.value("purchaseFailReason", "UserCancelled"));
            options.PendingAtStart = standIn.value("pendingAtStart", std::vector<std::string>{});
        }
        catch (const nlohmann::json::exception& error)
        {
            throw std::runtime_error(std::string("store: bad catalogue: ") + error.what());
        }
        Current().Catalogue = std::move(catalogue);
        Current().Options = std::move(options);
    }

    // Parse failures are logged, not thrown. A missing file changes nothing and isn't logged, and
    // a bad one leaves the store as it was.
    void Load(const std::filesystem::path& file)
    {
        std::error_code error;
        if (!std::filesystem::exists(file, error))
            return;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        try
        {
            Parse(text.str());
        }
        catch (const std::runtime_error& failure)
        {
            Log::Get("Engine.Platform.Store").Error("{} ({})", failure.what(), file.string());
        }
    }

    // Options stay as they are, and a live controller keeps its products until the next
    // Initialize.
    void SetCatalogue(std::vector<CatalogueEntry> catalogue)
    {
        Current().Catalogue = std::move(catalogue);
    }

    const std::vector<CatalogueEntry>& Catalogue()
    {
        return Current().Catalogue;
    }

    // A live reference: writes take effect on outcomes not yet decided. Parse and Reset assign
    // over it.
    StandInOptions& Options()
    {
        return Current().Options;
    }

    // An id appears once for each purchase kept pending, in order; entries leave only through
    // Reset.
    const std::vector<std::string>& PendingPurchases()
    {
        return Current().Pending;
    }

    std::string_view Platform()
    {
        return "Desktop";
    }

    // Answers a frame later at the earliest. The listener is kept by address, so it has to stay
    // alive as long as the waiting request or the controller made from it.
    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder)
    {
        Log::Get("Engine.Platform.Store")
            .Debug("store: initialising with {} products (stand-in)", builder.Products().size());
        IStoreListener* target = &listener;
        // Products are collected now, so a catalogue changed within the frame doesn't alter them.
        // The lambda is mutable to be able to move them out.
        AfterFrames(1, Current().Generation,
                    [target, products = ProductsFor(builder)]() mutable
                    { CompleteInitialization(target, std::move(products)); })
            .Forget();
    }

    void Reset()
    {
        State& state = Current();
        state.Catalogue.clear();
        state.Options = StandInOptions();
        state.Live.reset();
        state.Transactions = 0;
        state.Pending.clear();
        // Raised and never set back to zero: a request waiting from generation 3 finds 4 and is
        // dropped.
        ++state.Generation;
    }
} // namespace Engine::Platform::Store
