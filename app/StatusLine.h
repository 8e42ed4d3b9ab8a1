#pragma once
// The one-line status bar along the bottom of the main window: the text of a speed bar button
// while it is held down, the kind of the selected label object, or else the default line; and at
// its right end the zoom box of the active label window.

#include "platform/draw/GdiObjects.h"
#include "platform/draw/LogFont.h"

#include <QString>

class QComboBox;
#include <QWidget>

class TStatusLine : public QWidget {
  Q_OBJECT

public:
  static constexpr int MaxText = 80;
  // The window has a one-pixel border; its client area lies inside it.
  static constexpr int Border = 1;

  explicit TStatusLine(QWidget* parent);

  // At most 80 characters of text; no text brings the default line back.
  void SetStatusText(const QString& text);
  const QString& StatusText() const { return Text; }
  // What the line shows: the text, or the default line when there is none.
  const QString& ShownText() const { return Text.isEmpty() ? DefaultText : Text; }
  const QString& DefaultLine() const { return DefaultText; }
  // The bold font's text height plus 8.
  int LineHeight() const { return Height; }

  // The zoom box shows percent; 0: no label window, the box is greyed.
  void ShowZoom(int percent);
  QComboBox* ZoomBox() const { return Zoom; }

signals:
  // The user chose a zoom in the box.
  void ZoomChosen(int percent);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  TPen DarkPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  TPen LightPen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  TLogFont Font;
  int Height = 0;
  QString Text;
  QString DefaultText;
  QComboBox* Zoom;  // owned by the line
};
