#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform::Store
{
    enum class ProductType
    {
        Consumable = 0,
        NonConsumable = 1,
        Subscription = 2,
    };

    enum class InitializationFailureReason
    {
        PurchasingUnavailable = 0,
        NoProductsAvailable = 1,
        AppNotKnown = 2,
    };

    enum class PurchaseFailureReason
    {
        PurchasingUnavailable = 0,
        ExistingPurchasePending = 1,
        ProductUnavailable = 2,
        SignatureInvalid = 3,
        UserCancelled = 4,
        PaymentDeclined = 5,
        DuplicateTransaction = 6,
        Unknown = 7,
    };

    enum class PurchaseProcessingResult
    {
        Complete = 0,
        Pending = 1,
    };

    std::string_view ToString(ProductType type);
    std::string_view ToString(InitializationFailureReason reason);
    std::string_view ToString(PurchaseFailureReason reason);

    struct ProductDefinition
    {
        std::string id;
        std::string storeSpecificId;
        ProductType type = ProductType::Consumable;
    };

    struct ProductMetadata
    {
        std::string localizedPriceString;
        std::string localizedTitle;
        std::string localizedDescription;
        std::string isoCurrencyCode;
        double localizedPrice = 0;
        // The same price as exact decimal text ("1.99"), for whoever must not round through a double.
        std::string localizedPriceDecimal;
    };

    // The store's record of one product, as a purchase or a look-up hands it over.
    struct Product
    {
        ProductDefinition definition;
        ProductMetadata metadata;
        bool availableToPurchase = false;
        // The receipt of the last purchase in the store's unified JSON form: "Store", "TransactionID"
        // and "Payload" (for Google Play the JSON text of "json", "signature" and "skuDetails");
        // empty when there is none.
        std::string receipt;
        std::string transactionID;

        bool hasReceipt() const { return !receipt.empty(); }
    };

    // The products registered with a store initialisation.
    class ConfigurationBuilder
    {
    public:
        ConfigurationBuilder& AddProduct(std::string id, ProductType type);
        const std::vector<ProductDefinition>& Products() const { return m_Products; }

    private:
        std::vector<ProductDefinition> m_Products;
    };

    class IStoreController
    {
    public:
        virtual ~IStoreController() = default;
        // Every registered product, in registration order.
        virtual const std::vector<Product>& All() const = 0;
        // The registered product with the id; null when there is none.
        virtual const Product* WithID(std::string_view id) const = 0;
        // Starts the purchase dialog; the outcome reaches the listener a few frames later.
        virtual void InitiatePurchase(const Product& product) = 0;
    };

    // Store-specific extensions; the stand-in has none.
    class IExtensionProvider
    {
    public:
        virtual ~IExtensionProvider() = default;
    };

    // What the store calls back, always on the main thread.
    class IStoreListener
    {
    public:
        virtual ~IStoreListener() = default;
        virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason, std::optional<std::string> message) = 0;
        // A charged purchase, also one left pending by an earlier run; Pending keeps it for the next.
        virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    };

    // A product the stand-in's catalogue offers (content/store.json).
    struct CatalogueEntry
    {
        std::string Id;
        ProductType Type = ProductType::Consumable;
        std::string Price;
        std::string Title;
        std::string Description;
        std::string IsoCode;
        double DecimalPrice = 0;
        bool Available = true;
        // decimalPrice as the catalogue writes it; when empty the shortest text of DecimalPrice.
        std::string DecimalPriceText;
    };

    // How the stand-in answers.
    struct StandInOptions
    {
        bool InitializationFails = false;
        // Without one the failure is reported without a message.
        std::optional<std::string> InitializationFailMessage;
        InitializationFailureReason InitializationFailReason = InitializationFailureReason::PurchasingUnavailable;
        // Frames between a purchase request and its outcome.
        int PurchaseFrames = 3;
        bool PurchaseFails = false;
        PurchaseFailureReason PurchaseFailReason = PurchaseFailureReason::UserCancelled;
        // Ids of purchases a previous run left pending: reported again after every initialisation.
        std::vector<std::string> PendingAtStart;
    };

    // Reads the catalogue and the stand-in's options:
    //
    //     { "products": [ { "id": "gems_1", "type": "Consumable", "price": "€1.99", "title": "Gems",
    //                       "description": "...", "isoCode": "EUR", "decimalPrice": 1.99, "available": true } ],
    //       "standIn": { "initializationFails": false, "initializationFailMessage": "...",
    //                    "purchaseFrames": 3, "purchaseFails": false, "purchaseFailReason": "UserCancelled",
    //                    "pendingAtStart": [ "gems_1" ] } }
    //
    // The stand-in reports each purchase as a Google Play one. A missing file leaves an empty
    // catalogue; a bad one logs an error and does the same.
    void Load(const std::filesystem::path& file);
    // Parses the text as Load does; throws std::runtime_error naming what is wrong.
    void Parse(std::string_view text);
    void SetCatalogue(std::vector<CatalogueEntry> catalogue);
    const std::vector<CatalogueEntry>& Catalogue();
    StandInOptions& Options();

    // The ids of the purchases the listener answered pending, in order.
    const std::vector<std::string>& PendingPurchases();

    // The platform's store name, as the purchaser reports it.
    std::string_view Platform();
    // Starts the asynchronous initialisation; the listener hears of it from the next frame on and
    // must outlive the store's use.
    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
    // The catalogue, the options and the controller as at start (for tests); pending outcomes
    // are dropped.
    void Reset();
} // namespace Engine::Platform::Store
