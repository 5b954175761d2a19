#include "engine/platform/Store.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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
        constexpr std::array<std::string_view, 3> ProductTypeNames{"Consumable", "NonConsumable", "Subscription"};
        constexpr std::array<std::string_view, 3> InitializationFailureNames{"PurchasingUnavailable",
                                                                             "NoProductsAvailable", "AppNotKnown"};
        constexpr std::array<std::string_view, 8> PurchaseFailureNames{
            "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
            "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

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
            for (const CatalogueEntry& entry : Current().Catalogue)
                if (entry.Id == id)
                    return &entry;
            return nullptr;
        }

        ProductMetadata MetadataOf(const CatalogueEntry& entry)
        {
            return {entry.Price, entry.Title, entry.Description, entry.IsoCode, entry.DecimalPrice};
        }

        class Extensions final : public IExtensionProvider
        {
        };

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
                product->transactionID = "standin-" + std::to_string(transaction);
                nlohmann::json receipt{{"storeType", 0},
                                       {"TransactionID", product->transactionID},
                                       {"Payload", "stand-in purchase of " + id}};
                product->receipt = receipt.dump();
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
            state.Live = std::make_unique<Controller>(*listener, std::move(products));
            Log::Get("Engine.Platform.Store")
                .Debug("store: initialised with {} products (stand-in)", state.Live->All().size());
            Controller* controller = state.Live.get();
            listener->OnInitialized(*controller, TheExtensions());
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
        std::vector<CatalogueEntry> catalogue;
        StandInOptions options;
        try
        {
            for (const auto& item : root.value("products", nlohmann::json::array()))
            {
                CatalogueEntry entry;
                entry.Id = item.at("id").get<std::string>();
                entry.Type = FromName<ProductType>(ProductTypeNames, item.value("type", "Consumable"));
                entry.Price = item.value("price", "");
                entry.Title = item.value("title", "");
                entry.Description = item.value("description", "");
                entry.IsoCode = item.value("isoCode", "");
                entry.DecimalPrice = item.value("decimalPrice", 0.0);
                entry.Available = item.value("available", true);
                catalogue.push_back(std::move(entry));
            }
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

    void SetCatalogue(std::vector<CatalogueEntry> catalogue)
    {
        Current().Catalogue = std::move(catalogue);
    }

    const std::vector<CatalogueEntry>& Catalogue()
    {
        return Current().Catalogue;
    }

    StandInOptions& Options()
    {
        return Current().Options;
    }

    const std::vector<std::string>& PendingPurchases()
    {
        return Current().Pending;
    }

    std::string_view Platform()
    {
        return "Desktop";
    }

    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder)
    {
        Log::Get("Engine.Platform.Store")
            .Debug("store: initialising with {} products (stand-in)", builder.Products().size());
        IStoreListener* target = &listener;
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
        ++state.Generation;
    }
} // namespace Engine::Platform::Store
