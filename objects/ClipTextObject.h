#pragma once
// A field that shows and prints the text on the clipboard, following every change of it while
// the field exists, whoever changed it. Lines are separated by CR LF; at most 2,047 characters.
// Its text is saved with the label, but replaced by the clipboard's as soon as the field is set
// up again (after loading, too).

#include "objects/TextObject.h"

#include <memory>

class TClipboardViewer;

class TClipTextObject : public TTextObject {
public:
  static constexpr uint16_t StreamId = 2007;
  static constexpr uint16_t ClipTextMenuId = 108;
  static constexpr int MaxClipText = 2047;

  explicit TClipTextObject(TObjectHost* host);
  // The text record only.
  explicit TClipTextObject(TStream& s);
  ~TClipTextObject() override;

  // The text kinds' setup (a new field is fitted to "Clipboard Text"), then it follows the
  // clipboard from now on, starting with what is there now.
  void SetupWindow() override;
  // The text is the clipboard's: there is nothing to edit.
  bool Command(int id) override;

  // Text := the clipboard's text (null when it holds none). Only a changed text repaints and
  // marks the label modified.
  void UpdateValue();

  // While the clipboard holds no text, the screen says so; the paper gets only the background.
  QString ShownText() const override;
  QString PrintedText(const TPrintContext& context) const override { return Text; }

private:
  std::unique_ptr<TClipboardViewer> Viewer;
};
