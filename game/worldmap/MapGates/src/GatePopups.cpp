/*
 * Drives two purchase popups for map gates, which show a zone's contents and price and record
 * whether the player agreed to pay. Setup stores the popup data, turns the zone's objects into
 * hidden reward tiles and fills in the price; showing reveals the tiles one by one, and hiding
 * destroys them. A press on the buy button checks the balance: with enough currency the popup
 * marks the purchase as confirmed and closes, otherwise it leads to the shop. No currency is
 * deducted in this code. The premium variant also loads unit cards and publishes an event on
 * confirmation.
 */
#include "game/MapGates/GatePopups.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Core/Messages.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Adventure/IAdventureService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/RewardScreens/Views/UpgradeUnitCardRewardPrefab.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/IShopScreenOpener.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/UnitCard.h"

#include <optional>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Korvel::Framework::Currencies::CurrencyChange;
        using Korvel::Framework::Currencies::GameCurrency;
        using Type = VipZoneReward::Type;

        // Chests and cards are counted items and get a multiplication sign, so two chests read as
        // "×2". Competition score is a gain and gets a plus. Other types, such as plain
        // currencies, show the bare number.
        std::string PrefixOf(Type type)
        {
            switch (type)
            {
            case Type::Chest:
            case Type::Card:
                return "\u00d7";
            case Type::CompetitionScore:
                return "+";
            default:
                return "";
            }
        }

        // Joins the amount and the currency's caption: 500 of a currency captioned "Gems" gives
        // "500 Gems". Without a currency the number stands alone, with no trailing space.
        std::string PriceText(const CurrencyChange& change)
        {
            const GameCurrency* currency = change.Currency.Get();
            return std::to_string(change.Value) + (currency != nullptr ? " " + currency->GetCaption() : std::string());
        }

        // Waits for the shop task, then closes the popup. The popup comes in as an ObjectRef
        // because it may be destroyed while the shop is up; a raw pointer kept across the wait
        // could dangle, so the reference is resolved only afterwards.
        template <typename TPopup> Engine::Task<> ShopThenClose(Engine::ObjectRef<TPopup> popup, Engine::Task<> shown)
        {
            co_await shown;
            if (TPopup* open = popup.Get())
                open->CloseClick();
        }

        // Shared by both popups. The currency may be null even when the shop is available, because
        // CanPay cannot always name the one that is short; that case ends in the warning below.
        // Otherwise ShowShopAt is called first and its task is handed to ShopThenClose, so the
        // popup remains behind the shop until that task completes.
        template <typename TPopup>
        Engine::Task<> OpenShop(TPopup& popup, IShopScreenOpener* shops,
                                Korvel::Framework::Screens::IScreenHolder* holder,
                                std::shared_ptr<GameCurrency> currency)
        {
            if (shops == nullptr || holder == nullptr || currency == nullptr)
            {
                // Nowhere to send the player: the popup stays for him to close.
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GatePurchaseView>().Warning(
                    "Not enough currency for the gate and no shop to offer");
                return Engine::Task<>::CompletedTask();
            }
            return ShopThenClose(Engine::ObjectRef<TPopup>(&popup), shops->ShowShopAt(*holder, std::move(currency)));
        }

        // The cast yields null when the settings are absent or of another type, so callers must
        // test the result.
        const Settings::CurrencySettings* CurrenciesOfSettings()
        {
            return dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        }

        // Builds one tile: the icon fills the upper 65 percent of the height and the label the
        // lower 35. Anchors are fractions of the parent, so the tile takes its size from them
        // unless both corners coincide, as they do for the reward template.
        VipGatePopupItem* TemplateItem(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                       Engine::Vector2 anchorMax, int fontSize)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* item = object->AddComponent<VipGatePopupItem>();
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", object);
            Stretch(icon, {0.2f, 0.35f}, {0.8f, 1});
            item->Image = icon->AddComponent<Engine::UI::Image>();
            item->Text = TemplateLabel(object, "Text", "", fontSize, {0, 0}, {1, 0.35f});
            return item;
        }

        // The summary: the promotion on the left, the reward row beside it.
        VipGatePopupContentHolder* TemplateContent(Engine::SceneObject* panel, Engine::Vector2 anchorMin,
                                                   Engine::Vector2 anchorMax)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Content", panel);
            Stretch(object, anchorMin, anchorMax);
            auto* holder = object->AddComponent<VipGatePopupContentHolder>();
            // The promotion box ends at 0.28 of the width and the reward row starts at 0.3, which
            // leaves a narrow gap between them.
            Engine::SceneObject* promotion =
                TemplateBox(object, "Promotion", {0, 0}, {0.28f, 1}, {0.3f, 0.24f, 0.4f, 1})->Owner();
            TemplateLabel(promotion, "Caption", "Unit promotion", 20, {0, 0.8f}, {1, 1});
            holder->m_PromotionHolder = promotion;
            holder->m_Promotion = promotion->AddComponent<Screens::Rewards::UpgradeUnitCardRewardPrefab>();
            Engine::SceneObject* row = Engine::SceneObject::Create("Rewards", object);
            Stretch(row, {0.3f, 0}, {1, 1});
            auto* layout = row->AddComponent<Engine::UI::HorizontalLayout>();
            layout->SetSpacing(8);
            layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
            // Control and expansion are switched off in both directions so that the row only
            // places the tiles and they keep the fixed size given to the template below.
            layout->SetChildControlWidth(false);
            layout->SetChildControlHeight(false);
            layout->SetChildForceExpandWidth(false);
            layout->SetChildForceExpandHeight(false);
            holder->m_RewardHolder = row;
            // Both anchors are at the same point, so the size delta is the tile's entire size, 90
            // by 110. The template hangs under the content object and not under the row, which
            // keeps it out of the row's layout.
            VipGatePopupItem* prefab = TemplateItem(object, "RewardTemplate", {0, 0}, {0, 0}, 22);
            prefab->Owner()->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({90, 110});
            // The template serves only as a source for copies, so it stays inactive;
            // InstantiateRewards places the copies under the row.
            prefab->Owner()->SetActive(false);
            holder->m_RewardPrefab = prefab;
            return holder;
        }

        // Lays out everything the two popups have in common. TPopup must offer the label, button
        // and content members used here as well as BuyClick and CloseClick. From the bottom up,
        // the panel holds the buttons (0.05 to 0.22), price (0.26 to 0.36), previous price (to
        // 0.44), content (0.46 to 0.78), its heading and the caption. Move one band and its
        // neighbours may overlap.
        template <typename TPopup> TPopup* BuildGatePopup(Engine::SceneObject* root, const char* caption)
        {
            auto* popup = AddPopupOverCanvas<TPopup>(root);
            popup->m_IsTransparentScreen = true;
            Engine::SceneObject* panel =
                TemplateBox(root, "Panel", {0.06f, 0.22f}, {0.94f, 0.78f}, {0.22f, 0.18f, 0.3f, 1})->Owner();
            popup->Caption = TemplateLabel(panel, "Caption", caption, 34, {0, 0.86f}, {1, 0.97f});
            popup->Caption.Get()->SetColor({1, 0.85f, 0.3f, 1});
            popup->ContentText = TemplateLabel(panel, "ContentCaption", "Inside the zone", 22, {0, 0.78f}, {1, 0.86f});
            popup->ContentHolder = TemplateContent(panel, {0.04f, 0.46f}, {0.96f, 0.78f});
            popup->PreviousCostText = TemplateLabel(panel, "PreviousCost", "", 22, {0.05f, 0.36f}, {0.95f, 0.44f});
            popup->PreviousCostText.Get()->SetColor({0.7f, 0.7f, 0.7f, 1});
            popup->CostText = TemplateLabel(panel, "Cost", "", 30, {0.05f, 0.26f}, {0.95f, 0.36f});
            popup->BuyButton =
                TemplateButton(panel, "Buy", "Unlock", {0.08f, 0.05f}, {0.46f, 0.22f}, {0.3f, 0.55f, 0.3f, 1}, 30);
            popup->CloseButton =
                TemplateButton(panel, "Close", "Not now", {0.54f, 0.05f}, {0.92f, 0.22f}, {0.6f, 0.25f, 0.22f, 1}, 30);
            popup->BuyButton.Get()->onClick.Bind(popup, &TPopup::BuyClick);
            popup->CloseButton.Get()->onClick.Bind(popup, &TPopup::CloseClick);
            return popup;
        }
    } // namespace

    // Takes currencies from the settings only where none is assigned yet, so a currency set
    // beforehand wins. If the settings are not available, the references stay as they are, and a
    // missing score currency makes Setup leave out the score tile.
    void VipGatePopupContentHolder::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Promotions = context.ServiceLocator().Get<Scripts::Cards::IMapPromotionService>();
        if (const Settings::CurrencySettings* currencies = CurrenciesOfSettings())
        {
            if (m_GoldCurrency.Get() == nullptr)
                m_GoldCurrency = currencies->Gold;
            if (m_GemsCurrency.Get() == nullptr)
                m_GemsCurrency = currencies->Gems;
            if (m_CompetitionScoreCurrency.Get() == nullptr)
                m_CompetitionScoreCurrency = currencies->CompetitionsScorePoints;
        }
    }

    // Turns the zone's objects into one collection, adds the competition score, then fills the
    // promotion box and the reward row. The reward tiles are appended to m_RewardInstances, so
    // Teardown has to run between two calls or the earlier tiles would remain in the row.
    void VipGatePopupContentHolder::Setup(
        const std::vector<Engine::ObjectRef<Interaction::MapInteractableObject>>& content, int32_t competitionScore)
    {
        VipZoneRewardCollection collection =
            VipGatePopupContentFilter(m_GoldCurrency.Get(), m_GemsCurrency.Get()).FilterData(content);
        // The popups pass 0 when there is no competitions service, and a score below 1 adds no
        // tile.
        if (competitionScore >= 1 && m_CompetitionScoreCurrency.Get() != nullptr)
            collection.AddCompetitionScore(*m_CompetitionScoreCurrency.Get(), competitionScore);
        // The box belongs to the template and is reused, so it must be hidden explicitly when the
        // zone has no promotion.
        if (collection.PromotionId.has_value())
            InstantiatePromotion(*collection.PromotionId);
        else if (Engine::SceneObject* promotion = m_PromotionHolder.Get(); promotion != nullptr && m_Promotion.Get())
            promotion->SetActive(false);
        InstantiateRewards(collection.Get());
    }

    // Fills the existing box instead of creating a view. Only the first reward preview is shown,
    // even if the promotion has several.
    void VipGatePopupContentHolder::InstantiatePromotion(int32_t promotionId)
    {
        Engine::SceneObject* holder = m_PromotionHolder.Get();
        ::Scripts::Runtime::Rewards::Views::RewardPrefab* view = m_Promotion.Get();
        if (holder == nullptr || view == nullptr)
            return;
        // An earlier Setup without a promotion may have switched the box off.
        holder->SetActive(true);
        // Without the service, or with an id it does not know, the view keeps what it showed
        // before.
        if (m_Promotions == nullptr || m_Promotions->GetMapPromotion(promotionId) == nullptr)
            return;
        const auto previews = m_Promotions->GetRewardPreview(promotionId);
        if (!previews.empty() && previews.front() != nullptr)
            view->SetReward(*previews.front());
    }

    // Creates one tile per reward but leaves it hidden; StartShowingRewards reveals the tiles
    // later in the order in which they are stored here.
    void VipGatePopupContentHolder::InstantiateRewards(const std::vector<VipZoneReward>& rewards)
    {
        const VipGatePopupItem* prefab = m_RewardPrefab.Get();
        Engine::SceneObject* parent = m_RewardHolder.Get();
        if (prefab == nullptr || parent == nullptr)
            return;
        for (const VipZoneReward& reward : rewards)
        {
            VipGatePopupItem* item = Engine::Instantiate(prefab, parent);
            if (Engine::UI::Image* image = item->Image.Get())
            {
                image->SetSprite(reward.Sprite);
                // Chest sprites are drawn at full size, while all other rewards are scaled by
                // m_ResourceImageScale. The scale applies to the icon alone, so the label keeps
                // its size.
                const float scale = reward.RewardType == Type::Chest ? 1.0f : m_ResourceImageScale;
                image->Owner()->GetTransform()->SetLocalScale({scale, scale, 1});
            }
            if (Engine::UI::Text* text = item->Text.Get())
                text->SetText(PrefixOf(reward.RewardType) +
                              Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(reward.Count, 1));
            item->Owner()->SetActive(false);
            m_RewardInstances.emplace_back(item);
        }
    }

    // Setup must have run first, since the routine walks the tiles created there.
    void VipGatePopupContentHolder::Show()
    {
        StartRoutine(StartShowingRewards());
    }

    // Reveals a tile, waits, then goes on to the next. There is no wait before the first one, so
    // with three tiles and a delay of 0.2 seconds they appear at about 0, 0.2 and 0.4 seconds.
    Engine::Routine VipGatePopupContentHolder::StartShowingRewards()
    {
        for (size_t i = 0; i < m_RewardInstances.size(); ++i)
        {
            // The tile may have been destroyed during a wait; its turn then passes with nothing
            // shown.
            if (VipGatePopupItem* item = m_RewardInstances[i].Get())
                item->Owner()->SetActive(true);
            co_yield Engine::Routine::WaitSeconds{m_ShowNextRewardDelay};
        }
    }

    // Undoes Setup and Show. The routine is stopped before the tiles are destroyed and the list is
    // cleared, so a popup hidden halfway through the reveal does not go on revealing.
    void VipGatePopupContentHolder::Teardown()
    {
        StopAllRoutines();
        for (const auto& item : m_RewardInstances)
            if (VipGatePopupItem* made = item.Get())
                Engine::Destroy(made->Owner());
        m_RewardInstances.clear();
    }

    // Common start for both popups. The services are kept as pointers and tested for null wherever
    // they are used, so a missing one costs a feature and not the popup.
    void GatePurchaseView::InitializeView(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Currencies = locator.Get<Currencies::ICurrencyInventory>();
        m_Competitions = locator.Get<Competitions::ICompetitionsService>();
        m_Shops = locator.Get<Screens::IShopScreenOpener>();
        if (VipGatePopupContentHolder* content = ContentHolder.Get())
            content->Initialize(context);
    }

    // Shows only the first entry of the cost, even if there are more. The previous price is not
    // stored anywhere: it is computed as twice the current one and shown without a currency
    // caption. An empty cost clears both labels, which matters when the popup is set up again.
    void GatePurchaseView::SetCost(const std::vector<CurrencyChange>& cost)
    {
        if (Engine::UI::Text* text = CostText.Get())
            text->SetText(cost.empty() ? std::string() : PriceText(cost.front()));
        // The value is widened to 64 bits before doubling, so 1500000000 becomes 3000000000, which
        // a signed 32-bit integer could not hold.
        if (Engine::UI::Text* text = PreviousCostText.Get())
            text->SetText(cost.empty() ? std::string() : std::to_string(int64_t{cost.front().Value} * 2));
    }

    // Checks the balance without spending anything. An empty cost is payable even without an
    // inventory; a real cost without one is not. On failure shortCurrency names the currency to
    // buy, or stays null if HasEnough did not report one from the cost list.
    bool GatePurchaseView::CanPay(const std::vector<CurrencyChange>& cost, std::shared_ptr<GameCurrency>& shortCurrency)
    {
        shortCurrency = nullptr;
        if (cost.empty())
            return true;
        const GameCurrency* missing = nullptr;
        if (m_Currencies != nullptr && m_Currencies->HasEnough(cost, missing, std::nullopt))
            return true;
        // HasEnough reports the missing currency as a raw pointer, while the shop call needs a
        // shared one. The matching cost entry supplies it.
        for (const CurrencyChange& change : cost)
            if (missing != nullptr && change.Currency.Get() == missing)
            {
                shortCurrency = change.Currency.Shared();
                break;
            }
        return false;
    }

    void VipGatePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        InitializeView(context);
    }

    Engine::Task<> VipGatePopup::OnSetupBeforeShow(VipGatePopupData data)
    {
        // The base takes over the data first, because the lines below read it back through Data().
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
        // Clears the answer from an earlier showing, so closing without buying does not count as
        // consent.
        m_PurchaseConfirmed = false;
        if (VipGatePopupContentHolder* content = ContentHolder.Get())
            content->Setup(Data().Content, m_Competitions != nullptr ? m_Competitions->GetAdventureVipGateScore() : 0);
        SetCost(Data().Cost);
    }

    void VipGatePopup::OnShow(bool)
    {
        if (VipGatePopupContentHolder* content = ContentHolder.Get())
            content->Show();
    }

    // Destroying the tiles on hide lets the next setup begin with an empty row.
    void VipGatePopup::OnHide(bool, bool)
    {
        if (VipGatePopupContentHolder* content = ContentHolder.Get())
            content->Teardown();
    }

    // The result is left in m_PurchaseConfirmed, which must be set before the screen closes. When
    // currency is short the flag stays false, and after the shop the popup closes without trying
    // the purchase again, so the player has to open the gate anew.
    void VipGatePopup::BuyClick()
    {
        std::shared_ptr<GameCurrency> shortCurrency;
        m_PurchaseConfirmed = CanPay(Data().Cost, shortCurrency);
        if (!m_PurchaseConfirmed)
        {
            // Nobody waits for this task. It holds the popup by ObjectRef, so it can outlive the
            // popup.
            GoToShop(std::move(shortCurrency)).Forget();
            return;
        }
        CloseScreen();
    }

    Engine::Task<> VipGatePopup::GoToShop(std::shared_ptr<GameCurrency> currency)
    {
        return OpenShop(*this, m_Shops, GetScreenHolder(), std::move(currency));
    }

    Engine::SceneObject* VipGatePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("VipGatePopup");
        BuildGatePopup<VipGatePopup>(root, "VIP zone");
        return root;
    }

    // Hands over the builder function; the template is not built by this method itself. This has
    // to happen before the popup is requested by its address.
    void VipGatePopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &VipGatePopup::BuildTemplate, true);
    }

    // The two extra services only feed the unlock event in BuyClick. Either may be null, and the
    // event then carries defaults.
    void PremiumGatePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        InitializeView(context);
        auto& locator = context.ServiceLocator();
        m_Maps = locator.Get<Map::IMapService>();
        m_Adventure = locator.Get<Adventure::IAdventureService>();
    }

    // Takes the references by value because the coroutine keeps using them after the caller's
    // expression has ended. A card that fails to load is left out, so with three references and a
    // failed second one the result has two cards, and their positions no longer match the
    // references.
    Engine::Task<std::vector<std::shared_ptr<Scripts::Cards::UnitCard>>> PremiumGatePopup::LoadUnits(
        std::vector<Engine::AssetRef> references)
    {
        std::vector<std::shared_ptr<Scripts::Cards::UnitCard>> units;
        // One after another, so the cards keep the references' order.
        for (Engine::AssetRef& reference : references)
            if (std::shared_ptr<Scripts::Cards::UnitCard> card =
                    co_await reference.LoadAssetAsync<Scripts::Cards::UnitCard>())
                units.push_back(std::move(card));
        co_return units;
    }

    Engine::Task<> PremiumGatePopup::OnSetupBeforeShow(PremiumGatePopupData data)
    {
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
        m_PurchaseConfirmed = false;
        // Cards from an earlier showing must not survive while the new ones load.
        m_Units.clear();
        // The popup can be destroyed while the cards load. After the wait the code therefore goes
        // through the resolved reference and no longer touches members through this.
        Engine::ObjectRef<PremiumGatePopup> self(this);
        std::vector<std::shared_ptr<Scripts::Cards::UnitCard>> units = co_await LoadUnits(Data().Units);
        PremiumGatePopup* popup = self.Get();
        if (popup == nullptr)
            co_return;
        popup->m_Units = std::move(units);
        popup->ShowUnits();
        if (VipGatePopupContentHolder* content = popup->ContentHolder.Get())
            content->Setup(popup->Data().Content, popup->m_Competitions != nullptr
                                                      ? popup->m_Competitions->GetAdventurePremiumZoneScore()
                                                      : 0);
        popup->SetCost(popup->Data().Cost);
    }

    // Relies on m_Units and UnitItems sharing an index. With two units and three slots, the first
    // two slots are on and the third is off; units beyond the last slot are not displayed but
    // still count in ZoneFaction.
    void PremiumGatePopup::ShowUnits()
    {
        // Slots beyond the zone's units stay hidden rather than blank.
        for (size_t i = 0; i < UnitItems.size(); ++i)
            if (VipGatePopupItem* slot = UnitItems[i].Get())
                slot->Owner()->SetActive(i < m_Units.size());
        for (size_t i = 0; i < m_Units.size() && i < UnitItems.size(); ++i)
        {
            VipGatePopupItem* slot = UnitItems[i].Get();
            if (slot == nullptr)
                continue;
            if (Engine::UI::Text* text = slot->Text.Get())
                text->SetText(m_Units[i]->DisplayName());
            if (Engine::UI::Image* image = slot->Image.Get())
                image->SetSprite(m_Units[i]->Icon());
        }
    }

    // Returns null when no loaded unit names a faction, and the unlock event then goes out without
    // one.
    Scripts::Runtime::Heroes::Fraction* PremiumGatePopup::ZoneFaction() const
    {
        // A zone is its units' faction; the first unit that names one decides.
        for (const auto& unit : m_Units)
            if (unit != nullptr && unit->Fraction)
                return unit->Fraction.Get();
        return nullptr;
    }

    void PremiumGatePopup::OnShow(bool)
    {
        if (VipGatePopupContentHolder* content = ContentHolder.Get())
            content->Show();
    }

    void PremiumGatePopup::OnHide(bool, bool)
    {
        if (VipGatePopupContentHolder* content = ContentHolder.Get())
            content->Teardown();
    }

    // Confirms as the VIP popup does, but also announces the unlock before closing. The event is
    // published only when the cost can be paid.
    void PremiumGatePopup::BuyClick()
    {
        std::shared_ptr<GameCurrency> shortCurrency;
        m_PurchaseConfirmed = CanPay(Data().Cost, shortCurrency);
        if (!m_PurchaseConfirmed)
        {
            GoToShop(std::move(shortCurrency)).Forget();
            return;
        }
        Events::PremiumGateUnlockEventArgs opened;
        opened.Faction = ZoneFaction();
        opened.IsHighVariant = Data().IsHighVariant;
        // Without a map service or a current map, the event has no definition and a progress of 0.
        const Map::MapInstance* map = m_Maps != nullptr ? m_Maps->CurrentMap() : nullptr;
        opened.MapDefinition = map != nullptr ? map->Definition() : nullptr;
        opened.MapProgress = map != nullptr ? map->State().Progress() : 0.0f;
        opened.AdventureInfo = m_Adventure != nullptr ? &m_Adventure->GetAdventureInfo() : nullptr;
        // The price is copied into a local so that the event can point to it. Both the event and
        // the price live on this stack frame, so a listener that needs them after BuyClick returns
        // must copy them. A gate without a cost sends a null price, not a price of zero.
        CurrencyChange price = Data().Cost.empty() ? CurrencyChange{} : Data().Cost.front();
        opened.Price = Data().Cost.empty() ? nullptr : &price;
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::PREMIUM_ZONE_OPENED, &opened);
        CloseScreen();
    }

    Engine::Task<> PremiumGatePopup::GoToShop(std::shared_ptr<GameCurrency> currency)
    {
        return OpenShop(*this, m_Shops, GetScreenHolder(), std::move(currency));
    }

    // Starts from the common layout, then makes room for a row of unit cards between the heading
    // and the rewards.
    Engine::SceneObject* PremiumGatePopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PremiumGatePopup");
        auto* popup = BuildGatePopup<PremiumGatePopup>(root, "Premium zone");
        // The unit cards sit over the summary's promotion corner, three slots.
        Engine::SceneObject* panel = popup->Caption.Get()->Owner()->Parent();
        Engine::SceneObject* units = Engine::SceneObject::Create("Units", panel);
        Stretch(units, {0.04f, 0.62f}, {0.96f, 0.78f});
        for (int slot = 0; slot < 3; ++slot)
        {
            // The slots start at 0, 0.34 and 0.68 and are 0.3 wide, so the last one ends at 0.98
            // and the gaps are 0.04.
            const float left = 0.34f * static_cast<float>(slot);
            popup->UnitItems.emplace_back(
                TemplateItem(units, ("Unit" + std::to_string(slot)).c_str(), {left, 0}, {left + 0.3f, 1}, 18));
        }
        // The common layout lets the content reach up to 0.78. It is cut to 0.62 here, exactly
        // where the unit row begins, and extended down to 0.44, where the previous price ends.
        if (VipGatePopupContentHolder* content = popup->ContentHolder.Get())
            Stretch(content->Owner(), {0.04f, 0.44f}, {0.96f, 0.62f});
        return root;
    }

    void PremiumGatePopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &PremiumGatePopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
