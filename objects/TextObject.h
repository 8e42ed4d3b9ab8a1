#pragma once
// Free text on a label: one or more lines in a font, text and background colour, left-aligned,
// centred or right-aligned, turned by 0, 90, 180 or 270 degrees (the first line only when turned).
// It is the base of the field kinds whose content is text (date, time, serial number, import,
// input and clipboard-text fields): they keep Text up to date, or supply what is shown and
// printed through ShownText and PrintedText, and reuse the drawing, printing and commands.

#include "objects/Commands.h"
#include "objects/LabObjWindow.h"
#include "objects/TextLayout.h"
#include "platform/draw/LogFont.h"

#include <QString>
#include <cstdint>

class TTextObject : public TLabObjWindow {
public:
  static constexpr uint16_t StreamId = 2003;
  static constexpr uint16_t TextMenuId = 101;

  // "Text" in the program's default text style, left-aligned at 0 degrees.
  explicit TTextObject(TObjectHost* host);
  // Version 0; the version is not examined. The second text colour is the one kept.
  explicit TTextObject(TStream& s);
  void Store(TStream& s) override;

  uint16_t Format = 2056;    // DT_ flags at 0 degrees: TextLeftAligned, TextCentred, TextRightAligned; TextShrinkToFit
  QString Text;              // lines separated by CR LF; null or empty: no text
  TLogFont Font;             // in screen pixels; the escapement follows Orientation when used
  QString DialogName;        // the template that edits Text
  int16_t DialogResult = 0;  // of the last editing dialog, IDOK for OK
  bool IsNew = false;        // made by the constructor, not read from a stream

  // A new object opens its editing dialog at once and fits its frame to the text; it removes
  // itself (close request) when that dialog is cancelled.
  void SetupWindow() override;

  void Paint(TDC& dc) override;
  void Print(TDC& dc, TPrintContext& context) override;
  bool Command(int id) override;
  // Double click: "Change Text", as the kind has it.
  void EditAction() override;

  bool ShrinksToFit() const override { return Format & TextShrinkToFit; }

  // Line n (from 1) of text; past the last line, the last one.
  virtual QString GetLine(const QString& text, int n) const;

  // What the object shows on screen and prints; both are Text here.
  virtual QString ShownText() const { return Text; }
  virtual QString PrintedText(const TPrintContext& context) const { return ShownText(); }
  // The text and its style as drawn.
  TTextLook Look(const QString& text) const;

protected:
  // What the record holds as Text; kinds that keep more behind it than the old reader shows say so.
  virtual QString StoredText() const { return Text; }
  // The commands, each as its menu item says.
  void ChangeText();
  void SetFormat(uint16_t format);
  void ToggleShrinkToFit();
  void SetOrientation(int16_t orientation);
  void ChangeFont();
  void SizeFrameToText();
};
