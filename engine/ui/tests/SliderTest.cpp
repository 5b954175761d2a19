/*
 * Checks that a slider keeps its value inside its range, reports real changes to its listeners,
 * and that a copy takes over the value but not listeners added in code.
 */
#include "engine/ui/Slider.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using namespace Engine::UI;

TEST(SliderTest, KeepsItsValueInItsRangeAndReportsEveryChange)
{
    Testing::HeadlessRuntime runtime;
    auto* slider = SceneObject::Create("Slider")->AddComponent<Slider>();
    std::vector<float> changes;
    auto record = [&changes](float value) { changes.push_back(value); };
    slider->onValueChanged.AddListener(record);
    // The starting value lies below the new range and is raised to 2, which gives the first entry
    // in the list of changes.
    slider->SetRange(2, 10);
    slider->SetValue(5);
    // The same value again is no change; values outside the range stop at its ends.
    slider->SetValue(5);
    slider->SetValue(40);
    slider->SetValue(-1);
    slider->SetValueWithoutNotify(6);
    EXPECT_EQ(changes, (std::vector<float>{2, 5, 10, 2}));
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    // (6 - 2) / (10 - 2) = 0.5.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    // A narrower range pulls the value in.
    slider->SetRange(0, 4);
    EXPECT_FLOAT_EQ(slider->Value(), 4);
    // Clamping through a new range is reported like a set value: 6 becomes 4.
    EXPECT_EQ(changes.back(), 4);
}

TEST(SliderTest, ACopyKeepsTheValueButNotTheCodeListeners)
{
    Testing::HeadlessRuntime runtime;
    auto* slider = SceneObject::Create("Slider")->AddComponent<Slider>();
    int calls = 0;
    auto count = [&calls](float) { ++calls; };
    slider->onValueChanged.AddListener(count);
    slider->SetValue(0.25f);
    auto* copy = Instantiate(slider->Owner())->GetComponent<Slider>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Value(), 0.25f);
    copy->SetValue(0.75f);
    // The one call is from setting 0.25 on the original.
    EXPECT_EQ(calls, 1) << "the copy's change reaches no listener of the original";
}
