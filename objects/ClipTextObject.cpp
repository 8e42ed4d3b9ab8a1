/*
 * Keeps Text equal to the clipboard's text: SetupWindow creates the viewer, whose callback runs
 * UpdateValue, and one direct call picks up what is there already.
 */
#include "objects/ClipTextObject.h"

#include "platform/desktop/Clipboard.h"

TClipTextObject::TClipTextObject(TObjectHost* host) : TTextObject(host) {
  Description = "Clipboard Text Object";
  MenuId = ClipTextMenuId;
  Text = "Clipboard Text";
}

TClipTextObject::TClipTextObject(TStream& s) : TTextObject(s) { MenuId = ClipTextMenuId; }

// Defined here because the unique_ptr needs the complete TClipboardViewer, which the header only
// declares.
TClipTextObject::~TClipTextObject() = default;

void TClipTextObject::SetupWindow() {
  const std::weak_ptr<void> alive = LifeToken();
  TTextObject::SetupWindow();
  // The base setup may destroy this object, so no member is touched once the token has expired.
  if (alive.expired()) return;
  Viewer = std::make_unique<TClipboardViewer>([this] { UpdateValue(); });
  UpdateValue();
}

bool TClipTextObject::Command(int id) {
  if (id == cmChangeText) return true;
  return TTextObject::Command(id);
}

void TClipTextObject::UpdateValue() {
  QString text = GetClipboardText(MaxClipText);
  if (text.isEmpty()) text = QString();
  // Qt compares null and empty strings as equal, so an empty clipboard leaves an empty Text alone.
  if (text == Text) return;
  Text = text;
  Refresh();
}

QString TClipTextObject::ShownText() const { return Text.isEmpty() ? QStringLiteral("ClipBoard Text") : Text; }
