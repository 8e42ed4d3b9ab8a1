#pragma once
// The size response of the kinds that keep their area square (squares, circles): dragged larger
// the area follows the larger side, dragged smaller the smaller one.

#include <cstdint>
#include <functional>

class TLabObjWindow;

// inherited is the kind's parent size response; lastArea the area (w x h) after the last size.
void KeepSquare(TLabObjWindow& obj, int32_t& lastArea, const std::function<void()>& inherited);
