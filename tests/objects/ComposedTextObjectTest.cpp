// Composed text: fields by heading name or number inside ordinary text, lines whose fields are
// all empty left out, the text shown as typed on screen, and its record.
#include "objects/ComposedTextObject.h"
#include "objects/FakeHost.h"
#include "objects/ObjectKinds.h"
#include "objects/ObjectRecord.h"
#include "platform/draw/RecordingDC.h"

namespace {

// A record with a heading, as the data file hands it over.
struct TListRecord : TImportRecord {
  QStringList Heads, Values;
  // Field numbers start at 1. QStringList::value returns an empty string for an index outside the
  // list, so field 0, which looks up -1, comes back empty instead of asserting.
  QString Field(int fieldNo) const override { return Values.value(fieldNo - 1); }
  QStringList Headings() const override { return Heads; }
};

// The rows below fill this by position, so a change in the order of the members must be made in
// every row too.
struct TComposeCase {
  const char* Why;
  QString Text;
  QStringList Heads, Values;
  QString Printed;
};

// In the row with "${A} ${B}", the space between two empty fields does not save the line: its line
// break goes as well, leaving "Leeds" alone. In "[${Town}]" the brackets are text, so that line
// stays.
const TComposeCase ComposeCases[] = {
    {"names and numbers",
     "Dear ${Name},\r\n${2} ${No}",
     {"Name", "Street", "No"},
     {"Ann", "High St", "12"},
     "Dear Ann,\r\nHigh St 12"},
    {"a heading in any case, spaces inside the braces", "${ name }", {"Name"}, {"Ann"}, "Ann"},
    {"an empty field leaves no blank line",
     "Ann\r\n${Co}\r\n${Street}",
     {"Co", "Street"},
     {"", "High St"},
     "Ann\r\nHigh St"},
    {"two empty fields on a line with a space between", "${A} ${B}\r\nLeeds", {"A", "B"}, {"", ""}, "Leeds"},
    {"a line with text beside an empty field stays", "Attn: ${A}", {"A"}, {""}, "Attn: "},
    {"a line without fields stays, even blank", "A\r\n\r\n${1}", {}, {"x"}, "A\r\n\r\nx"},
    {"a name the heading lacks is empty", "[${Town}]", {"Name"}, {"Ann"}, "[]"},
    {"field numbers outside 1 to 999 are empty", "${0}${1000}${1}", {}, {"x"}, "x"},
    {"an unclosed brace is text", "${Name", {"Name"}, {"Ann"}, "${Name"},
};

class ComposeTable : public ::testing::TestWithParam<TComposeCase> {};

TEST_P(ComposeTable, FillsTheFields) {
  const TComposeCase& c = GetParam();
  TListRecord record;
  record.Heads = c.Heads;
  record.Values = c.Values;
  TPrintContext context;
  // The context holds only the address, so the record has to live until the text is composed.
  context.Record = &record;
  EXPECT_EQ(ComposeText(c.Text, context), c.Printed) << c.Why;
}

// Each row runs as a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Composed, ComposeTable, ::testing::ValuesIn(ComposeCases));

class ComposedText : public TObjectFixture {};

TEST_F(ComposedText, PrintsTheRecordShowsTheTextAndKeepsItsRecord) {
  const TObjectKind* kind = FindKindByCommand(cmAddComposedText);
  // The kind is checked before its members are read, and a failed ASSERT leaves the test before
  // Make is called.
  ASSERT_TRUE(kind && kind->Make && kind->Traits.HasTextStyle);
  EXPECT_STREQ(kind->MenuText, "Co&mposed Text");
  auto* text = dynamic_cast<TComposedTextObject*>(kind->Make(&Host));
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->ReadsImportData());
  text->Text = "Dear ${Name},\r\n${Co}\r\n${Street}";

  TListRecord record;
  record.Heads = {"Name", "Co", "Street"};
  // The empty Co leaves the second of the three lines with nothing to print, so two TextOut calls
  // are expected below, not three.
  record.Values = {"Zoë", "", "High St"};
  TRecordingDC paper(300);
  paper.SetMapMode(MM_LOMETRIC);
  text->PreparePrint(0, 0);
  TPrintContext context;
  context.Record = &record;
  text->Print(paper, context);
  QStringList drawn;  // line by line
  for (const TDCCall& call : paper.CallsOf("TextOut")) drawn << call.Text;
  EXPECT_EQ(drawn, (QStringList{"Dear Zoë,", "High St"}));
  // Checked after printing: filling in the record must not replace the stored text.
  EXPECT_EQ(text->ShownText(), text->Text);

  const QByteArray bytes = Record(*text);
  // The id is stored low byte first: 37 08 is 0x0837, which is 2103.
  EXPECT_EQ(bytes.left(2), QByteArray::fromHex("3708"));  // its own type id, 2103
  EXPECT_EQ(bytes.right(2), QByteArray::fromHex("0000"));
  const auto back = FromRecord<TComposedTextObject>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Text, text->Text);
  EXPECT_EQ(back->Font.lfHeight, text->Font.lfHeight);
  Host.RemoveChild(text);
}

}  // namespace
