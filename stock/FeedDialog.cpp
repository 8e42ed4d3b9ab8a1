/*
 * Shows how the printer feeds a chosen label type and lets the user change it. ShowFeed turns a
 * stored feed into the state of the buttons, and ChosenFeed turns that state back into a feed when
 * OK is pressed. Picking another type shows that type's stored feed, so a change not yet confirmed
 * with OK is dropped.
 */
#include "stock/FeedDialog.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/Controls.h"
#include "platform/windows/ListControls.h"
#include "platform/windows/MessageBox.h"
#include "stock/LabelTypes.h"

#include <QCoreApplication>

namespace {

TDialogTemplate FeedTemplate() {
  using namespace Ctl;
  using Id = TFeedDialog::Id;
  return TDialogTemplate{
      QT_TRANSLATE_NOOP("Dialog", "Label Printer Feed"),
      {{LText(QT_TRANSLATE_NOOP("Dialog", "&Label type:")), ComboBox(Id::TypeCombo)},
       {GroupBox(
            107, QT_TRANSLATE_NOOP("Dialog", "Each page holds"),
            {{RadioButton(Id::Sheets, QT_TRANSLATE_NOOP("Dialog", "&A whole sheet of labels"))},
             {RadioButton(Id::Roll, QT_TRANSLATE_NOOP("Dialog", "&One label, from a roll of labels"))},
             {RadioButton(Id::FixedTape,
                          QT_TRANSLATE_NOOP("Dialog", "One label of continuous tape, cut at the label's &length"))},
             {RadioButton(
                 Id::AutoTape,
                 QT_TRANSLATE_NOOP("Dialog", "One label of continuous tape, cut a margin after its &content"))}})
            .Spanning(2)},
       {CheckBox(Id::Sideways,
                 QT_TRANSLATE_NOOP("Dialog", "The printer feeds the label &sideways (the page is turned)"))
            .Spanning(2)},
       {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "OK")),
        PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration Registration("FEED", FeedTemplate);

}  // namespace

TFeedDialog::TFeedDialog(QWidget* parent) : TCentredDialog(parent, QStringLiteral("FEED")) {
  Types = new TComboBox(this, TypeCombo, TLabelType::NameLimit + 1);
  // Button i has the id Sheets + i, so the four ids must stay consecutive: Kinds[3] is 105,
  // AutoTape. ShowFeed and ChosenFeed rely on the same order.
  for (int i = 0; i < 4; ++i) Kinds[i] = new TRadioButton(this, Sheets + i);
  SidewaysBox = new TCheckBox(this, Sideways);
}

void TFeedDialog::SetupWindow() {
  TCentredDialog::SetupWindow();
  for (int i = 0; i < LabelTypeCount(); ++i)
    if (const TLabelType* type = LabelTypeAt(i)) Types->AddString(type->Name);
  // Without a current type the first one is taken; if there is none either, nothing is selected.
  const TLabelType* current = CurrentLabelType ? CurrentLabelType : FirstLabelType();
  if (current) Types->SetSelIndex(Types->FindString(current->Name));
  ShowFeed(StockFeedOf(Types->GetText()));
}

void TFeedDialog::OnCommand(int id, int notifyCode) {
  if (id == TypeCombo && notifyCode == CBN_SELCHANGE) ShowFeed(StockFeedOf(Types->GetText()));
  if (id >= Sheets && id <= AutoTape) EnableSideways();
  TCentredDialog::OnCommand(id, notifyCode);
}

void TFeedDialog::ShowFeed(const TStockFeed& feed) {
  // Tape is tested before OnePerPage because a tape feed has both set: OnePerPage with Fixed must
  // give 2, not 1.
  const int kind = feed.Tape == TTapeLength::Auto ? 3 : feed.Tape == TTapeLength::Fixed ? 2 : feed.OnePerPage ? 1 : 0;
  for (int i = 0; i < 4; ++i) Kinds[i]->SetCheck(i == kind ? BF_CHECKED : BF_UNCHECKED);
  SidewaysBox->SetCheck(feed.Direction == TFeedDirection::Landscape ? BF_CHECKED : BF_UNCHECKED);
  EnableSideways();
}

// A sheet is never turned.
void TFeedDialog::EnableSideways() { SidewaysBox->EnableWindow(Kinds[0]->GetCheck() != BF_CHECKED); }

TStockFeed TFeedDialog::ChosenFeed() const {
  TStockFeed feed;
  // Returns before the sideways box is read: disabling the box does not clear its tick, and an old
  // tick must not reach the feed of a sheet.
  if (Kinds[0]->GetCheck() == BF_CHECKED) return feed;
  feed.OnePerPage = true;
  if (Kinds[2]->GetCheck() == BF_CHECKED) feed.Tape = TTapeLength::Fixed;
  if (Kinds[3]->GetCheck() == BF_CHECKED) feed.Tape = TTapeLength::Auto;
  if (SidewaysBox->GetCheck() == BF_CHECKED) feed.Direction = TFeedDirection::Landscape;
  return feed;
}

void TFeedDialog::Ok() {
  const QString name = Types->GetText();
  // If the text names no definition, nothing is stored and the dialog ends as if cancelled.
  if (!FindLabelType(name)) return CloseDialog(IDCANCEL);
  SetStockFeed(name, ChosenFeed());
  // Writes the feeds to disk after SetStockFeed has taken the new one. A failure is reported, but
  // the dialog still closes with IDOK.
  if (!SaveStockFeeds(ProgramFiles().DefFileName))
    MessageBox(this, "Unable to save the roll settings beside the label definition file", "Error", MB_ICONHAND);
  CloseDialog(IDOK);
}
