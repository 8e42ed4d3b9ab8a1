// The text object on a host: a new one opens its dialog and fits its frame, Cancel removes it,
// the commands, "Size Frame to Hold Text" in every orientation, the font command and the default
// text style, screen and paper through the object, and its record.
#include "objects/TextObject.h"

#include "objects/FakeHost.h"
#include "objects/ObjectRecord.h"
#include "objects/TextStyle.h"
#include "platform/draw/FontMapper.h"
#include "platform/draw/MulDiv.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "stream/GlobalStream.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>

#include "support/Ink.h"

namespace {

// Both constants carry alpha 0xFF because QImage::pixel returns the alpha byte along with the
// colour; a bare 0xFFFFFF would not match an opaque white pixel.
constexpr QRgb WhitePixel = 0xFFFFFFFF;
constexpr QRgb BlackPixel = 0xFF000000;

// Expected sizes are measured with MeasureText on a screen DC instead of being written as pixel
// numbers, so the tests follow the metrics of whatever font the system supplies.
TTextExtent ScreenExtent(const TLogFont& font, const QString& text) {
  auto dc = TDC::ScreenDC();
  dc->SelectFont(font);
  return MeasureText(*dc, text);
}

class TextObject : public TObjectFixture {
protected:
  // Placed as the label window's "Text" command does, the dialog answered by script.
  TTextObject* Add(TModalDriver& driver) {
    // The qualified name is needed because this Add hides the fixture's template of the same name.
    // The driver must be scripted beforehand, since a new object asks its question while it is
    // being added.
    auto* obj = TObjectFixture::Add<TTextObject>();
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
    return obj;
  }

  // A text object confirmed as it came, then given text and look.
  TTextObject* Placed(const QString& text, uint16_t format = TextLeftAligned, int16_t orientation = 0) {
    TModalDriver driver;
    driver.Dialog("TEXT").Ok();
    TTextObject* obj = Add(driver);
    obj->Text = text;
    obj->Format = format;
    obj->Orientation = orientation;
    obj->Command(cmSizeFrameToText);
    return obj;
  }

  // The object's area as it paints it on screen, over a grey that the painting has to cover.
  static QImage Screen(TTextObject& obj) {
    // The image has exactly the size of the area, so its (0, 0) is the area's top-left corner and
    // image.rect() can stand for the area in the callers.
    QImage image = Page(obj.AreaSize().width(), obj.AreaSize().height(), 96);
    image.fill(Qt::gray);
    TDC dc(&image);
    obj.Paint(dc);
    return image;
  }
};

}  // namespace

TEST_F(TextObject, NewObjectShowsTextInArialBlackOnWhiteAndOpensItsDialogAtOnce) {
  TModalDriver driver;
  bool existedWhileAsked = false;
  driver.Dialog("TEXT")
      .Do([&](TDialog& d) { existedWhileAsked = Host.ChildCount() == 1 && d.GetDlgItemText(101) == "Text"; })
      .Ok();
  TTextObject* obj = Add(driver);
  ASSERT_EQ(driver.Asked(TModalKind::Dialog).size(), 1u);
  EXPECT_EQ(driver.Asked(TModalKind::Dialog)[0].Caption, "Text Field");
  EXPECT_TRUE(existedWhileAsked);

  EXPECT_EQ(obj->Text, "Text");
  EXPECT_EQ(obj->Description, "Text Object");
  EXPECT_EQ(obj->MenuId, 101);
  EXPECT_EQ(obj->DialogName, "TEXT");
  EXPECT_EQ(obj->Format, 2056);
  EXPECT_EQ(obj->Orientation, 0);
  EXPECT_EQ(obj->ForeColor, RGB(0, 0, 0));
  EXPECT_EQ(obj->BackColor, RGB(255, 255, 255));
  EXPECT_EQ(obj->Font, InitialTextFont());
  EXPECT_EQ(obj->DialogResult, IDOK);
  EXPECT_TRUE(obj->IsNew);
  EXPECT_EQ(Host.Selected, obj);

  // Character height 21 pixels, in the face this system has for Arial.
  auto dc = TDC::ScreenDC();
  dc->SelectFont(obj->Font);
  const TTextMetric tm = dc->GetTextMetrics();
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 21);
  // QFontInfo reports the family Qt resolved, not the one requested, so this line depends on a
  // system where the request for Arial ends in Liberation Sans.
  EXPECT_EQ(QFontInfo(ToQFont(obj->Font, 1, 1, 16)).family(), "Liberation Sans");

  // The frame fits the text.
  const TTextExtent extent = ScreenExtent(obj->Font, "Text");
  EXPECT_EQ(obj->AreaSize(), QSize(extent.W + 2, extent.H));

  // Black ink, left-aligned in a white area (the frame hidden, so that only the area shows).
  Host.SelectObject(nullptr);
  const QImage screen = Screen(*obj);
  const QRect area = screen.rect();
  const QRect ink = InkBounds(screen, area);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.left(), area.left() + 1, 2);
  EXPECT_LT(ink.right(), area.right());
  // One fully black pixel is enough, as smoothed glyph edges may be any shade between the text and
  // background colours.
  bool black = false;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) black |= screen.pixel(x, y) == BlackPixel;
  EXPECT_TRUE(black);
  // The corner lies clear of left-aligned ink, so it is white only if the background was painted
  // right to the last pixel; otherwise the grey from Screen would remain.
  EXPECT_EQ(screen.pixel(area.right(), area.bottom()), WhitePixel);
}

TEST_F(TextObject, CancelledNewObjectRemovesItself) {
  TModalDriver driver;
  driver.Dialog("TEXT").Clear(101).Type(101, "typed").Cancel();
  TTextObject* obj = Add(driver);
  // The token is taken while the object still exists. Removal waits for the event loop, so
  // DialogResult can be read on the next line, but obj must not be touched after processEvents.
  const std::weak_ptr<void> alive = obj->LifeToken();
  EXPECT_EQ(obj->DialogResult, IDCANCEL);
  QCoreApplication::processEvents();
  EXPECT_TRUE(alive.expired());
  EXPECT_EQ(Host.ChildCount(), 0);
  EXPECT_EQ(Host.Selected, nullptr);
}

TEST_F(TextObject, ChangeTextReplacesTheTextOrOnCancelKeepsIt) {
  TTextObject* obj = Placed("old");
  const std::weak_ptr<void> alive = obj->LifeToken();
  {
    TModalDriver driver;
    driver.Dialog("TEXT").Clear(101).Type(101, "new").Cancel();
    Host.Modified = false;
    obj->Command(cmChangeText);
    EXPECT_EQ(obj->Text, "old");
    EXPECT_EQ(obj->DialogResult, IDCANCEL);
    EXPECT_TRUE(Host.Modified);  // redrawn all the same
  }
  // Gives a deferred removal, as seen with a cancelled new object, its chance to happen before the
  // token is checked.
  QCoreApplication::processEvents();
  ASSERT_FALSE(alive.expired());  // only a new object goes away
  TModalDriver driver;
  // Ctrl+Return puts a line break into the edit control, and the object stores it as the two
  // characters \r\n.
  driver.Dialog("TEXT").Clear(101).Type(101, "one").Key(Qt::Key_Return, Qt::ControlModifier).Type(101, "two").Ok();
  obj->EditAction();  // a double click
  EXPECT_EQ(obj->Text, "one\r\ntwo");
  EXPECT_EQ(obj->DialogResult, IDOK);
}

TEST_F(TextObject, JustificationAndOrientationCommands) {
  TTextObject* obj = Placed("Text");
  struct TCase {
    int Command;
    uint16_t Format;
    int16_t Orientation;
  };
  // The rows build on one another, because a single object goes through them in order. Each names
  // both fields to show that a command changes one and leaves the other: cm90Degrees keeps the
  // right alignment set before it, and cmLeftAligned keeps the 1800 orientation.
  const TCase cases[] = {{cmCentered, TextCentred, 0},           {cmRightAligned, TextRightAligned, 0},
                         {cm90Degrees, TextRightAligned, 900},   {cm180Degrees, TextRightAligned, 1800},
                         {cmLeftAligned, TextLeftAligned, 1800}, {cm270Degrees, TextLeftAligned, 2700},
                         {cm0Degrees, TextLeftAligned, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    Host.Modified = false;
    EXPECT_TRUE(obj->Command(c.Command));
    EXPECT_EQ(obj->Format, c.Format);
    EXPECT_EQ(obj->Orientation, c.Orientation);
    EXPECT_TRUE(Host.Modified);
  }
  EXPECT_TRUE(obj->Command(cmBringToFront));  // the base's commands still reach it
  EXPECT_FALSE(obj->Command(12345));
}

TEST_F(TextObject, SizeFrameKeepsTheCornerWhereTheTextStarts) {
  const QString text = "short\r\na longer line";
  const TTextExtent extent = ScreenExtent(InitialTextFont(), text);  // both lines
  // a is the outer length along the text and b the outer length across it; for 900 and 2700 they
  // swap places as width and height. The extra 2 pixels belong to the text's direction only.
  const int a = extent.W + 2 * SM_CXFRAME + 2;
  const int b = extent.H + 2 * SM_CYFRAME;
  struct TCase {
    int16_t Orientation;
    QRect Outer;  // from (50, 40, 100, 60)
  };
  // The starting frame has its right edge at 150 and its bottom at 100. The fixed corner is
  // top-left for 0, bottom-left for 900, bottom-right for 1800 and top-right for 2700. With a at
  // 160, the 900 case would want its top at 100 - 160 = -60, but stops at -SM_CYFRAME, where the
  // area itself begins at 0, and still keeps the full height a.
  const TCase cases[] = {// Growing up, it stops at the label's top edge.
                         {0, {50, 40, a, b}},
                         {900, {50, std::max(100 - a, -SM_CYFRAME), b, a}},
                         {1800, {150 - a, std::max(100 - b, -SM_CYFRAME), a, b}},
                         {2700, {150 - b, 40, b, a}}};
  TTextObject* obj = Placed(text);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Orientation);
    obj->Orientation = c.Orientation;
    obj->MoveWindow(50, 40, 100, 60);
    obj->SendWindowToBack();
    obj->Command(cmSizeFrameToText);
    EXPECT_EQ(obj->OuterRect(), c.Outer);
    EXPECT_EQ(Host.StackingOrder().back(), obj);
  }
}

TEST_F(TextObject, SizeFrameStopsAtTheLabelsTopAndLeftEdges) {
  const QString text = "short\r\na longer line";
  const TTextExtent extent = ScreenExtent(InitialTextFont(), text);
  const int a = extent.W + 2 * SM_CXFRAME + 2;
  const int b = extent.H + 2 * SM_CYFRAME;
  struct TCase {
    int16_t Orientation;
    QRect Outer;  // from a small frame at the label's top-left corner, (0, 0, 20, 10) as its area
  };
  const TCase cases[] = {{900, {-4, -4, b, a}}, {1800, {-4, -4, a, b}}, {2700, {-4, -4, b, a}}};
  TTextObject* obj = Placed(text);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Orientation);
    obj->Orientation = c.Orientation;
    // The frame is 4 pixels thick, so 28 by 18 at (-4, -4) leaves an area of 20 by 10 at the
    // origin. The right edge is at 24 and the bottom at 14, so any growth to the left or upwards
    // has to be stopped at once.
    obj->MoveWindow(-4, -4, 28, 18);
    obj->Command(cmSizeFrameToText);
    EXPECT_EQ(obj->OuterRect(), c.Outer);
    EXPECT_GE(obj->Area().top(), 0);
    EXPECT_GE(obj->Area().left(), 0);
  }
}

TEST_F(TextObject, SizeFrameOnAnEmptyTextGivesTwoByZero) {
  TTextObject* obj = Placed(QString());
  // An empty text measures nothing, so only the 2 pixels added to the width remain.
  EXPECT_EQ(obj->AreaSize(), QSize(2, 0));
}

TEST_F(TextObject, TwoLinesAlignedAlikeOnScreenAndOnPaper) {
  const QString text = "A much longer first line\r\nShort";
  // The height of one text line on screen, used below to cut the area into a horizontal band for
  // each line so that their ink can be measured separately.
  const int cell = [] {
    auto dc = TDC::ScreenDC();
    dc->SelectFont(InitialTextFont());
    return dc->GetTextMetrics().tmHeight;
  }();
  for (const int command : {cmCentered, cmLeftAligned}) {
    SCOPED_TRACE(command);
    TTextObject* obj = Placed(text);
    obj->Command(command);
    obj->MoveWindow(10, 10, 300, 60);  // room either side of both lines

    const QImage screen = Screen(*obj);
    const QRect area = screen.rect();
    for (int line = 0; line < 2; ++line) {
      const QRect ink = InkBounds(screen, QRect(area.left(), area.top() + line * cell, area.width(), cell));
      ASSERT_FALSE(ink.isEmpty());
      if (command == cmCentered)
        EXPECT_NEAR(ink.left() + ink.right(), 2 * area.left() + area.width(), 4);
      else
        EXPECT_NEAR(ink.left(), area.left() + 1, 2);
    }

    // On paper at 254 dpi a pixel is 0.1 mm; MM_LOMETRIC's (x, -y) is the pixel (x, y).
    obj->PreparePrint(0, 0);
    const TRect page = obj->PrintRect;
    QImage paper = Page(1000, 400, 254);
    {
      TDC dc(&paper);
      dc.SetMapMode(MM_LOMETRIC);
      TPrintContext context;
      obj->Print(dc, context);
    }
    // Converts screen pixels at 96 dpi to tenths of a millimetre, 254 to the inch: a cell of 48
    // pixels becomes 127.
    const int printedCell = MulDiv(cell, 254, 96);
    for (int line = 0; line < 2; ++line) {
      const QRect ink = InkBounds(paper, QRect(page.Left, page.Top + line * printedCell, page.Width(), printedCell));
      ASSERT_FALSE(ink.isEmpty());
      if (command == cmCentered)
        EXPECT_NEAR(ink.left() + ink.right(), page.Left + page.Right - 1, 8);
      else
        EXPECT_NEAR(ink.left(), page.Left + 3, 4);
    }
    // Each round places its own object, so this one is closed before the next is added.
    obj->CloseWindow();
  }
}

TEST_F(TextObject, RotatedTextShowsAndPrintsOnlyItsFirstLineButSizesForBoth) {
  TTextObject* obj = Placed("first\r\nthe second line", TextLeftAligned, 900);
  const TTextExtent both = ScreenExtent(obj->Font, obj->Text);
  // Turned by 90 degrees, the height of both lines becomes the width of the area, and the text
  // width plus 2 becomes its height.
  EXPECT_EQ(obj->AreaSize(), QSize(both.H, both.W + 2));

  // A recording DC keeps the calls and their arguments instead of pixels, which lets the test tell
  // TextOut from DrawText and read the exact string.
  TRecordingDC screen(96);
  obj->Paint(screen);
  ASSERT_EQ(screen.CallsOf("TextOut").size(), 1u);
  EXPECT_EQ(screen.CallsOf("TextOut")[0].Text, "first");
  EXPECT_EQ(screen.CallsOf("TextOut")[0].Font.lfEscapement, 900);
  EXPECT_TRUE(screen.CallsOf("DrawText").empty());

  TRecordingDC paper(300);
  paper.SetMapMode(MM_LOMETRIC);
  obj->PreparePrint(100, 200);
  TPrintContext context;
  obj->Print(paper, context);
  ASSERT_EQ(paper.CallsOf("TextOut").size(), 1u);
  EXPECT_EQ(paper.CallsOf("TextOut")[0].Text, "first");
  const TRect& page = obj->PrintRect;
  EXPECT_EQ(paper.CallsOf("TextOut")[0].Args,
            (std::vector<int>{page.Left, -(page.Top + MulDiv(obj->AreaSize().height(), 254, 96))}));
}

TEST_F(TextObject, PrintsTheBackgroundAndTheFieldsText) {
  // DrawText can take an ampersand as the mark of an underlined letter, so the text includes one
  // to show that it arrives unchanged.
  TTextObject* obj = Placed("A & B", TextCentred);
  obj->BackColor = RGB(0, 255, 0);
  obj->ForeColor = RGB(0, 0, 255);
  obj->PreparePrint(0, 0);
  TRecordingDC paper(300);
  paper.SetMapMode(MM_LOMETRIC);
  TPrintContext context;
  obj->Print(paper, context);
  const TRect& r = obj->PrintRect;
  ASSERT_EQ(paper.CallsOf("FillRect").size(), 1u);
  EXPECT_EQ(paper.CallsOf("FillRect")[0].Args, (std::vector<int>{r.Left, -r.Top, r.Right, -r.Bottom}));
  EXPECT_EQ(paper.CallsOf("FillRect")[0].Brush.Color, RGB(0, 255, 0));
  ASSERT_EQ(paper.CallsOf("DrawText").size(), 1u);
  EXPECT_EQ(paper.CallsOf("DrawText")[0].Text, "A & B");
  EXPECT_EQ(paper.CallsOf("DrawText")[0].TextColor, RGB(0, 0, 255));
  EXPECT_EQ(paper.CallsOf("DrawText")[0].Format, TextCentred | DT_NOCLIP);
}

TEST_F(TextObject, ChangeFontBecomesTheStyleOfNewTextUntilTheStyleIsReset) {
  // The object is rotated so that its own font and the default can be told apart: its font takes
  // the escapement 900, while DefaultFont must equal the chosen font exactly.
  TTextObject* obj = Placed("Text", TextLeftAligned, 900);
  TLogFont chosen = InitialTextFont();
  chosen.SetFaceName("Times New Roman");
  chosen.lfHeight = -30;
  chosen.lfWeight = FW_BOLD;
  chosen.lfUnderline = 1;
  const TColorRef red = RGB(128, 0, 0);
  {
    TModalDriver driver;
    driver.Font(chosen, red);
    obj->Command(cmChangeFont);
    const std::vector<TModalRecord> asked = driver.Asked(TModalKind::Font);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].Effects);
    EXPECT_EQ(asked[0].Font, InitialTextFont());
    EXPECT_EQ(asked[0].Color, RGB(0, 0, 0));
  }
  EXPECT_EQ(obj->Font.FaceName(), "Times New Roman");
  EXPECT_EQ(obj->Font.lfHeight, -30);
  EXPECT_EQ(obj->Font.lfEscapement, 900);
  EXPECT_EQ(obj->ForeColor, red);
  EXPECT_EQ(DefaultFont, chosen);
  EXPECT_EQ(DefaultForeColor, red);

  TTextObject* next = Placed("Next");
  EXPECT_EQ(next->Font, chosen);
  EXPECT_EQ(next->ForeColor, red);

  // What every label window does as it is set up (LabWindow.SetUpResetsTheTextStyleOfNewTextObjects).
  ResetDefaultTextStyle();
  TTextObject* after = Placed("After");
  EXPECT_EQ(after->Font, InitialTextFont());
  EXPECT_EQ(after->ForeColor, RGB(0, 0, 0));
}

TEST_F(TextObject, CancelledFontDialogChangesNothingButRepaints) {
  TTextObject* obj = Placed("Text");
  const TLogFont before = obj->Font;
  TModalDriver driver;
  driver.Cancel();
  Host.Modified = false;
  obj->Command(cmChangeFont);
  EXPECT_EQ(obj->Font, before);
  EXPECT_EQ(DefaultFont, InitialTextFont());
  EXPECT_TRUE(Host.Modified);
}

namespace {

std::unique_ptr<TTextObject> Loaded(const QByteArray& bytes, TStreamObserver* observer = nullptr) {
  // Starts as an error so that a load which never reports its status fails the check.
  int16_t status = stError;
  auto obj = FromRecord<TTextObject>(bytes, &status, observer);
  EXPECT_EQ(status, stOk);
  return obj;
}

// The names of the fields read at the text object's own level.
class TFieldNames : public TStreamObserver {
public:
  QStringList Names;
  void Field(const char* name, const TFieldValue&) override {
    if (Levels.endsWith("TTextObject")) Names << name;
  }
  void BeginRecord(const char*, uint16_t) override {}
  void EndRecord() override {}
  void NoRecord(const char*) override {}
  void BeginLevel(const char* name) override { Levels << name; }
  void EndLevel() override { Levels.removeLast(); }
  void BeginList(const char*) override {}
  void EndList() override {}

private:
  QStringList Levels;
};

// Built without a host or a window, so no dialog opens. The values differ from those of a new
// object, and the font's escapement of 450 differs from the orientation of 1800, so a record that
// mixed up or dropped either would show.
std::unique_ptr<TTextObject> Unusual() {
  auto obj = std::make_unique<TTextObject>(nullptr);
  obj->Text = "two\r\nlines \u00e9";
  obj->Format = TextRightAligned;
  obj->Orientation = 1800;
  obj->ForeColor = RGB(0x56, 0x34, 0x12);
  obj->BackColor = RGB(1, 2, 3);
  obj->Font.SetFaceName("Courier New");
  obj->Font.lfFaceName[30] = 'z';  // bytes past the name's end survive too
  obj->Font.lfEscapement = 450;
  obj->Attr.X = 7;
  return obj;
}

}  // namespace

TEST_F(TextObject, RecordSavedAndLoadedIsByteIdentical) {
  const auto obj = Unusual();
  const QByteArray bytes = Record(*obj);
  const auto loaded = Loaded(bytes);
  ASSERT_TRUE(loaded);
  // Comparing the bytes also covers fields not checked one by one below, such as Attr.X and the
  // character placed behind the face name.
  EXPECT_EQ(Record(*loaded), bytes);
  EXPECT_EQ(loaded->Text, obj->Text);
  EXPECT_EQ(loaded->Format, TextRightAligned);
  EXPECT_EQ(loaded->Orientation, 1800);
  EXPECT_EQ(loaded->Font, obj->Font);
  EXPECT_EQ(loaded->DialogName, "TEXT");
  EXPECT_EQ(loaded->BackColor, RGB(1, 2, 3));
  EXPECT_EQ(loaded->MenuId, 101);
  EXPECT_FALSE(loaded->IsNew);
}

TEST_F(TextObject, RecordLayoutAndTheTextColourKept) {
  const auto obj = Unusual();
  const QByteArray bytes = Record(*obj);
  // The end of the record: version 0, Format, Text, DialogName, the 50-byte font, the colour,
  // the orientation.
  QByteArray tail;
  // Numbers are stored low byte first, so 02 08 is 0x0802, the value of TextRightAligned.
  tail += QByteArray::fromHex("0000") + QByteArray::fromHex("0208");
  // The length counts bytes, not UTF-8 units: 3 + 2 + 5 + 1 + 1 = 12, with the accented letter
  // stored as the single byte E9.
  tail += QByteArray::fromHex("0c00") + "two\r\nlines \xe9";
  tail += QByteArray::fromHex("0400") + "TEXT";
  TGlobalStream font(0, GHND, true);
  obj->Font.Write(font);
  font.Truncate();
  // The 50 bytes are five two-byte numbers, eight single bytes and a face name of 32.
  ASSERT_EQ(font.Block().size(), 50);
  tail += font.Block();
  // The colour's red byte comes first and a zero byte ends it; 1800 is 0x0708, stored as 08 07.
  tail += QByteArray::fromHex("56341200") + QByteArray::fromHex("0807");
  EXPECT_TRUE(bytes.endsWith(tail));

  // The base record's text colour comes first; the one after the font is the one kept.
  QByteArray patched = bytes;
  const qsizetype first = patched.indexOf(QByteArray::fromHex("56341200"));
  // Makes sure that the match lies ahead of the tail, so the patch hits the base's copy of the
  // colour and not the one after the font. Four bytes replace four, which keeps the rest of the
  // record in place.
  ASSERT_LT(first, patched.size() - tail.size());
  patched.replace(first, 4, QByteArray::fromHex("21436500"));
  EXPECT_EQ(Loaded(patched)->ForeColor, RGB(0x56, 0x34, 0x12));
}

TEST_F(TextObject, DumpNamesTheFields) {
  TFieldNames names;
  // The loaded object is dropped at once; only what the observer noted on the way matters.
  Loaded(Record(*Unusual()), &names);
  // The order is that of the record. The font's fields appear here between DialogName and
  // ForeColor because they are read at the text object's level, whereas BackColor is absent
  // although it survives a reload, as it belongs to a base level.
  EXPECT_EQ(names.Names,
            (QStringList{"version",     "Format",           "Text",          "DialogName",     "lfHeight",
                         "lfWidth",     "lfEscapement",     "lfOrientation", "lfWeight",       "lfItalic",
                         "lfUnderline", "lfStrikeOut",      "lfCharSet",     "lfOutPrecision", "lfClipPrecision",
                         "lfQuality",   "lfPitchAndFamily", "lfFaceName",    "ForeColor",      "Orientation"}));
}

TEST_F(TextObject, LoadedObjectOpensNoDialog) {
  auto loaded = Loaded(Record(*Unusual()));
  // The raw pointer is taken before ownership moves to the host, which keeps the object alive from
  // then on.
  TTextObject* obj = loaded.get();
  const std::weak_ptr<void> alive = obj->LifeToken();
  Host.AddChild(std::move(loaded));
  // No driver: a dialog would fail the test.
  ASSERT_TRUE(obj->MakeWindow());
  QCoreApplication::processEvents();
  ASSERT_FALSE(alive.expired());
  EXPECT_EQ(obj->DialogResult, IDOK);
  EXPECT_EQ(obj->Text, "two\r\nlines \u00e9");
}
