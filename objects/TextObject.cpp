/*
 * Holds a text with its style, and turns menu commands into changes of that state followed by a
 * repaint. Look gathers the state into one value, which both Paint and Print hand to the shared
 * layout functions, so screen and paper work from the same style. Dialogs and window moves can end
 * the object's life, so code that goes on after them first checks a life token.
 */
#include "objects/TextObject.h"

#include "dialogs/TextDialog.h"
#include "objects/TextStyle.h"
#include "platform/draw/DC.h"
#include "platform/windows/MessageBox.h"

#include <algorithm>

TTextObject::TTextObject(TObjectHost* host)
    : TLabObjWindow(host), Text("Text"), Font(DefaultFont), DialogName("TEXT"), IsNew(true) {
  MenuId = TextMenuId;
  Description = "Text Object";
  ForeColor = DefaultForeColor;
  BackColor = DefaultBackColor;
  Orientation = 0;
}

// The reads follow Store field for field. The version is unused but must still be read, or the
// later fields would be taken from the wrong place.
TTextObject::TTextObject(TStream& s) : TLabObjWindow(s) {
  TStreamLevel level(s, "TTextObject");
  s.ReadInt("version");
  Format = s.ReadWord("Format");
  Text = s.StrRead("Text");
  DialogName = s.StrRead("DialogName");
  Font.Read(s);
  ForeColor = TColorRef(s.ReadLong("ForeColor"));
  Orientation = s.ReadInt("Orientation");
  MenuId = TextMenuId;
  IsNew = false;
}

void TTextObject::Store(TStream& s) {
  TLabObjWindow::Store(s);
  s.WriteInt(0);
  s.WriteWord(Format);
  s.StrWrite(StoredText());
  s.StrWrite(DialogName);
  Font.Write(s);
  s.WriteLong(int32_t(ForeColor));
  s.WriteInt(Orientation);
}

void TTextObject::SetupWindow() {
  // Set before any command runs: a kind whose cmChangeText opens no dialog leaves this value
  // alone, and the check at the end then keeps the object.
  DialogResult = IDOK;
  TLabObjWindow::SetupWindow();
  if (!IsNew) return;
  const std::weak_ptr<void> alive = LifeToken();
  Command(cmChangeText);
  if (alive.expired()) return;
  Command(cmSizeFrameToText);
  if (!alive.expired() && DialogResult != IDOK) CloseRequest();
}

TTextLook TTextObject::Look(const QString& text) const {
  TTextLook look;
  look.Text = text;
  look.Format = Format;
  look.Font = Font;
  look.ForeColor = ForeColor;
  look.BackColor = BackColor;
  look.Orientation = Orientation;
  look.Transparent = Transparent();
  return look;
}

void TTextObject::Paint(TDC& dc) { PaintText(dc, Look(ShownText()), AreaSize()); }

void TTextObject::Print(TDC& dc, TPrintContext& context) {
  const bool marked = PrintDidNotFit;
  PrintDidNotFit = !PrintText(dc, Look(PrintedText(context)), PrintRect, AreaSize().height(),
                              [this](const QString& text, int n) { return GetLine(text, n); });
  // The mark shows on screen, so a repaint is asked for only when this print changed it, not for
  // each label.
  if (PrintDidNotFit != marked) Invalidate();
}

QString TTextObject::GetLine(const QString& text, int n) const { return TextLine(text, n); }

bool TTextObject::Command(int id) {
  switch (id) {
    case cmChangeText: ChangeText(); return true;
    case cmLeftAligned: SetFormat(TextLeftAligned); return true;
    case cmCentered: SetFormat(TextCentred); return true;
    case cmRightAligned: SetFormat(TextRightAligned); return true;
    case cm0Degrees: SetOrientation(0); return true;
    case cm90Degrees: SetOrientation(900); return true;
    case cm180Degrees: SetOrientation(1800); return true;
    case cm270Degrees: SetOrientation(2700); return true;
    case cmChangeFont: ChangeFont(); return true;
    case cmShrinkToFit: ToggleShrinkToFit(); return true;
    case cmSizeFrameToText: SizeFrameToText(); return true;
    default: return TLabObjWindow::Command(id);
  }
}

void TTextObject::EditAction() { Command(cmChangeText); }

void TTextObject::ChangeText() {
  // The dialog edits a copy, so Cancel leaves Text as it was.
  QString text = Text;
  const std::weak_ptr<void> alive = LifeToken();
  const int result = ExecTextDialog(OwnerWidget(), DialogName, text);
  if (alive.expired()) return;
  DialogResult = int16_t(result);
  if (result == IDOK) Text = text;
  Refresh();
}

// The alignment commands keep the choice to shrink to fit.
void TTextObject::SetFormat(uint16_t format) {
  // Only the shrink bit survives from the old Format: centring turns 2052 (2048 + 4) into 2053,
  // while 2056 becomes plain 2049.
  Format = uint16_t(format | (Format & TextShrinkToFit));
  Refresh();
}

void TTextObject::ToggleShrinkToFit() {
  Format ^= TextShrinkToFit;
  Refresh();
}

void TTextObject::SetOrientation(int16_t orientation) {
  Orientation = orientation;
  Refresh();
}

void TTextObject::ChangeFont() {
  const TFontChoice choice = ChooseObjectFont(Font, ForeColor);
  // The object no longer exists in this case, so not even Refresh may run.
  if (choice == TFontChoice::Gone) return;
  if (choice == TFontChoice::Chosen) {
    // Copied before this object's Orientation goes into the escapement, so that write does not
    // reach the default for new objects.
    DefaultFont = Font;
    Font.lfEscapement = Orientation;
    DefaultForeColor = ForeColor;
  }
  Refresh();
}

// The corner where the text starts stays where it is.
void TTextObject::SizeFrameToText() {
  const std::unique_ptr<TDC> dc = TDC::ScreenDC();
  dc->SelectFont(Font);
  const TTextExtent extent = MeasureText(*dc, Text, LayoutFlags(Format, Orientation));
  // a is the frame's length along the lines and b its depth across them; turned by 90 or 270
  // degrees, a becomes the height.
  const int a = extent.W + 2 * SM_CXFRAME + 2;
  const int b = extent.H + 2 * SM_CYFRAME;
  const int left = Attr.X;
  const int top = Attr.Y;
  const int right = Attr.X + Attr.W;
  const int bottom = Attr.Y + Attr.H;
  QRect outer(left, top, a, b);
  // Each turn holds a different corner. With left 100, bottom 140, a 80 and b 30, a turn of 900
  // gives x 100, y 60, width 30 and height 80, so the bottom-left corner stays at (100, 140).
  switch (Orientation) {
    case 900: outer = QRect(left, bottom - a, b, a); break;
    case 1800: outer = QRect(right - a, bottom - b, a, b); break;
    case 2700: outer = QRect(right - b, top, b, a); break;
    default: break;
  }
  // A frame that grows up or to the left stops at the label's edge; the text grows the other way.
  outer.moveTo(std::max(outer.x(), std::min(left, -SM_CXFRAME)), std::max(outer.y(), std::min(top, -SM_CYFRAME)));
  const std::weak_ptr<void> alive = LifeToken();
  MoveWindow(int16_t(outer.x()), int16_t(outer.y()), int16_t(outer.width()), int16_t(outer.height()));
  // Moving the window may end the object, so the token is checked before it is raised.
  if (!alive.expired()) BringWindowToTop();
}
