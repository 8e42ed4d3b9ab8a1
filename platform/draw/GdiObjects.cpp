/*
 * Turns a stock object number into a pen or brush value by a plain switch, with no shared state;
 * the pens have width 0, so they stay one device pixel wide at any scale.
 */
#include "platform/draw/GdiObjects.h"

TPen StockPen(int id) {
  switch (id) {
    case WHITE_PEN: return CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    case NULL_PEN: return CreatePen(PS_NULL, 0, 0);
    default: return CreatePen(PS_SOLID, 0, 0);
  }
}

TBrush StockBrush(int id) {
  switch (id) {
    case LTGRAY_BRUSH: return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH: return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return CreateSolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH: return CreateSolidBrush(0);
    case NULL_BRUSH: return TBrush{BS_NULL, 0, HS_HORIZONTAL};
    default: return CreateSolidBrush(RGB(255, 255, 255));
  }
}
