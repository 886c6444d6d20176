// The first stages a new player meets, one idea each. Those that keep a built-in stage's floors and
// hazard under their own scenery keep its answer too; the play then also proves that the scenery,
// the hint and the guide dots stop nothing and hide no collider.
#include <vector>

#include "StageCase.h"

namespace StageTesting {

std::vector<Testing::StageCase> TutorialStages() {
    return {
        GrownFrom(601, 1, "a roof against the rain: the arch the guide dots trace"),
        GrownFrom(602, 3, "a shelter against the cannon, its far side braced on the cliff, as the dots trace it"),
        GrownFrom(603, 9, "a barrier at the foot of the hill against the rolling bomb, as the dots trace it"),
        GrownFrom(604, 8, "a ramp over the launch pad that rolls the dropped boulder away"),
        GrownFrom(605, 6, "a box over the character against the fountain's spray"),
        GrownFrom(606, 4, "a tent between the dynamite and the character, drawn outside the red area"),
        GrownFrom(607, 10, "a stake in the slot against the walker"),
        GrownFrom(608, 2, "a roof across the two posts before the passing cloud arrives"),
        GrownFrom(609, 5, "a lean-to from the wall top that sends the dropped crate aside"),
        GrownFrom(610, 7, "a low fence that stops the popcorn"),
    };
}

}  // namespace StageTesting
