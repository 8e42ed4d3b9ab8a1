/*
 * Registers a fixed template under "ABOUTR" through a namespace-scope object, so the constructor
 * needs only that name; the picture goes in when the window is set up.
 */
#include "app/AboutDialog.h"

#include <QLabel>
#include <QPixmap>

namespace {

TDialogTemplate AboutTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "About"),
      {{CText(QT_TRANSLATE_NOOP("Dialog", "Tagwright - Release 1.1"))},
       {CText(QString(), TAboutDialog::IconId)},
       {CText(QT_TRANSLATE_NOOP("Dialog", "Designs and prints sheets of self-adhesive labels:"))},
       {CText(QT_TRANSLATE_NOOP("Dialog", "text, fields, shapes and pictures, one label per record of a data file."))},
       {CText(QT_TRANSLATE_NOOP("Dialog", "Free software for Linux desktops, built on Qt."))},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok"))}}};
}

const TDialogTemplateRegistration AboutRegistration("ABOUTR", AboutTemplate);

}  // namespace

TAboutDialog::TAboutDialog(QWidget* parent) : TCentredDialog(parent, "ABOUTR") {}

void TAboutDialog::SetupWindow() {
  // The template gives this control an id but no text. The cast yields null when the control is
  // missing or is no QLabel, and the dialog then goes on without a picture.
  if (auto* icon = qobject_cast<QLabel*>(GetDlgItem(IconId))) icon->setPixmap(QPixmap(":/images/MAIN.png"));
  TCentredDialog::SetupWindow();
}
