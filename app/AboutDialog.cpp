#include "app/AboutDialog.h"

#include <QLabel>
#include <QPixmap>

namespace {

TDialogTemplate AboutTemplate() {
  using namespace Ctl;
  return TDialogTemplate{"About",
                         {{LText(QString(), TAboutDialog::IconId), LText("Tagwright - Release 1.1")},
                          {LText("Designs and prints sheets of self-adhesive labels.").Spanning(2)},
                          {LText("Text, fields, shapes and pictures; one label per record of a data file.").Spanning(2)},
                          {LText("Free software for Linux desktops, built on Qt.").Spanning(2)},
                          {DefPushButton(IDOK, "Ok")}}};
}

const TDialogTemplateRegistration AboutRegistration("ABOUTR", AboutTemplate);

}  // namespace

TAboutDialog::TAboutDialog(QWidget* parent) : TCentredDialog(parent, "ABOUTR") {}

void TAboutDialog::SetupWindow() {
  if (auto* icon = qobject_cast<QLabel*>(GetDlgItem(IconId))) icon->setPixmap(QPixmap(":/images/MAIN.png"));
  TCentredDialog::SetupWindow();
}
