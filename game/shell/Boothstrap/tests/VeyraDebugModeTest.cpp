/*
 * Runs VeyraDebugMode frame by frame against fake card and wallet services, and checks that it
 * grants the cards and sets the gold once, after a delay, and only in ultimate mode. The fixture
 * publishes its fake context through RunningGameContext and registers the services there, which is
 * where the component gets them from. The fakes record what was added, so the tests compare those
 * records after a number of frames.
 */
#include "game/Boothstrap/VeyraDebugMode.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/RecordingCardServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Runtime::Boothstrap::VeyraDebugMode;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
using IntPairs = Scripts::Testing::CardAdditions;

namespace
{
    class VeyraDebugModeTest : public ::testing::Test
    {
    protected:
        VeyraDebugModeTest()
        {
            Scripts::Runtime::Boothstrap::RunningGameContext::Set(&m_Context);
            m_Context.DependencyManager().Register(Descriptor(&m_Wallet));
            m_Context.DependencyManager().Register(Descriptor(&m_Units));
            m_Context.DependencyManager().Register(Descriptor(&m_Spells));
            // These ids return in the expected grants: units 3 and 8 and spell 6, each with the
            // CardsCount of 25.
            for (const int32_t id : {3, 8})
            {
                auto card = std::make_shared<Scripts::Cards::UnitCard>();
                card->SetId(id);
                m_Units.All.push_back(Scripts::Cards::UnitCardReference(card));
            }
            m_Spells.Gain(6);
            m_Gold->SetName("Gold");
            // The wallet is keyed by this id, so Balances[2] is the gold.
            m_Gold->SetId(2);
            m_Wallet.Balances[2] = 40;
        }
        // The published pointer refers to a member of this fixture. The destructor body runs
        // before members are destroyed, so the pointer never outlives the context.
        ~VeyraDebugModeTest() override { Scripts::Runtime::Boothstrap::RunningGameContext::Set(nullptr); }

        VeyraDebugMode* Place(bool ultimate)
        {
            auto* mode = Engine::SceneObject::Create("Boot")->AddComponent<VeyraDebugMode>();
            // The fields are filled after the component is added, which is early enough because no
            // frame has run yet.
            mode->UltimateMode = ultimate;
            mode->GoldReference = Engine::AssetLink<GameCurrency>(m_Gold);
            mode->GoldValue = 90000;
            mode->CardsCount = 25;
            return mode;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Testing::FakeGameContext m_Context;
        Scripts::Testing::FakeWallet m_Wallet;
        Scripts::Testing::RecordingUnitCards m_Units;
        Scripts::Testing::RecordingSpellCards m_Spells;
        std::shared_ptr<GameCurrency> m_Gold = Engine::DataAsset::Create<GameCurrency>();
    };

    TEST_F(VeyraDebugModeTest, UltimateModeFillsTheCollectionHalfASecondAfterStart)
    {
        Place(true);
        // Half a second must fall between 20 and 40 frames. At 60 frames a second that is 0.33 s
        // here and 0.67 s after the second run.
        m_Runtime.RunFrames(20);
        EXPECT_TRUE(m_Units.Added.empty()) << "not before half a second";
        m_Runtime.RunFrames(20);
        EXPECT_EQ(m_Units.Added, (IntPairs{{3, 25}, {8, 25}}));
        EXPECT_EQ(m_Spells.Added, (IntPairs{{6, 25}}));
        EXPECT_EQ(m_Wallet.Balances[2], 90000) << "the gold is set, not added to";
        // Long enough for a repeating timer to fire again, which would add more entries.
        m_Runtime.RunFrames(60);
        EXPECT_EQ(m_Units.Added.size(), 2u) << "once";
    }

    TEST_F(VeyraDebugModeTest, WithoutUltimateModeNothingChanges)
    {
        Place(false);
        // Three times the frames after which the cards arrive in ultimate mode.
        m_Runtime.RunFrames(120);
        EXPECT_TRUE(m_Units.Added.empty());
        EXPECT_TRUE(m_Spells.Added.empty());
        EXPECT_EQ(m_Wallet.Balances[2], 40);
    }
} // namespace
