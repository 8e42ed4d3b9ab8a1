// The common and unique input fields and the clipboard text field on a host: what a new one is
// and asks, its menu and record, the input operations of a print run, what it prints, and how the
// clipboard field follows the clipboard.
#include "objects/ClipTextObject.h"
#include "objects/CommonInputObject.h"
#include "objects/FakeHost.h"
#include "objects/ObjectMenus.h"
#include "objects/ObjectRecord.h"
#include "objects/UniqueInputObject.h"
#include "platform/desktop/Clipboard.h"
#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/Edit.h"
#include "platform/windows/ModalDriver.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>

namespace {

bool Offers(int menuId, int command) {
  for (const TMenuItem& item : FindObjectMenu(menuId)->Items) {
    if (item.Command == command) return true;
    for (const TMenuItem& inner : item.Items)
      if (inner.Command == command) return true;
  }
  return false;
}

// What a label of a print run gets from the object: the texts drawn (empty ones left out) and
// the background fills.
struct TPrinted {
  QStringList Texts;
  int Fills = 0;
};

TPrinted Printed(TLabObjWindow& obj) {
  TRecordingDC paper(300);
  paper.SetMapMode(MM_LOMETRIC);
  obj.PreparePrint(0, 0);
  TPrintContext context;
  obj.Print(paper, context);
  TPrinted printed;
  for (const TDCCall& call : paper.CallsOf("DrawText"))
    if (!call.Text.isEmpty()) printed.Texts << call.Text;
  printed.Fills = int(paper.CallsOf("FillRect").size());
  return printed;
}

QStringList Shown(TLabObjWindow& obj) {
  TRecordingDC screen(96);
  obj.Paint(screen);
  QStringList texts;
  for (const TDCCall& call : screen.CallsOf("DrawText")) texts << call.Text;
  return texts;
}

void CopyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

class InputFields : public TObjectFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    EXPECT_EQ(Driver.AnswersLeft(), 0u);
    SetClipboardAvailable(true);
  }
  // A field as a file holds it: named, and not asking for its name.
  template <class T>
  T* Field(const QString& name) {
    return PlacedText<T>(Host, name);
  }

  TModalDriver Driver;
};

struct TInputKindCase {
  int AddCommand;
  const char* Description;
  uint16_t MenuId;
  const char* Template;
  const char* Caption;
  const char* ButtonText;  // null: no speed button
  const char* MenuText;    // an item of its own at the end of the Objects menu; null: the old menu's
};

const TInputKindCase InputKinds[] = {
    {cmAddCommonInput, "Common Input Field Object", 109, "COMMNAME", "Common Input Field Name",
     "Add Common Input Field", nullptr},
    {cmAddUniqueInput, "Unique Input Field Object", 110, "UNIQNAME", "Unique Input Field Name", nullptr,
     "&Unique Input Field"},
};

}  // namespace

TEST_F(InputFields, ANewInputFieldAsksItsIdentifierAndFitsItsFrameToIt) {
  for (const TInputKindCase& c : InputKinds) {
    const TObjectKind* kind = FindKindByCommand(c.AddCommand);
    ASSERT_TRUE(kind && kind->Make) << c.Description;
    EXPECT_TRUE(kind->Traits.TakesInput && kind->Traits.HasTextStyle);
    EXPECT_STREQ(kind->ButtonText, c.ButtonText);
    EXPECT_STREQ(kind->MenuText, c.MenuText);
    QString caption, shown;
    bool singleLine = false;
    Driver.Dialog(c.Template)
        .Do([&](TDialog& d) {
          caption = d.windowTitle();
          shown = d.ControlAs<TEdit>(101)->GetText();
          singleLine = !d.ControlAs<TEdit>(101)->IsMultiLine();
        })
        .Retype(101, "Batch")
        .Key(Qt::Key_Return);
    auto* obj = dynamic_cast<TCommonInputObject*>(kind->Make(&Host));
    ASSERT_TRUE(obj);
    obj->MakeWindow();
    EXPECT_EQ(caption, c.Caption);
    EXPECT_EQ(shown, c.MenuId == 109 ? "Common Input Field" : "Unique Input Field");
    EXPECT_TRUE(singleLine);
    EXPECT_EQ(obj->Text, "Batch");
    EXPECT_EQ(obj->Description, c.Description);
    EXPECT_EQ(obj->MenuId, c.MenuId);
    EXPECT_TRUE(obj->Value.isNull());
    auto dc = TDC::ScreenDC();
    dc->SelectFont(obj->Font);
    const TTextExtent extent = MeasureText(*dc, "Batch");
    EXPECT_EQ(obj->AreaSize(), QSize(extent.W + 2, extent.H)) << c.Description;
    EXPECT_TRUE(Offers(c.MenuId, cmChangeText));
    EXPECT_EQ(Shown(*obj), QStringList{"Batch"});  // the identifier, in the editor
  }
}

TEST_F(InputFields, ACancelledNewFieldGoesAndAnExistingOneKeepsItsName) {
  Driver.Dialog("UNIQNAME").Retype(101, "Lot").Cancel();
  auto* fresh = new TUniqueInputObject(&Host);
  const std::weak_ptr<void> alive = fresh->LifeToken();
  fresh->MakeWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(alive.expired());

  auto* lot = Field<TUniqueInputObject>("Lot");
  Driver.Dialog("UNIQNAME").Retype(101, "Other").Cancel();
  lot->EditAction();
  EXPECT_EQ(lot->Text, "Lot");
}

TEST_F(InputFields, TheNameDialogTakes1022CharactersAndItsHelpButtonDoesNothing) {
  auto* lot = Field<TUniqueInputObject>("Lot");
  QString help;
  Driver.Dialog("UNIQNAME")
      .Do([&](TDialog& d) { help = static_cast<QPushButton*>(d.GetDlgItem(3))->text(); })
      .Press(3)
      .Clear(101)
      .Type(101, QString(1023, 'n'))
      .Ok();
  lot->EditAction();  // a double click
  EXPECT_EQ(help, "Help");
  EXPECT_EQ(lot->Text, QString(1022, 'n'));
  EXPECT_EQ(lot->DialogResult, IDOK);
}

TEST_F(InputFields, EachKindGivesItsNameAndTakesItsValueOnlyInItsOwnRound) {
  auto* b = Field<TCommonInputObject>("b");
  auto* lot = Field<TUniqueInputObject>("Lot");
  auto* a = Field<TCommonInputObject>("a");
  auto* clip = Field<TClipTextObject>("x");
  auto* text = Field<TTextObject>("plain");
  std::vector<TLabObjWindow*> all{b, lot, a, clip, text};

  QStringList common, unique;
  for (TLabObjWindow* obj : all) obj->AddCommonName(common);
  for (TLabObjWindow* obj : all) obj->AddUniqueName(unique);
  EXPECT_EQ(common, (QStringList{"b", "a"}));
  EXPECT_EQ(unique, QStringList{"Lot"});

  QStringList values{"first", "second"};
  for (TLabObjWindow* obj : all) obj->TakeCommonValue(values);
  EXPECT_EQ(b->Value, "first");
  EXPECT_EQ(a->Value, "second");
  EXPECT_TRUE(lot->Value.isNull());
  QStringList perLabel{"L-1", "spare"};
  for (TLabObjWindow* obj : all) obj->TakeUniqueValue(perLabel);
  EXPECT_EQ(lot->Value, "L-1");
  EXPECT_EQ(perLabel, QStringList{"spare"});
  EXPECT_EQ(b->Value, "first");
  // Past the values typed, a field takes the empty value.
  QStringList none;
  lot->TakeUniqueValue(none);
  EXPECT_EQ(lot->Value, "");
}

TEST_F(InputFields, AnInputFieldPrintsItsValueAndWithoutOneOnlyItsBackground) {
  auto* batch = Field<TCommonInputObject>("Batch");
  auto* lot = Field<TUniqueInputObject>("Lot");
  batch->Value = "B-7";
  const TPrinted withValue = Printed(*batch);
  EXPECT_EQ(withValue.Texts, QStringList{"B-7"});
  EXPECT_EQ(withValue.Fills, 1);
  EXPECT_EQ(batch->Text, "Batch");  // the identifier is back for the editor
  for (const QString& value : {QString(), QString("")}) {
    lot->Value = value;
    const TPrinted empty = Printed(*lot);
    EXPECT_TRUE(empty.Texts.isEmpty());
    EXPECT_EQ(empty.Fills, 1);
  }
}

TEST_F(InputFields, TheRecordIsTheTextRecordAndTheValueIsNeverSaved) {
  auto* batch = Field<TCommonInputObject>("Batch");
  auto* lot = Field<TUniqueInputObject>("Lot");
  auto* clip = Field<TClipTextObject>("stored");
  auto* text = Field<TTextObject>("Batch");
  text->DialogName = "COMMNAME";
  text->Description = batch->Description;
  clip->Text = "stored";
  batch->Value = "typed";
  // Past the type id, a field's record is byte for byte that of a text object like it.
  const QByteArray plain = Record(*text).mid(2);
  EXPECT_EQ(Record(*batch).mid(2).toHex(' ').toStdString(), plain.toHex(' ').toStdString());
  EXPECT_FALSE(Record(*batch).contains("typed"));
  EXPECT_EQ(Record(*batch).left(2).toHex(), "d807");
  EXPECT_EQ(Record(*lot).left(2).toHex(), "d907");
  EXPECT_EQ(Record(*clip).left(2).toHex(), "d707");

  const auto batchBack = FromRecord<TCommonInputObject>(Record(*batch));
  const auto lotBack = FromRecord<TUniqueInputObject>(Record(*lot));
  const auto clipBack = FromRecord<TClipTextObject>(Record(*clip));
  ASSERT_TRUE(batchBack && lotBack && clipBack);
  const TCommonInputObject& batchRead = *batchBack;  // the common kind, not the unique one built on it
  EXPECT_EQ(typeid(batchRead), typeid(TCommonInputObject));
  EXPECT_EQ(batchBack->MenuId, 109);
  EXPECT_EQ(batchBack->Text, "Batch");
  EXPECT_TRUE(batchBack->Value.isNull());
  EXPECT_EQ(batchBack->DialogName, "COMMNAME");
  EXPECT_EQ(lotBack->MenuId, 110);
  EXPECT_EQ(lotBack->DialogName, "UNIQNAME");
  EXPECT_EQ(clipBack->MenuId, 108);
  EXPECT_EQ(clipBack->Text, "stored");  // until its window is set up
}

// ---- the clipboard text field

TEST_F(InputFields, ANewClipboardFieldAsksNothingAndShowsTheClipboardsText) {
  CopyText("On the clipboard");
  const TObjectKind* kind = FindKindByCommand(cmAddClipText);
  ASSERT_TRUE(kind && kind->Make);
  EXPECT_STREQ(kind->ButtonText, "Add Clipboard Text");
  auto* clip = dynamic_cast<TClipTextObject*>(kind->Make(&Host));
  ASSERT_TRUE(clip);
  clip->MakeWindow();
  EXPECT_EQ(clip->Text, "On the clipboard");
  EXPECT_EQ(clip->Description, "Clipboard Text Object");
  EXPECT_EQ(clip->MenuId, 108);
  EXPECT_EQ(clip->DialogResult, IDOK);
  EXPECT_EQ(Host.ChildCount(), 1);
  // Fitted to what it showed while it was set up.
  auto dc = TDC::ScreenDC();
  dc->SelectFont(clip->Font);
  const TTextExtent extent = MeasureText(*dc, "Clipboard Text");
  EXPECT_EQ(clip->AreaSize(), QSize(extent.W + 2, extent.H));
  // Nothing to edit: no "Change Text", and a double click does nothing.
  EXPECT_FALSE(Offers(108, cmChangeText));
  clip->EditAction();
  EXPECT_TRUE(clip->Command(cmChangeText));
  EXPECT_TRUE(Driver.Log().empty());
}

TEST_F(InputFields, TheClipboardFieldFollowsEveryChangeOfTheClipboard) {
  struct TCase {
    const char* Name;
    std::function<void()> Change;
    QString Text;  // null: no text
  };
  const TCase cases[] = {
      {"plain text", [] { CopyText("Box 12"); }, "Box 12"},
      {"line feeds become CR LF", [] { CopyText("one\ntwo\r\nthree"); }, "one\r\ntwo\r\nthree"},
      {"cut to 2,047 characters", [] { CopyText(QString(3000, 'c')); }, QString(2047, 'c')},
      {"a picture only", [] { QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32)); }, QString()},
      {"text again", [] { CopyText("back"); }, "back"},
      {"label objects copied by this program",
       [] {
         ASSERT_TRUE(OpenClipboard());
         EmptyClipboard();
         SetClipboardData(RegisterClipboardFormat("Tagsmith Format"), "record");
         CloseClipboard();
       },
       QString()},
  };
  CopyText("start");
  auto* clip = Field<TClipTextObject>("stored");
  EXPECT_EQ(clip->Text, "start");
  for (const TCase& c : cases) {
    Host.Modified = false;
    c.Change();
    EXPECT_EQ(clip->Text, c.Text) << c.Name;
    EXPECT_EQ(clip->Text.isNull(), c.Text.isNull()) << c.Name;
    EXPECT_TRUE(Host.Modified) << c.Name;
  }
  // The same text once more changes nothing, so the label is not marked.
  CopyText("same");
  Host.Modified = false;
  CopyText("same");
  EXPECT_FALSE(Host.Modified);
}

TEST_F(InputFields, WithoutTextTheScreenSaysSoAndThePaperGetsOnlyTheBackground) {
  QGuiApplication::clipboard()->clear();
  auto* clip = Field<TClipTextObject>("stored");
  EXPECT_TRUE(clip->Text.isNull());
  EXPECT_EQ(Shown(*clip), QStringList{"ClipBoard Text"});
  EXPECT_TRUE(clip->Text.isNull());
  const TPrinted printed = Printed(*clip);
  EXPECT_TRUE(printed.Texts.isEmpty());
  EXPECT_EQ(printed.Fills, 1);

  CopyText("Shelf 4");
  EXPECT_EQ(Shown(*clip), QStringList{"Shelf 4"});
  EXPECT_EQ(Printed(*clip).Texts, QStringList{"Shelf 4"});
}

TEST_F(InputFields, AFieldThatIsGoneNoLongerListens) {
  CopyText("before");
  auto* clip = Field<TClipTextObject>("stored");
  Host.RemoveChild(clip);
  Host.Modified = false;
  CopyText("after");  // would touch a destroyed object if it still listened
  EXPECT_FALSE(Host.Modified);
}
