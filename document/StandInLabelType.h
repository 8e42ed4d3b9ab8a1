#pragma once
// The label type a label is shown on when the one it was made for is no longer defined: the
// smallest whose label holds the label's whole size (so that no object falls out of view), else
// the largest there is. None when no label type is defined.

class TLabelType;

TLabelType* StandInLabelType(int pixelWidth, int pixelHeight);
