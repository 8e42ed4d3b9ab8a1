/*
 * Lets a current modal driver answer the colour request, and opens the real dialog only if there
 * is none and ReportUndriven returns false.
 */
#include "platform/windows/ColorDialog.h"

#include "platform/windows/ModalDriver.h"

#include <QColorDialog>

bool ChooseColor(QWidget* owner, TColorRef& color) {
  TModalRecord request;
  request.Kind = TModalKind::Color;
  request.Owner = owner;
  request.Color = color;
  if (TModalDriver* driver = TModalDriver::Current()) return driver->AnswerColor(request, color);
  if (ReportUndriven(request)) return false;
  // QColorDialog shares its custom colours across the whole program, so they are reset before each
  // dialog.
  for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);
  QColorDialog dialog(ToQColor(color), owner);
  if (dialog.exec() != QDialog::Accepted) return false;
  color = FromQColor(dialog.selectedColor());
  return true;
}
