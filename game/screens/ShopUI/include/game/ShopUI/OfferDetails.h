/*
 * Presents one shop item before purchase, with a separate view for card offers, chests, currency
 * exchanges and avatars. The views share a base that shows the price and routes the buy button to
 * a virtual BuyClick. A view is first given its item through its setter, and a press is then
 * reported through its OnBuyClick event together with that item. No view declares a payment of its
 * own: the popup that hosts them listens to the events and leaves the purchase to its caller.
 */
#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/RewardScreens/RewardInfoPanel.h"
#include "game/ShopUI/CardPurchaseSlot.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}
namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
    class ZelvanRewardChest;
} // namespace Scripts::Runtime::Rewards
namespace Scripts::Runtime::Screens
{
    class ICardInfoPopupOpener;
    class IScreenHolderLocator;
} // namespace Scripts::Runtime::Screens
namespace Scripts::Runtime::Shop
{
    class ShopCardOffer;
}

namespace Scripts::UI::Shop
{

    // The base of the shop item popup's views: a caption, a price and a buy button.
    class OfferDetail : public Engine::Component
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> BuyButton;
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Runtime::Screens::CurrencyChangeView> Cost;

        // The buy button then calls this view's BuyClick, and nothing else.
        void SetPrice(const Korvel::Framework::Currencies::CurrencyChange& cost, const std::string& caption);
        // Empty rather than pure, so a view without an override, such as ChestOfferDetail, simply
        // ignores the press. The views that have an OnBuyClick event override it.
        virtual void BuyClick() {}

    protected:
        // Protected, like the copy constructor, so the base can be created or copied only as part
        // of a derived view.
        OfferDetail() = default;
        OfferDetail(const OfferDetail&) = default;
    };

    // A card offer drawn by the same slot widget as the shop's row. Its service pointers are null
    // until Initialize is given the context, so that must come before the card can be clicked.
    class CardOfferDetail : public Engine::Behaviour<CardOfferDetail, OfferDetail>,
                            public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CardOfferDetail, Runtime::Boothstrap::IInitializableContext);

        static constexpr const char* BoughtTerm = "Info/Bought";

        Engine::ObjectRef<CardPurchaseSlot> CardSlot;
        Engine::ObjectRef<Engine::UI::Text> CardCountText;
        // The offer travels as a plain pointer. A listener that needs it after the call should
        // hold the shared pointer from Offer().
        Engine::Transient<Engine::Event<const void*, Runtime::Shop::ShopCardOffer*>> OnBuyClick;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // The view shares ownership, so the offer stays alive while it is shown even if the caller
        // lets go of it.
        void SetOffer(std::shared_ptr<Runtime::Shop::ShopCardOffer> offer);
        void BuyClick() override;
        // Bound to the card: a unit or a spell card opens the card popup over the shop.
        void OnCardClick();
        // The star unwraps the Transient, not the shared pointer, so the result is an empty
        // pointer until SetOffer has been given an offer.
        const std::shared_ptr<Runtime::Shop::ShopCardOffer>& Offer() const { return *offer; }

    private:
        Engine::Transient<std::shared_ptr<Runtime::Shop::ShopCardOffer>> offer;
        Runtime::Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Runtime::Cards::Units::IZelvanUnitCardService* m_CardService = nullptr;
        Runtime::Screens::ICardInfoPopupOpener* m_CardInfoPopups = nullptr;
    };

    // A chest with what it may give at the player's arena; perk-only chests show no reward list.
    class ChestOfferDetail : public OfferDetail, public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ChestOfferDetail, Runtime::Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Image> ChestImage;
        Engine::ObjectRef<Runtime::Screens::Rewards::RewardInfoPanel> RewardInfo;

        // What a chest may give depends on the player's arena, and the services declared below are
        // null until they are set, so this comes before any SetChestOffer.
        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void SetChestOffer(const Korvel::Framework::MetaRewards::RewardChest::RewardChestType& type,
                           const Korvel::Framework::Currencies::CurrencyChange& price, const std::string& name);
        void SetChestOffer(const Korvel::Framework::MetaRewards::RewardChest::RewardChest& chest,
                           const Korvel::Framework::Currencies::CurrencyChange& price, const std::string& name);
        // Takes the chest by non-const reference, so neither a const chest nor a temporary can be
        // passed to this overload.
        void SetChestOffer(Runtime::Rewards::ZelvanRewardChest& chest,
                           const Korvel::Framework::Currencies::CurrencyChange& price, const std::string& name);

        // Describes the chest last set; false on a fresh view.
        bool IsPerkOnlyChest() const { return m_IsPerkOnlyChest; }

    protected:
        ChestOfferDetail() = default;
        // Copies the widget references only. The perk-only flag and the four service pointers fall
        // back to their initializers, so a copy of a view that shows a perk-only chest answers
        // false and needs its own Initialize and SetChestOffer. A new widget field must be added
        // to this list, or copies will lose it.
        ChestOfferDetail(const ChestOfferDetail& other)
            : OfferDetail(other), ChestImage(other.ChestImage), RewardInfo(other.RewardInfo)
        {
        }

    private:
        bool m_IsPerkOnlyChest = false;
        Runtime::Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Runtime::Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        Runtime::RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
    };

    // A chest product of the shop, with the player's arena; a perk-only chest centres its icon.
    class ShopChestOfferDetail : public Engine::Behaviour<ShopChestOfferDetail, ChestOfferDetail>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> currentArenaText;
        Korvel::Framework::Localization::LocalizedTermId arenaTerm;
        Engine::ObjectRef<Engine::SceneObject> arenaScalesText;
        Engine::ObjectRef<Engine::UI::LayoutRect> chestIconRect;
        Engine::ObjectRef<Engine::UI::LayoutRect> glowRect;
        Engine::Transient<Engine::Event<const void*, Korvel::Framework::Shop::InGameChestProduct*>> OnBuyClick;

        // Declaring this name here hides the three overloads of the base, which is why the using
        // line follows.
        void SetChestOffer(Korvel::Framework::Shop::InGameChestProduct* product, int32_t arenaRank);
        using ChestOfferDetail::SetChestOffer;
        // Works from the product kept by the overload above, since a press brings no argument of
        // its own.
        void BuyClick() override;

    private:
        // Borrowed. The base's overloads cannot reach this private member, so they leave it as it
        // was, which is null at first.
        Korvel::Framework::Shop::InGameChestProduct* chestproduct = nullptr;
        // Taken the first time and kept.
        Engine::Transient<std::optional<Engine::Vector2>> defaultChestIconPosition;
        // An empty optional means that the position has not been taken yet, which a plain {0, 0}
        // could not tell apart from a real position. Keeping the first value lets a regular chest
        // return to its layout after a perk-only one was centred.
        Engine::Transient<std::optional<Engine::Vector2>> defaultGlowPosition;
    };

    // A currency exchange product, optionally bought several times at once.
    class CurrencyOfferDetail : public Engine::Behaviour<CurrencyOfferDetail, OfferDetail>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> CurrencyImage;
        Engine::ObjectRef<Engine::UI::Text> CurrencyCountText;
        // Carries the product but not the count, so a listener that buys several units has to read
        // MultiplyBy from this view.
        Engine::Transient<Engine::Event<const void*, Korvel::Framework::Shop::InGameExchangeProduct*>> OnBuyClick;
        Engine::ObjectRef<Engine::SceneObject> MultiplyPanel;
        Engine::ObjectRef<Engine::UI::Text> MultiplyByText;
        int MultiplyBy = 1;

        void SetProduct(Korvel::Framework::Shop::InGameExchangeProduct* product, bool useMultiplication);
        // Bound to the buttons that raise and lower the multiplier. It stays at least 1, and low
        // enough that the price and every reward line times it fit in 32 bits.
        void AddMultiply(int count);
        // Both steps go through AddMultiply, so its limits hold for either button: with the
        // multiplier at 1, lowering asks for 0 and it stays at 1.
        void RaiseMultiply() { AddMultiply(1); }
        void LowerMultiply() { AddMultiply(-1); }
        void BuyClick() override;
        // The largest multiplier the product allows.
        int MaxMultiply() const;

    private:
        void ShowCounts();

        Korvel::Framework::Shop::InGameExchangeProduct* product = nullptr;
        // A value of the view's own, so changing it leaves the product's price untouched.
        Korvel::Framework::Currencies::CurrencyChange m_Cost;
    };

    // Declared only, because the header that defines it includes this one. A reference parameter
    // needs no more than that.
    struct AvatarOffer;

    // A profile avatar for sale: its picture, loaded when another avatar is shown.
    class ProfileAvatarOfferDetail : public Engine::Behaviour<ProfileAvatarOfferDetail, OfferDetail>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_AvatarImage;
        Korvel::Framework::Localization::LocalizedTermId m_PlayerAvatarCaption;
        Engine::Transient<Engine::Event<const void*, const Runtime::Settings::ProfileAvatarSettings*>> OnBuyClick;

        void SetAvatar(const AvatarOffer& avatarOffer);
        void BuyClick() override;
        // Null until an avatar has been set.
        const Runtime::Settings::ProfileAvatarSettings* AvatarSettings() const { return m_AvatarSettings; }

    protected:
        void OnDestroy() override;

    private:
        // Static, with the view passed as an ObjectRef, because the load may finish after the view
        // is destroyed, when a captured this would dangle. The load is a parameter of its own, so
        // each run keeps hold of the one it started with even if another avatar is chosen
        // meanwhile.
        static Engine::Task<> LoadIcon(Engine::ObjectRef<ProfileAvatarOfferDetail> self,
                                       Engine::AssetOp<Engine::SpriteAsset> load);
        void ReleaseShownIcon();

        // Can be ahead of m_ShownIcon: while a new picture loads, this may already name the new
        // avatar although the image still shows the earlier one.
        const Runtime::Settings::ProfileAvatarSettings* m_AvatarSettings = nullptr;
        // The load whose sprite the image shows, given back when replaced or destroyed.
        Engine::Transient<Engine::AssetOp<Engine::SpriteAsset>> m_ShownIcon;
    };
} // namespace Scripts::UI::Shop
