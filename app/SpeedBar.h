#pragma once
// The tool bar along the top of the main window: picture buttons that send the command of the
// menu item with the same number. Holding a button down shows what it does in the status line.

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class TStatusLine;

// The string table text for a button's command: what the status line shows while it is held
// down; empty for a command without one.
QString SpeedButtonText(int command);
// The desktop icon theme's picture for the command, by its standard name ("document-save");
// null when the command has no standard name or the theme has no such icon.
QIcon SpeedButtonThemeIcon(int command);

class TSpeedButton : public QAbstractButton {
  Q_OBJECT

public:
  // bitmap: the normal picture in its left half, the disabled one in its right half.
  TSpeedButton(int command, const QImage& bitmap, TStatusLine* statusLine, QWidget* parent);

  int Command() const { return CommandId; }
  QSize sizeHint() const override { return QSize(Width, Height); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  int CommandId;
  QImage Bitmap;
  QIcon ThemeIcon;  // the desktop theme's picture for the command; null: Bitmap alone
  int Width;
  int Height;
  TStatusLine* StatusLine;
  QString SavedText;
};

class TSpeedBar : public QWidget {
  Q_OBJECT

public:
  // The window has a one-pixel border; button positions are in the client area inside it.
  static constexpr int Border = 1;

  TSpeedBar(QWidget* parent, TStatusLine* statusLine);
  ~TSpeedBar() override;

  // Appends the button whose picture is the image resource named bitmap (":/images/NAME.png"),
  // gap pixels after the last one. Without that picture no button is made.
  // The new button; null when its picture is missing.
  TSpeedButton* AddButton(int command, const QString& bitmap, int gap);
  // Nothing happens when there is no button for the command.
  void EnableButton(int command, bool enable);

  TSpeedButton* Button(int command) const;
  std::vector<TSpeedButton*> Buttons() const;
  // Button height + 6, the tallest button deciding.
  int BarHeight() const { return Height; }

signals:
  // A button was clicked (released on the button).
  void CommandChosen(int command);
  // A button was let go, wherever: the keyboard focus goes back to the label window.
  void ButtonReleased();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TStatusLine* StatusLine;
  int NextX = 2;
  int Height = 0;
  std::vector<std::unique_ptr<TSpeedButton>> ButtonList;
};
