#include "game/Utils/IServiceLocatorExtension.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/IService.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    using Korvel::Framework::Core::IService;
    namespace IServiceLocatorExtension = Scripts::Runtime::Utils::IServiceLocatorExtension;

    class IMapService
    {
    public:
        virtual ~IMapService() = default;
    };

    class MapService final : public IService, public IMapService
    {
    public:
        ENGINE_DECLARE_BASES(MapService, IService, IMapService);
    };

    class GetAsyncTest : public testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime m_Runtime;
        Korvel::Framework::Core::DependencyLocator<IService> m_Locator{false};
        Engine::CancellationTokenSource m_Token;
        MapService m_Service;
    };

    TEST_F(GetAsyncTest, ARegisteredServiceComesBackInsideTheCallEvenWithACancelledToken)
    {
        m_Locator.Register(&m_Service);
        m_Token.Cancel();

        const auto lookup = IServiceLocatorExtension::GetAsync<IMapService>(m_Locator, m_Token.Token());

        ASSERT_TRUE(lookup.IsCompleted());
        EXPECT_EQ(lookup.Result(), static_cast<IMapService*>(&m_Service));
    }

    TEST_F(GetAsyncTest, AServiceRegisteredLaterIsFoundAtTheNextUpdate)
    {
        const auto lookup = IServiceLocatorExtension::GetAsync<IMapService>(m_Locator, m_Token.Token());
        m_Runtime.RunFrames(3);
        ASSERT_FALSE(lookup.IsCompleted());

        m_Locator.Register(&m_Service);
        EXPECT_FALSE(lookup.IsCompleted());
        m_Runtime.RunFrames(1);

        ASSERT_TRUE(lookup.IsCompleted());
        EXPECT_EQ(lookup.Result(), static_cast<IMapService*>(&m_Service));
    }

    TEST_F(GetAsyncTest, CancellationWhileMissingEndsWithNullAndNoError)
    {
        const auto lookup = IServiceLocatorExtension::GetAsync<IMapService>(m_Locator, m_Token.Token());
        m_Runtime.RunFrames(2);
        m_Token.Cancel();
        EXPECT_FALSE(lookup.IsCompleted());
        m_Runtime.RunFrames(1);

        ASSERT_TRUE(lookup.IsCompletedSuccessfully());
        EXPECT_EQ(lookup.Result(), nullptr);
    }

    // A failing lookup ends the wait with the locator's error.
    class ThrowingLocator final : public Korvel::Framework::Core::ILocator<IService>
    {
    public:
        void Register(Descriptor) override {}
        void Register(Descriptor, std::string) override {}
        void Register(const std::vector<Descriptor>&) override {}

    protected:
        const std::vector<Filed>* Find(const Engine::TypeInfo&) const override
        {
            throw std::runtime_error("locator is gone");
        }
    };

    TEST_F(GetAsyncTest, AnErrorOfTheLocatorEndsTheTask)
    {
        ThrowingLocator locator;
        const auto lookup = IServiceLocatorExtension::GetAsync<IMapService>(locator, m_Token.Token());

        ASSERT_TRUE(lookup.IsFaulted());
        EXPECT_THROW(lookup.Result(), std::runtime_error);
    }
} // namespace
