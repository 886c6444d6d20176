// The mechanism stages keep the hazard and the answer of the built-in stage they grew from; the
// mechanism beside it runs in both plays, so a clear also needs it to come to rest and a fail shows
// that it saves nobody.
#include <vector>

#include "StageCase.h"

namespace StageTesting {

namespace {

struct Grown {
    int stage;
    int from;
    const char* idea;
};

const Grown Rows[] = {
    {26, 1, "the standing rain cloud's arch, shown by the hint and the guide dots, while a trapdoor drops a crate into the pond"},
    {27, 2, "the stall's roof, while a spring throws a falling crate onto its ledge"},
    {28, 3, "the box against the cliff, the cannon shell bursting the brick wall on its way"},
    {29, 4, "the tent, a dynamite bullet popping the balloon that holds a crate"},
    {30, 5, "the lean-to under the dropped crate, a hammer swinging in the corner"},
    {31, 6, "the box against the fountain, a ball dropping through the portal into a cup"},
    {32, 7, "the fence before the popcorn, the wind holding a crate against its stop"},
    {33, 8, "the ramp over the launch pad, a ball settling in the bucket on its axis and a stack of blocks"},
    {34, 9, "the barrier at the foot of the hill, a wall sliding up and down at the side"},
    {35, 10, "the stake against the walker, a ball dropped into an open box"},
    {36, 2, "the stall's roof again, with the trapdoor and pond on the right"},
    {37, 3, "the box against the cliff again, a ball through a portal across the sky into a cup"},
};

}  // namespace

std::vector<Testing::StageCase> MechanismStages() {
    std::vector<Testing::StageCase> out;
    for (const Grown& row : Rows) out.push_back(Testing::GrownFrom(row.stage, row.from, row.idea));
    return out;
}

}  // namespace StageTesting
