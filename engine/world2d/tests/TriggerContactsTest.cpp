/*
 * Checks that a collider with a body entering and leaving a trigger is reported once each way, to
 * both objects. The fixture builds a hero with a body and a chest whose box is a trigger, each
 * with a log that turns contact calls into text lines. A test moves the hero or disables a
 * collider, runs some frames so that the contacts are worked out, and then compares the logs,
 * which keep growing through the test.
 */
#include "engine/world2d/TriggerContacts.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Body2D.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/ITriggerContact2D.h"
#include "engine/world2d/Layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::World2D;

namespace
{
    // Writes "enter <other> <layer>" and "exit <other> <layer>" for each contact it hears.
    class ContactLog final : public Behaviour<ContactLog>, public ITriggerContact2D
    {
    public:
        void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
        void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }
        std::vector<std::string> Lines;

    private:
        void Write(const char* what, Collider2D& other)
        {
            // The layer is read from the collider that was met, so the line also proves that the
            // right layer is passed on.
            Lines.push_back(std::string(what) + " " + other.Owner()->Name() + " " + Layers::LayerToName(other.Layer()));
        }
    };

    class TriggerContactsTest : public ::testing::Test
    {
    protected:
        TriggerContactsTest()
        {
            // The layer names come from this file, so it must be loaded before NameToLayer is
            // called below.
            EXPECT_TRUE(Layers::Load(std::string(ZELVAN_SOURCE_DIR) + "/content/platform.json"));
            Hero = SceneObject::Create("Hero");
            Hero->SetLayer(Layers::NameToLayer("Player"));
            Hero->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
            Hero->AddComponent<Body2D>();
            HeroLog = Hero->AddComponent<ContactLog>();

            Chest = SceneObject::Create("Chest");
            Chest->SetLayer(Layers::NameToLayer("Map"));
            Chest->GetTransform()->SetPosition({3, 0, 0});
            auto* area = Chest->AddComponent<BoxCollider2D>();
            area->SetIsTrigger(true);
            ChestLog = Chest->AddComponent<ContactLog>();
        }
        // The layer table is static, so it is cleared here to keep it from reaching the next test.
        ~TriggerContactsTest() override { Layers::Reset(); }

        // Sets the place directly instead of by velocity, then runs frames, since a contact is not
        // reported by the move itself.
        void MoveHero(float x)
        {
            Hero->GetTransform()->SetPosition({x, 0, 0});
            runtime.RunFrames(4);
        }

        // Built before the constructor's body runs, which creates scene objects and needs it.
        Testing::HeadlessRuntime runtime;
        SceneObject* Hero = nullptr;
        SceneObject* Chest = nullptr;
        ContactLog* HeroLog = nullptr;
        ContactLog* ChestLog = nullptr;
    };
} // namespace

TEST_F(TriggerContactsTest, AnOverlapRaisesOneEnterAndOneExitOnBothObjects)
{
    MoveHero(0);
    EXPECT_TRUE(ChestLog->Lines.empty());

    MoveHero(2.8f);
    MoveHero(3.1f); // still inside: no second enter
    // The lists are compared whole, so a repeated or missing line fails as well as a wrong one.
    EXPECT_EQ(ChestLog->Lines, (std::vector<std::string>{"enter Hero Player"}));
    EXPECT_EQ(HeroLog->Lines, (std::vector<std::string>{"enter Chest Map"}));

    MoveHero(6);
    EXPECT_EQ(ChestLog->Lines, (std::vector<std::string>{"enter Hero Player", "exit Hero Player"}));
    EXPECT_EQ(HeroLog->Lines, (std::vector<std::string>{"enter Chest Map", "exit Chest Map"}));
}

TEST_F(TriggerContactsTest, OnlyBodiesTouchTriggersAndADisabledTriggerEndsTheContact)
{
    // Two triggers meeting, neither with a body, make no contact.
    SceneObject* zone = SceneObject::Create("Zone");
    zone->GetTransform()->SetPosition({3, 0, 0});
    zone->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    runtime.RunFrames(4);
    EXPECT_TRUE(ChestLog->Lines.empty());

    MoveHero(3);
    EXPECT_EQ(ChestLog->Lines, (std::vector<std::string>{"enter Hero Player"}));
    // The hero stays where it is, so the exit can only come from the collider being disabled.
    Chest->GetComponent<BoxCollider2D>()->SetEnabled(false);
    runtime.RunFrames(4);
    EXPECT_EQ(ChestLog->Lines, (std::vector<std::string>{"enter Hero Player", "exit Hero Player"}));
    // Only the number is compared, so the order in which the chest and the zone were entered
    // doesn't matter.
    EXPECT_EQ(HeroLog->Lines.size(), 3u) << "the hero met the chest and the zone and left the chest";
}
