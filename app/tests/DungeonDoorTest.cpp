#include "MapTwoSteps.h"

#include "engine/reflect/FieldJson.h"
#include "engine/testing/LayoutCheck.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Map/Extensions/Kinds/CounterData.h"
#include "game/Map/Extensions/Kinds/CounterTemplates.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayBuffCounterView.h"
#include "game/Map/Extensions/MapExtensionsDataModule.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Shop/CurrencyView.h"

#include <algorithm>
#include <type_traits>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Dungeons::IDungeonService;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The crypt's door on map 2 (its scene object's id) and the crypt's own id.
    constexpr int32_t CryptDoorId = 250;
    constexpr int32_t Crypt = 1;
    // The crypt's map and its guardian's object.
    constexpr int32_t CryptMap = 301;
    constexpr int32_t GuardianId = 1;
    constexpr int32_t TorchId = 2;

    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // The chill the battle carries, countered or not; null when it carries none.
    template <typename Modificator> const Modificator* ChillOf(const Scripts::Screens::Popups::PreFightPopup& prefight)
    {
        for (const auto& modification : prefight.CombatModifications())
        {
            const auto* buff = dynamic_cast<const Modificator*>(modification.get());
            const Core::UnitBuffCombatModificator* shown = buff;
            if constexpr (std::is_same_v<Modificator, Core::CounterUnitBuffCombatModificator>)
                shown = buff != nullptr ? buff->CounterBuff.get() : nullptr;
            if (shown != nullptr && shown->Buffs->size() == 1 && shown->Buffs->at(0).Buff != nullptr &&
                shown->Buffs->at(0).Buff->Name == "CryptChill")
                return buff;
        }
        return nullptr;
    }

    // The torches the saved record of the crypt's chill holds; -1 without one.
    int32_t SavedTorches()
    {
        const std::string text = Engine::Storage::Prefs::GetString("MapExtensionsData");
        if (text.empty())
            return -1;
        const auto saved = Engine::Reflect::FieldJson::FromJson<Map::MapExtensionsDataModule>(text);
        for (const auto& map : saved.MapsData)
            for (const auto& extension : map.Extensions)
                if (map.MapId == CryptMap && extension.ExtensionId == "crypt_chill")
                    return Engine::Reflect::FieldJson::FromJson<Map::MapExtensions::GlobalBuffWithCounterData>(
                               extension.SerialisedData)
                        .CounterCount;
        return -1;
    }

    // The first object under the root (the root itself included) of the name.
    Engine::SceneObject* Descendant(Engine::SceneObject* root, const std::string& name)
    {
        if (root == nullptr || root->Name() == name)
            return root;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (Engine::SceneObject* found = Descendant(root->GetChild(i), name))
                return found;
        return nullptr;
    }

    // The vertical scales of the popup's rows showing the countered chill.
    std::vector<float> CounteredRowHeights(const Scripts::Screens::Popups::PreFightPopup& prefight)
    {
        std::vector<float> heights;
        for (auto* row :
             prefight.Owner()->GetComponentsInChildren<Scripts::UI::CombatModificators::CombatModificatorView>())
            if (row->Description && row->Description->GetText().find("Attack -1") != std::string::npos)
                heights.push_back(row->Owner()->GetTransform()->LocalScale().y);
        return heights;
    }

    // The map screen's torch count, when it shows.
    Scripts::Runtime::Shop::CurrencyView* TorchCount(ZelvanScreenHolder* holder)
    {
        MapScreen* screen = SettledTop<MapScreen>(holder);
        if (screen == nullptr || !screen->ControlPanels.RightPanel)
            return nullptr;
        return screen->ControlPanels.RightPanel->GetComponentInChildren<Scripts::Runtime::Shop::CurrencyView>(false);
    }
} // namespace

// A fresh player goes through the tutorial map's portal to map 2 and taps the crypt's door
// there: the hero walks to it, which makes the crypt known, and the crypt's entry screen shows
// over the map offering its unlock (dungeon-door.png); the door wears the look of the crypt's
// class. Unlocked there, the crypt's map opens, and its guardian's battle carries the crypt's
// chill on the player's units (crypt-prefight.png). A torch picked up in the crypt shows on
// the map screen (crypt-counter.png) and holds the chill off the guardian's battle: the popup
// shows it countered (crypt-torch-prefight.png). The guardian is the crypt's last battle: won
// on auto-fight, it ends on the crypt's claim screen (crypt-claim.png), and the battle has
// burnt the torch.
TEST(Game, OnMapTwoTheCryptsDoorOpensTheCryptWhoseGuardiansBattleChillsThePlayersUnits)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    Engine::Storage::Prefs::SetString("Currency_Gems", "100");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    Map::IMapService* maps = nullptr;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(ReachMapTwoThroughThePortal(game, maps, holder));

    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* door = MapObject(map, CryptDoorId);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(ChildNamed(door, "BronzeLook")->ActiveSelf()) << "the crypt is a Bronze dungeon";
    EXPECT_FALSE(ChildNamed(door, "SilverLook")->ActiveSelf());

    auto* dungeons =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<IDungeonService>();
    ASSERT_NE(dungeons, nullptr);
    EXPECT_EQ(dungeons->GetDungeon(Crypt)->State, DungeonState::Inaccessible) << "not known before map 2 is left";

    TapOnTheMap(game, map, door);
    DungeonEnterScreen* enter = WaitForTop<DungeonEnterScreen>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(enter, nullptr) << "the hero walks to the door and reaches it";
    ASSERT_NE(enter->Data(), nullptr);
    EXPECT_EQ(enter->Data()->ID, Crypt);
    runtime.RunFrames(30);
    EXPECT_EQ(enter->m_DungeonName.Get()->GetText(), "The Old Crypt");
    EXPECT_EQ(dungeons->GetDungeon(Crypt)->State, DungeonState::Locked) << "the hero walked past the door";
    EXPECT_TRUE(enter->m_UnlockDungeon.Get()->Owner()->ActiveInHierarchy());
    Picture(game, "dungeon-door.png");

    Engine::Input::InputInjector input;
    Click(runtime, input, enter->m_UnlockDungeon.Get()->Owner());
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            return SettledTop<MapScreen>(holder) != nullptr && maps->LoadedMapId() == CryptMap &&
                   maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
        },
        std::chrono::seconds(60)))
        << "the crypt's map is shown";
    runtime.RunFrames(30);
    // The crypt's chill frosts its whole map, under the map's controls (crypt-chill-map.png).
    MapScreen* cryptScreen = SettledTop<MapScreen>(holder);
    ASSERT_NE(cryptScreen, nullptr);
    Engine::SceneObject* fullScreen = cryptScreen->Overlays->FullScreenOverlayParent.Get();
    ASSERT_NE(fullScreen, nullptr);
    Engine::SceneObject* frost = Descendant(fullScreen, "CryptChillScreenOverlay");
    ASSERT_NE(frost, nullptr) << "the chill's frost covers the crypt's map";
    EXPECT_TRUE(frost->ActiveInHierarchy());
    const auto frostFaults =
        Engine::Testing::CheckLayout(*frost, Engine::Rect{0, 0, 540, 960}, Engine::Testing::LayoutRules::Finished);
    EXPECT_TRUE(frostFaults.empty()) << Engine::Testing::Describe(frostFaults);
    Picture(game, "crypt-chill-map.png");
    Map::IWorldMap& crypt = *maps->LoadedMap();
    Engine::SceneObject* guardian = MapObject(crypt, GuardianId);
    ASSERT_NE(guardian, nullptr);
    ASSERT_TRUE(WalkUntilShown(game, crypt, guardian));
    TapOnTheMap(game, crypt, guardian);
    auto* prefight = WaitForTop<Scripts::Screens::Popups::PreFightPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(prefight, nullptr) << "the hero reaches the guardian";
    runtime.RunFrames(30);
    const auto* chill = ChillOf<Core::UnitBuffCombatModificator>(*prefight);
    ASSERT_NE(chill, nullptr) << "the crypt's chill is on the battle";
    EXPECT_EQ(chill->Buffs->at(0).Value, -1);
    EXPECT_EQ(ChillOf<Core::CounterUnitBuffCombatModificator>(*prefight), nullptr);
    // The rule's rows on the cards fit their cards.
    const auto popupFaults = Engine::Testing::CheckLayout(*prefight->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(popupFaults.empty()) << Engine::Testing::Describe(popupFaults);
    Picture(game, "crypt-prefight.png");

    // Left, the popup takes no charge; the torch on the crypt's floor gives one, which the map
    // screen counts (crypt-counter.png). The popup's close button sits on its panel.
    Click(runtime, input,
          ChildNamed(prefight->MiddlePanelOverlay->Owner()->GetTransform()->Parent()->Owner(), "Close"));
    ASSERT_TRUE(runtime.RunUntil([&] { return SettledTop<MapScreen>(holder) != nullptr; }, std::chrono::seconds(30)));
    EXPECT_EQ(TorchCount(holder), nullptr) << "no torch yet";
    Engine::SceneObject* torch = MapObject(crypt, TorchId);
    ASSERT_NE(torch, nullptr);
    ASSERT_TRUE(WalkUntilShown(game, crypt, torch));
    TapOnTheMap(game, crypt, torch);
    ASSERT_TRUE(runtime.RunUntil([&] { return TorchCount(holder) != nullptr; }, std::chrono::seconds(30)))
        << "the hero picks the torch up";
    runtime.RunFrames(30);
    Scripts::Runtime::Shop::CurrencyView* count = TorchCount(holder);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Text->GetText(), "1");
    EXPECT_EQ(count->IconKey(), "sprites/map/torch");
    const auto widgetFaults = Engine::Testing::CheckLayout(*count->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(widgetFaults.empty()) << Engine::Testing::Describe(widgetFaults);
    Picture(game, "crypt-counter.png");

    // With the torch the guardian's battle shows the chill countered, and the popup says so.
    ASSERT_TRUE(WalkUntilShown(game, crypt, guardian));
    TapOnTheMap(game, crypt, guardian);
    prefight = WaitForTop<Scripts::Screens::Popups::PreFightPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(prefight, nullptr) << "the hero goes back to the guardian";
    runtime.RunFrames(60);
    EXPECT_EQ(ChillOf<Core::UnitBuffCombatModificator>(*prefight), nullptr) << "the chill is only shown, countered";
    EXPECT_NE(ChillOf<Core::CounterUnitBuffCombatModificator>(*prefight), nullptr);
    auto* overlay =
        prefight->MiddlePanelOverlay->Owner()
            ->GetComponentInChildren<Scripts::Runtime::Map::MapExtensions::PreFightOverlayBuffCounterView>(false);
    ASSERT_NE(overlay, nullptr) << "the torch overlay shows";
    EXPECT_EQ(overlay->CurrencyView->Text->GetText(), "1");
    auto* look = overlay->Owner()->GetComponent<Scripts::Runtime::Map::MapExtensions::CounterRuleLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->Off->ActiveSelf()) << "the torch holds the chill off";
    EXPECT_FALSE(look->On->ActiveSelf());
    const auto overlayFaults = Engine::Testing::CheckLayout(*overlay->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(overlayFaults.empty()) << Engine::Testing::Describe(overlayFaults);
    Picture(game, "crypt-torch-prefight.png");
    EXPECT_EQ(SavedTorches(), 1) << "the popup takes no charge either";

    // The countered chill's rows fold away under the torch's warmth, laid over their list
    // (crypt-torch-melting.png while they fold), and stay folded; the warmth goes with the popup.
    Engine::SceneObject* warmth = Descendant(prefight->Owner(), "TorchCounterOverlay");
    ASSERT_NE(warmth, nullptr) << "the torch's warmth plays over the chill's rows";
    EXPECT_NE(warmth->GetTransform()
                  ->Parent()
                  ->Owner()
                  ->GetComponent<Scripts::UI::CombatModificators::CombatModifiersPanel>(),
              nullptr)
        << "over a list of the battle's rules";
    const Engine::ObjectRef<Engine::SceneObject> warmthLeft(warmth);
    const auto folding = [&]
    {
        const auto heights = CounteredRowHeights(*prefight);
        return !heights.empty() &&
               std::all_of(heights.begin(), heights.end(), [](float y) { return y > 0.1f && y < 0.9f; });
    };
    ASSERT_TRUE(runtime.RunUntil(folding, std::chrono::seconds(3))) << "the rows fold";
    const auto warmthFaults =
        Engine::Testing::CheckLayout(*warmth, Engine::Rect{0, 0, 540, 960}, Engine::Testing::LayoutRules::Finished);
    EXPECT_TRUE(warmthFaults.empty()) << Engine::Testing::Describe(warmthFaults);
    Picture(game, "crypt-torch-melting.png");
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            const auto heights = CounteredRowHeights(*prefight);
            return std::all_of(heights.begin(), heights.end(), [](float y) { return y == 0.0f; });
        },
        std::chrono::seconds(3)))
        << "the chill's rows are gone";
    EXPECT_TRUE(warmthLeft) << "the warmth stays while the popup does";

    auto* fight =
        prefight->FightButton()->Owner()->ActiveInHierarchy() ? prefight->FightButton() : prefight->FightAnywayButton();
    Click(runtime, input, fight->Owner());
    Scripts::UI::CombatScreen::CombatScreen* combat = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            combat = SettledTop<Scripts::UI::CombatScreen::CombatScreen>(holder);
            return combat != nullptr && combat->CombatRunning();
        },
        std::chrono::seconds(60)))
        << "the guardian's battle runs";
    EXPECT_FALSE(warmthLeft) << "the warmth went with the popup";
    runtime.RunFrames(30);
    // A new player's combat screen does not offer auto-fight yet; it is switched on for him.
    combat->GameSettings->AutoFightTogle->SetIsOn(true);
    using Scripts::Runtime::Screens::DungeonFinishClaimScreen;
    DungeonFinishClaimScreen* claim = WaitForTop<DungeonFinishClaimScreen>(runtime, holder, std::chrono::minutes(5));
    ASSERT_NE(claim, nullptr) << "the won guardian finishes the crypt";
    runtime.RunFrames(60);
    EXPECT_EQ(holder->GetOnStack<Scripts::Runtime::Screens::CombatFinishedPopup>(true), nullptr)
        << "the claim screen stands in for the battle's result";
    EXPECT_EQ(SavedTorches(), 0) << "the fought battle burnt the torch";
    ASSERT_TRUE(claim->m_ClaimDungeon.Get() != nullptr && claim->m_ClaimDungeon->Owner()->ActiveInHierarchy());
    const auto claimFaults = Engine::Testing::CheckLayout(*claim->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(claimFaults.empty()) << Engine::Testing::Describe(claimFaults);
    Picture(game, "crypt-claim.png");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
