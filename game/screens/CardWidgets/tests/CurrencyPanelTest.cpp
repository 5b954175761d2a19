// The currency bar: a change that comes from a place on screen counts up once its icon lands, and
// a counter gone before then is left alone.
// Before the headers that open a Core::Interfaces namespace, which hides the loader's own.
#include "framework/Cashe/LoadResourcesCache.h"

#include "game/CardWidgets/CurrencyPanel.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/Screens/Rewards/RewardHelper.h"
#include "game/Screens/ZelvanScreenHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Screens::CurrencyDisplay;
    using Scripts::Runtime::Screens::CurrencyPanel;

    // Sets up a bar with one counter, for currency 2, and a wallet that already holds the 30 a
    // pickup reports. Tests then only publish, run frames and read the label.
    class CurrencyPanelTest : public ::testing::Test
    {
    protected:
        CurrencyPanelTest()
        {
            // Messages and the resource cache are shared between tests, so they are cleared before
            // anything here subscribes or loads.
            Messages::Reset();
            Korvel::Framework::Core::Cashe::LoadResourcesCache::Reset();
            Scripts::UI::Rewards::RewardHelper::RegisterTemplate();
            Engine::SceneObject* holder = Engine::SceneObject::Create("ScreenHolder");
            holder->AddComponent<Scripts::Runtime::Screens::ZelvanScreenHolder>()->m_ScreenRootTransform =
                Engine::SceneObject::Create("Screens", holder)->AddComponent<Engine::UI::LayoutRect>();
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&wallet}});

            currency->SetId(2);
            panel = Engine::SceneObject::Create("Currencies")->AddComponent<CurrencyPanel>();
            Engine::SceneObject* counterObject = Engine::SceneObject::Create("Counter", panel->Owner());
            // Away from the point (10, 20) where the tests pick currency up, so the icon has a
            // real distance to fly.
            counterObject->GetTransform()->SetPosition({300, 400, 0});
            display = counterObject->AddComponent<CurrencyDisplay>();
            auto* count = Engine::SceneObject::Create("Count", counterObject)
                              ->AddComponent<Korvel::Framework::Components::TextAditionAnimationScript>();
            label = Engine::SceneObject::Create("Label", count->Owner())->AddComponent<Engine::UI::Text>();
            count->CountLabel = label;
            display->StatCount = count;
            display->_Stat = currency;
            // The label then changes in a single step, so a changed text marks the moment of
            // landing and not some frame of a count-up.
            display->m_AnimateChange = false;
            display->Initialize(context);
            panel->CurrencuDisplays.push_back(display);
            change.Currency = currency;
            change.Value = 30;
            wallet.Balances[2] = 30;
        }
        // The body runs before the members are destroyed, so the shared state is cleared while the
        // runtime, wallet and context still exist.
        ~CurrencyPanelTest() override
        {
            Messages::Reset();
            Korvel::Framework::Core::Cashe::LoadResourcesCache::Reset();
            Engine::TemplateRegistry::Reset();
        }

        void PickedUpAt(Engine::Vector3 from)
        {
            Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change, from);
        }

        // Declared first, so it is constructed before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime{0.1};
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        Korvel::Framework::Currencies::CurrencyChange change;
        // These point at components owned by the scene, so they dangle once their object is
        // destroyed; a test that does so must ask the panel again.
        CurrencyPanel* panel = nullptr;
        CurrencyDisplay* display = nullptr;
        Engine::UI::Text* label = nullptr;
    };
} // namespace

TEST_F(CurrencyPanelTest, AChangeFromAPlaceCountsUpOnlyWhenItsIconLands)
{
    EXPECT_EQ(panel->Display(*currency), display);
    PickedUpAt({10, 20, 0});
    // The wallet has held 30 from the start, so an empty label here shows that the bar is waiting
    // for the icon and not for the balance.
    runtime.RunFrames(1);
    EXPECT_EQ(label->GetText(), "") << "the icon is still on its way";
    runtime.RunFrames(12);
    EXPECT_EQ(label->GetText(), "30");
}

// However a screen orders its flying icon and the wallet's gain, the counter ends on the wallet.
TEST_F(CurrencyPanelTest, TheCounterEndsOnTheWalletWhetherTheGainComesBeforeAfterOrWithoutItsIcon)
{
    enum class Order
    {
        GainThenIcon,
        IconThenGain,
        GainWithoutIcon
    };
    struct Case
    {
        Order Steps;
        // The label expected two frames in, before an icon can have landed.
        const char* WhileFlying;
    };
    // When the gain comes first the wallet already says 130, but the label must hold at 100
    // because an icon for it is in flight. Without an icon there is nothing to wait for and 130
    // shows straight away.
    const Case cases[] = {{Order::GainThenIcon, "100"}, {Order::IconThenGain, "100"}, {Order::GainWithoutIcon, "130"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Steps));
        // The previous case ended on 130, so balance and label go back to 100 first.
        wallet.Balances[2] = 100;
        display->Refresh();
        ASSERT_EQ(label->GetText(), "100");
        const auto gain = [this]
        {
            // The wallet is raised before the message goes out, so a listener that reads the
            // balance finds the new one.
            wallet.Balances[2] += change.Value;
            Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE, &change);
        };
        // Gain and icon follow each other with no frame between them, so the counter must not show
        // the gain before it learns of the icon.
        if (c.Steps != Order::IconThenGain)
            gain();
        if (c.Steps != Order::GainWithoutIcon)
            PickedUpAt({10, 20, 0});
        runtime.RunFrames(2);
        EXPECT_EQ(label->GetText(), c.WhileFlying);
        runtime.RunFrames(12);
        if (c.Steps == Order::IconThenGain)
        {
            // Landing alone adds nothing: the counter reads the wallet, which is still at 100. The
            // late gain then finds no icon in flight and brings it to 130.
            EXPECT_EQ(label->GetText(), "100") << "the icon landed before the wallet took the gain";
            gain();
            runtime.RunFrames(2);
        }
        EXPECT_EQ(label->GetText(), "130");
    }
}

TEST_F(CurrencyPanelTest, ACounterGoneWhileItsIconFliesIsLeftAlone)
{
    PickedUpAt({10, 20, 0});
    runtime.RunFrames(1);
    // The icon is in the air and its target disappears. From here on the display member dangles,
    // so only the panel's lookup is used.
    Engine::Destroy(display->Owner());
    runtime.RunFrames(1);
    EXPECT_EQ(panel->Display(*currency), nullptr);
    // Carries time past the landing, which must neither touch the destroyed counter nor bring it
    // back into the lookup.
    runtime.RunFrames(12);
    EXPECT_EQ(panel->Display(*currency), nullptr);
}
