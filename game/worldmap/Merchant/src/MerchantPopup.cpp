/*
 * Builds the merchant popup's content each time it is set up: an avatar for the loaded map's
 * campaign and three offers taken from the merchant settings. OnSetupBeforeShow finds the settings
 * and hands over to Build, which loads the views one after another; each finished view is kept in
 * m_InstantiatedObjects together with its loader. DestroyInstantiated releases them when the popup
 * leaves the stack or is set up again. Since loading suspends, the loading steps hold a reference
 * to the popup and look it up again afterwards. The rest of the code builds and registers the
 * templates from which these views are made.
 */
#include "game/Merchant/MerchantPopup.h"

#include "engine/assets/CatalogSprite.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/IMapService.h"
#include "game/Merchant/MerchantPopupReward.h"
#include "game/Screens/AddressablePrefab.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Merchant
{
    namespace
    {
        // These addresses are used twice, in RegisterTemplate and in the asset references set by
        // BuildTemplate, and both must name the same template.
        constexpr const char* AvatarTemplate = "ui/merchant/Avatar";
        constexpr const char* CurrencyOfferTemplate = "ui/merchant/CurrencyOffer";
        constexpr const char* ChestOfferTemplate = "ui/merchant/ChestOffer";
        constexpr const char* UnitOfferTemplate = "ui/merchant/UnitOffer";
    } // namespace

    void MerchantPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Keeps a pointer to the context, because each offer needs it for Setup later; the context
        // must outlive the popup's use.
        m_Context = &context;
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
    }

    // Gives -1 when there is no map service.
    int32_t MerchantPopup::MapId() const
    {
        return m_MapService != nullptr ? m_MapService->LoadedMapId() : -1;
    }

    // Skips views that have been destroyed and the avatar, which carries no MerchantPopupReward.
    // The offers come in loading order: free, paid, ad.
    std::vector<MerchantPopupReward*> MerchantPopup::Offers() const
    {
        std::vector<MerchantPopupReward*> offers;
        for (const InstantiatedObject& made : *m_InstantiatedObjects)
            if (Engine::SceneObject* instance = made.Instance.Get())
                if (auto* offer = instance->GetComponent<MerchantPopupReward>())
                    offers.push_back(offer);
        return offers;
    }

    Engine::Task<> MerchantPopup::OnSetupBeforeShow()
    {
        if (m_MapService == nullptr || m_Context == nullptr)
            throw std::logic_error("MerchantPopup is not initialized");
        // The cast gives null both for missing settings and for settings of another type, and both
        // end in the exception below.
        auto* merchants = dynamic_cast<Map::MerchantSettings*>(Settings::SettingsManager::MerchantSettings());
        const int32_t mapId = MapId();
        const Map::MapMerchantSettings* settings =
            merchants != nullptr ? merchants->GetMerchantSettings(mapId) : nullptr;
        if (settings == nullptr)
            throw std::logic_error("No merchant settings for the map " + std::to_string(mapId) + ".");
        // The popup can be set up again while views from the last time remain; without this call
        // the slots would hold two offers each. It comes after the checks, so a map without
        // settings throws before anything is removed.
        DestroyInstantiated();
        co_await Build(this, *settings);
    }

    // The settings are taken by value, so the coroutine has its own copy across the loads and
    // doesn't depend on the collection they came from.
    Engine::Task<> MerchantPopup::Build(Engine::ObjectRef<MerchantPopup> self, Map::MapMerchantSettings settings)
    {
        if (const Engine::AssetRef* avatar = self.Get()->GetAvatarPrefab())
            co_await InstantiateAvatar(self, *avatar);
        // Each load is awaited before the next one starts, which fixes both the slots and the
        // order in m_InstantiatedObjects: the free item goes to slot 1, the paid one to slot 2 and
        // the ad one to slot 3.
        co_await InstantiateRewardSlot(self, settings.FreeItem, self.Get()->m_RewardSlot1);
        co_await InstantiateRewardSlot(self, settings.PaidItem, self.Get()->m_RewardSlot2);
        co_await InstantiateRewardSlot(self, settings.AdItem, self.Get()->m_RewardSlot3);
    }

    // Returns null when the map's collection isn't a campaign or no avatar is listed for it, and
    // Build then leaves the avatar out. The first entry with the campaign's id wins. The pointer
    // leads into m_Avatars, which is why InstantiateAvatar takes its own copy of the reference.
    const Engine::AssetRef* MerchantPopup::GetAvatarPrefab() const
    {
        // The campaign whose maps hold the loaded map.
        const auto* campaign =
            m_MapService != nullptr
                ? dynamic_cast<const Settings::CampaignMapSettingsCollection*>(m_MapService->GetMapCollection(MapId()))
                : nullptr;
        if (campaign == nullptr)
            return nullptr;
        for (const MerchantAvatar& avatar : m_Avatars)
            if (avatar.CampaignId == campaign->Id)
                return &avatar.AssetReference;
        return nullptr;
    }

    // Pairs the new view with the loader that made it, since the same loader is needed later to
    // destroy it. The asset reference isn't copied into this coroutine; both callers pass a
    // by-value parameter of their own, which lives in their frame until the await is over.
    Engine::Task<MerchantPopup::InstantiatedObject> MerchantPopup::InstantiatePrefab(const Engine::AssetRef& reference,
                                                                                     Engine::SceneObject* parent)
    {
        InstantiatedObject made;
        made.Loader = std::make_shared<Screens::AddressablePrefab>(reference);
        made.Instance = co_await made.Loader->Instantiate(parent, false);
        co_return made;
    }

    Engine::Task<> MerchantPopup::InstantiateAvatar(Engine::ObjectRef<MerchantPopup> self, Engine::AssetRef reference)
    {
        InstantiatedObject made = co_await InstantiatePrefab(reference, self.Get()->m_AvatarHolder.Get());
        // The popup may have been destroyed during the load. The new view is in no list yet, so it
        // has to be destroyed right here or nothing would release it.
        MerchantPopup* popup = self.Get();
        if (popup == nullptr)
        {
            made.Loader->Destroy(made.Instance.Get());
            co_return;
        }
        popup->m_InstantiatedObjects->push_back(std::move(made));
    }

    // Chooses the offer prefab by reward type. InitializeReward takes the prefab reference by
    // value, so the popup pointer read here isn't needed once the load has begun.
    Engine::Task<> MerchantPopup::InstantiateRewardSlot(Engine::ObjectRef<MerchantPopup> self,
                                                        Map::MerchantItemSettings settings,
                                                        Engine::ObjectRef<Engine::SceneObject> slot)
    {
        const MerchantPopup* popup = self.Get();
        switch (settings.RewardType)
        {
        case Map::MapMerchantItemRewardType::Resource:
            co_await InitializeReward(self, settings, popup->m_RewardPrefabCurrency, slot);
            co_return;
        case Map::MapMerchantItemRewardType::Chest:
            co_await InitializeReward(self, settings, popup->m_RewardPrefabChest, slot);
            co_return;
        case Map::MapMerchantItemRewardType::Unit:
            co_await InitializeReward(self, settings, popup->m_RewardPrefabUnit, slot);
            co_return;
        }
        // Each known type returns inside the switch, so this is reached just for a value outside
        // the three cases.
        throw std::out_of_range("RewardType");
    }

    Engine::Task<> MerchantPopup::InitializeReward(Engine::ObjectRef<MerchantPopup> self,
                                                   Map::MerchantItemSettings settings, Engine::AssetRef reference,
                                                   Engine::ObjectRef<Engine::SceneObject> slot)
    {
        InstantiatedObject made = co_await InstantiatePrefab(reference, slot.Get());
        MerchantPopup* popup = self.Get();
        if (popup == nullptr)
        {
            made.Loader->Destroy(made.Instance.Get());
            co_return;
        }
        // The raw pointer is taken before the move below, which leaves the local record without a
        // usable instance.
        Engine::SceneObject* instance = made.Instance.Get();
        // The view is recorded before it is checked, so even one that lacks the component, and so
        // causes the exception below, is released by DestroyInstantiated.
        popup->m_InstantiatedObjects->push_back(std::move(made));
        auto* offer = instance != nullptr ? instance->GetComponent<MerchantPopupReward>() : nullptr;
        if (offer == nullptr)
            throw std::logic_error("The offer view '" + reference.Key() + "' has no MerchantPopupReward.");
        // Setup supplies the context and must come before Initialize, which works with the item's
        // settings.
        offer->Setup(*popup->m_Context);
        offer->Initialize(settings);
    }

    void MerchantPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        ScreenView::OnHide(stayOnStack, isOnTop);
        // While the popup stays on the stack its views are kept; they are released when it leaves
        // for good.
        if (!stayOnStack)
            DestroyInstantiated();
    }

    // Empties the member list before destroying anything, so code that runs during the destruction
    // and reads the list finds it empty instead of half destroyed. Calling it with nothing made
    // does nothing.
    void MerchantPopup::DestroyInstantiated()
    {
        std::vector<InstantiatedObject> made = std::move(*m_InstantiatedObjects);
        // A moved-from vector has an unspecified content, so it is cleared to make sure it is
        // empty.
        m_InstantiatedObjects->clear();
        for (InstantiatedObject& object : made)
            if (object.Loader)
                object.Loader->Destroy(object.Instance.Get());
    }

    namespace
    {
        using namespace Screens;

        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                Engine::Vector2 min, Engine::Vector2 max)
        {
            return TemplateLabel(parent, name, text, size, min, max);
        }

        // The face every offer view shares; the reward part differs.
        MerchantPopupReward* OfferFace(Engine::SceneObject* root, const char* rewardView)
        {
            Stretch(root);
            root->AddComponent<Engine::UI::Image>()->SetColor({0.34f, 0.27f, 0.2f, 1});
            auto* offer = root->AddComponent<MerchantPopupReward>();
            // The reward part comes in two forms: with a view name, an empty holder plus that name
            // for the offer to fill later; with null, an image, an icon and an amount placed
            // directly on the face. The members of the other form stay unset.
            if (rewardView != nullptr)
            {
                Engine::SceneObject* holder = Engine::SceneObject::Create("Reward", root);
                Stretch(holder, {0.03f, 0.08f}, {0.6f, 0.92f});
                offer->m_RewardViewHolder = holder;
                offer->m_RewardViewTemplate = rewardView;
            }
            else
            {
                offer->m_RewardImage = TemplateBox(root, "Image", {0.04f, 0.2f}, {0.2f, 0.8f}, {1, 1, 1, 1});
                offer->m_RewardIcon = TemplateBox(root, "Icon", {0.22f, 0.55f}, {0.3f, 0.8f}, {1, 1, 1, 1});
                offer->m_RewardText = Label(root, "Amount", "", 30, {0.3f, 0.2f}, {0.6f, 0.8f});
            }
            Engine::SceneObject* claim =
                TemplateBox(root, "Claim", {0.64f, 0.15f}, {0.97f, 0.85f}, {0.3f, 0.55f, 0.3f, 1})->Owner();
            offer->m_Button = claim->AddComponent<Engine::UI::Button>();
            offer->m_Button->onClick.Bind(offer, &MerchantPopupReward::OnClaimButtonClicked);
            AddEventSound(claim, TemplateClips::Tap);
            // "Free" is just the starting text; the price icon and amount are separate parts of
            // the same button.
            offer->m_ButtonText = Label(claim, "Text", "Free", 24, {0, 0}, {1, 1});
            offer->m_ButtonIcon = TemplateBox(claim, "Icon", {0.08f, 0.25f}, {0.32f, 0.75f}, {1, 1, 1, 1});
            offer->m_ButtonAmount = Label(claim, "Amount", "", 24, {0.34f, 0}, {1, 1});
            Engine::SceneObject* exhausted =
                TemplateBox(root, "Exhausted", {0, 0}, {1, 1}, {0.05f, 0.05f, 0.05f, 0.7f})->Owner();
            Label(exhausted, "Label", "Claimed", 28, {0, 0}, {1, 1});
            // The overlay spans the whole offer, including the claim button, so it has to start
            // inactive.
            exhausted->SetActive(false);
            offer->m_ExhaustedOverlay = exhausted;
            return offer;
        }

        Engine::SceneObject* BuildOffer(const char* name, const char* rewardView)
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
            OfferFace(root, rewardView);
            return root;
        }

        Engine::SceneObject* BuildAvatar()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MerchantAvatar");
            Stretch(root);
            // The merchant's caravan, as it stands on the map.
            Engine::UI::Image* portrait =
                TemplateBox(root, "Portrait", {0.3f, 0.25f}, {0.7f, 0.95f}, Engine::Color::White());
            portrait->SetSprite(Engine::CatalogSprite("sprites/map/merchant"));
            portrait->SetPreserveAspect(true);
            // The portrait is decoration and shouldn't take pointer input.
            portrait->SetRaycastTarget(false);
            Label(root, "Name", "Wandering merchant", 30, {0, 0}, {1, 0.25f})->SetColor({1, 0.85f, 0.3f, 1});
            return root;
        }
    } // namespace

    Engine::SceneObject* MerchantPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MerchantPopup");
        auto* popup = AddPopupOverCanvas<MerchantPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.04f, 0.16f}, {0.96f, 0.84f}, {0.26f, 0.2f, 0.14f, 1})->Owner();
        Engine::SceneObject* avatar = Engine::SceneObject::Create("Avatar", panel);
        Stretch(avatar, {0.05f, 0.7f}, {0.95f, 0.98f});
        popup->m_AvatarHolder = avatar;
        // Holds pointers to the popup's slot members, so the loop below can fill them in place.
        const std::array<Engine::ObjectRef<Engine::SceneObject>*, 3> slots{&popup->m_RewardSlot1, &popup->m_RewardSlot2,
                                                                           &popup->m_RewardSlot3};
        for (size_t i = 0; i < slots.size(); ++i)
        {
            // Each slot is 0.15 of the panel high and starts 0.17 below the one before, which
            // leaves a gap of 0.02. The slots span 0.53 to 0.68, 0.36 to 0.51 and 0.19 to 0.34,
            // between the avatar, which begins at 0.7, and the close button, which ends at 0.13.
            const float top = 0.68f - 0.17f * static_cast<float>(i);
            Engine::SceneObject* slot = Engine::SceneObject::Create("Slot", panel);
            Stretch(slot, {0.05f, top - 0.15f}, {0.95f, top});
            *slots[i] = slot;
        }
        // Campaign 1 is the one entry set here; for a campaign without an entry the popup opens
        // with no avatar.
        popup->m_Avatars.push_back({1, Engine::AssetRef(AvatarTemplate)});
        popup->m_RewardPrefabCurrency = Engine::AssetRef(CurrencyOfferTemplate);
        popup->m_RewardPrefabChest = Engine::AssetRef(ChestOfferTemplate);
        popup->m_RewardPrefabUnit = Engine::AssetRef(UnitOfferTemplate);
        Engine::SceneObject* close =
            TemplateBox(panel, "Close", {0.3f, 0.03f}, {0.7f, 0.13f}, {0.35f, 0.45f, 0.7f, 1})->Owner();
        auto* button = close->AddComponent<Engine::UI::Button>();
        AddEventSound(close, TemplateClips::Tap);
        TemplateLabel(close, "Label", "Close", 28);
        button->onClick.Bind(popup, &MerchantPopup::CloseClick);
        popup->CloseButton = button;
        return root;
    }

    // Makes the popup, the avatar and the three offers available by address. It must run before
    // the popup is shown, because the asset references set in BuildTemplate are resolved by these
    // addresses. The registry receives functions, and the lambdas are there to give BuildOffer its
    // arguments.
    void MerchantPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &MerchantPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(AvatarTemplate, &BuildAvatar, true);
        Engine::TemplateRegistry::Register(
            CurrencyOfferTemplate, [] { return BuildOffer("CurrencyOffer", nullptr); }, true);
        Engine::TemplateRegistry::Register(
            ChestOfferTemplate, [] { return BuildOffer("ChestOffer", nullptr); }, true);
        Engine::TemplateRegistry::Register(
            UnitOfferTemplate, [] { return BuildOffer("UnitOffer", nullptr); }, true);
    }
} // namespace Scripts::Runtime::Merchant
