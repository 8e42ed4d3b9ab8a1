#pragma once
// The docked Properties panel: the selected object's place and size in the label's units (the
// rulers' millimetres or inches), its rotation, its colours and whether its background is
// transparent, shown as they are and taken as typed (Enter or leaving the box). One change is
// one step for Undo. With no object, or several, selected, the boxes are greyed.

#include <QDockWidget>
#include <QPointer>
#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class TLabObjWindow;
class TLabWindow;

class TPropertiesPanel : public QDockWidget {
  Q_OBJECT

public:
  enum TField { X, Y, Width, Height, Rotation, FieldCount };

  explicit TPropertiesPanel(QWidget* parent = nullptr);

  // Shows the selection of window (none: no label window active).
  void ShowSelection(TLabWindow* window);
  QDoubleSpinBox* Field(TField field) const { return Fields.at(size_t(field)); }
  QPushButton* ForeColorButton() const { return ForeButton; }
  QPushButton* BackColorButton() const { return BackButton; }
  QCheckBox* TransparentBox() const { return Transparent; }

private:
  TLabObjWindow* Selected() const;
  bool Metric() const;
  void ShowObject(const TLabObjWindow& obj);
  void ShowNothing();
  void TakePlace();
  void TakeRotation();
  void TakeColor(bool fore);
  void TakeTransparent();
  void Changed();

  QPointer<TLabWindow> Window;
  std::array<QDoubleSpinBox*, FieldCount> Fields{};
  QPushButton* ForeButton = nullptr;
  QPushButton* BackButton = nullptr;
  QCheckBox* Transparent = nullptr;
  bool Showing = false;  // the boxes are being filled: their signals are not the user's
};
