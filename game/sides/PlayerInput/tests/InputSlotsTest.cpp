/*
 * Checks the slots that carry taps from the message handlers to the input states: how many
 * consumptions a value survives, and that flushing a slot or clearing the context leaves nothing
 * behind.
 */
#include "InputFakes.h"

#include <gtest/gtest.h>

namespace PlayerInputTests
{
    namespace
    {
        TEST(InputSlotsTest, AnInputLastsForItsConsumptionsAndFlushEmptiesIt)
        {
            MarkedGrid grid(2, 1);
            Cell* a = grid.At(0, 0);
            Cell* b = grid.At(1, 0);
            struct Case
            {
                int consumes;
                int consumed;
                bool pending;
            };
            // Pending means consumes is greater than consumed: 3 set and 2 consumed leaves one.
            // The 0, 1 row shows that consuming an empty slot does not bring it back to life.
            const Case cases[] = {{1, 1, false}, {2, 1, true}, {2, 2, false}, {0, 1, false}, {3, 2, true}};
            for (const auto& c : cases)
            {
                Input<Cell*> slot;
                EXPECT_FALSE(slot.HasValue());
                slot.Set(a, c.consumes);
                for (int i = 0; i < c.consumed; ++i)
                    slot.Consume();
                EXPECT_EQ(slot.HasValue(), c.pending) << c.consumes << " consumes, " << c.consumed << " consumed";
                // A spent slot has to convert to null, not to the last cell.
                EXPECT_EQ(static_cast<Cell*>(slot), c.pending ? a : nullptr);
            }

            // A later tap overwrites one not yet consumed; Flush forgets it.
            Input<Cell*> slot = a;
            EXPECT_EQ(slot.Lifetime(), 1);
            slot.Set(b, 2);
            EXPECT_EQ(slot.Value, b);
            slot.Flush();
            EXPECT_FALSE(slot.HasValue());
            EXPECT_EQ(slot.Lifetime(), 0);

            InputContext context;
            context.ClickedCell.Set(a, 1);
            context.CancelAction = true;
            context.Clear();
            EXPECT_FALSE(context.ClickedCell.HasValue());
            EXPECT_FALSE(context.CancelAction);
        }
    } // namespace
} // namespace PlayerInputTests
