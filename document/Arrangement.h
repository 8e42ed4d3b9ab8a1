#pragma once
// Several objects placed against each other: their edges or centres lined up with those of the
// rectangle that holds them all, or spread so that the gaps between them are equal (the first
// and last stay where they are). Pure geometry on the objects' areas, in label pixels.

#include <QRect>
#include <vector>

// The areas after the arrangement the command names (cmAlignObjectsLeft to cmDistributeDown),
// in the order given; the same areas for any other command, or too few to arrange (two to
// align, three to distribute).
std::vector<QRect> ArrangedAreas(const std::vector<QRect>& areas, int command);
// How many objects the command needs selected.
int ObjectsToArrange(int command);
bool IsArrangeCommand(int command);
