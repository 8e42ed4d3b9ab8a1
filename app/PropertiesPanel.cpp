/*
 * Lets the user read and edit the one selected label object through a docked form. ShowSelection()
 * remembers the window and fills the boxes; the Take methods look the object up again through
 * Selected(), alter it and end in Changed(), which records an undo step and fills the boxes anew.
 * While Showing is set, signals raised by the filling are not taken as edits. Places are held in
 * whole label pixels and rotation in tenths of a degree, and are converted only on the way to and
 * from the boxes.
 */
#include "app/PropertiesPanel.h"

#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/LineObject.h"
#include "objects/ObjectKinds.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ColorDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

namespace {

constexpr double MillimetresPerInch = 25.4;

// FieldSpecs is indexed by TField, so its rows must keep the order X, Y, Width, Height, Rotation.
struct TFieldSpec {
  const char* Label;
  const char* Name;  // for screen readers
};
// No mnemonics: Alt and a letter belong to the main menu (Alt+F File, Alt+W Window, ...).
constexpr TFieldSpec FieldSpecs[] = {{"X:", "Left edge"},
                                     {"Y:", "Top edge"},
                                     {"Width:", "Width"},
                                     {"Height:", "Height"},
                                     {"Rotation:", "Rotation in degrees"}};

// Label pixels to the label's units and back.
double ToUnits(int pixels, bool metric) { return pixels * (metric ? MillimetresPerInch : 1.0) / ScreenPixelsX; }
int ToPixels(double units, bool metric) {
  return int(std::lround(units * ScreenPixelsX / (metric ? MillimetresPerInch : 1.0)));
}

// Lines turn by their own angle, other objects only if their kind has a text style; an object
// without a known kind does not turn.
bool Rotates(const TLabObjWindow& obj) {
  const TObjectKind* kind = FindKind(obj);
  return dynamic_cast<const TLineObject*>(&obj) || (kind && kind->Traits.HasTextStyle);
}

// In tenths of a degree: 900 is a quarter turn. A line keeps this in Angle, the others in
// Orientation.
int RotationOf(const TLabObjWindow& obj) {
  if (const auto* line = dynamic_cast<const TLineObject*>(&obj)) return line->Angle;
  return obj.Orientation;
}

// A patch of the colour and its name: every style draws an icon, not every one a style sheet.
void ShowSwatch(QPushButton* button, TColorRef color) {
  QPixmap patch(28, 14);
  patch.fill(ToQColor(color));
  button->setIcon(QIcon(patch));
  button->setIconSize(patch.size());
  button->setText(ToQColor(color).name());
}

}  // namespace

TPropertiesPanel::TPropertiesPanel(QWidget* parent) : QDockWidget("Properties", parent) {
  // QMainWindow tells docks apart by object name when it saves and restores their layout.
  setObjectName("PropertiesPanel");
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
  auto* body = new QWidget(this);
  auto* form = new QFormLayout(body);
  for (int i = 0; i < FieldCount; ++i) {
    auto* box = new QDoubleSpinBox(body);
    box->setAccessibleName(FieldSpecs[i].Name);
    box->setKeyboardTracking(false);
    form->addRow(FieldSpecs[i].Label, box);
    Fields[size_t(i)] = box;
    // editingFinished comes with Enter or on leaving the box, so half-typed numbers never reach
    // the object.
    connect(box, &QDoubleSpinBox::editingFinished, this,
            i == Rotation ? &TPropertiesPanel::TakeRotation : &TPropertiesPanel::TakePlace);
  }
  Field(Rotation)->setRange(-360, 360);
  // One decimal matches the tenths of a degree that objects store.
  Field(Rotation)->setDecimals(1);
  Field(Rotation)->setSuffix(QString::fromUtf8(" °"));
  ForeButton = new QPushButton(body);
  BackButton = new QPushButton(body);
  ForeButton->setAccessibleName("Line or text colour");
  BackButton->setAccessibleName("Fill or background colour");
  form->addRow("Colour:", ForeButton);
  form->addRow("Fill:", BackButton);
  Transparent = new QCheckBox("Transparent background", body);
  form->addRow(Transparent);
  connect(ForeButton, &QPushButton::clicked, this, [this] { TakeColor(true); });
  connect(BackButton, &QPushButton::clicked, this, [this] { TakeColor(false); });
  connect(Transparent, &QCheckBox::toggled, this, &TPropertiesPanel::TakeTransparent);
  setWidget(body);
  ShowNothing();
}

// Null unless exactly one object is selected, so callers need no further check for a closed
// window, a missing canvas or a multiple selection.
TLabObjWindow* TPropertiesPanel::Selected() const {
  if (!Window || !Window->Canvas || Window->Canvas->SelectionInStackingOrder().size() != 1) return nullptr;
  return Window->Canvas->Selected;
}

bool TPropertiesPanel::Metric() const { return !Window || Window->MetricRulers; }

// Greying and enabling the boxes must not take the keyboard from the canvas, whose Tab walks
// the objects.
void TPropertiesPanel::ShowSelection(TLabWindow* window) {
  Window = window;
  Showing = true;
  // A QPointer, since it turns null by itself if the widget is destroyed meanwhile.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  if (TLabObjWindow* obj = Selected())
    ShowObject(*obj);
  else
    ShowNothing();
  // Focus goes back only to a widget outside the panel, and only if filling the boxes moved it.
  if (focus && !isAncestorOf(focus) && QApplication::focusWidget() != focus) focus->setFocus();
  Showing = false;
}

void TPropertiesPanel::ShowObject(const TLabObjWindow& obj) {
  const bool metric = Metric();
  const QRect area = obj.Area();
  const int values[] = {area.x(), area.y(), area.width(), area.height()};
  for (int i = X; i <= Height; ++i) {
    QDoubleSpinBox* box = Field(TField(i));
    box->setEnabled(true);
    // Decimals and range come before the value, because setValue() rounds to the one and clamps to
    // the other. Positions may be negative, for objects that stick out past the left or top edge;
    // sizes may not.
    box->setDecimals(metric ? 2 : 3);
    box->setSuffix(metric ? " mm" : " in");
    box->setRange(i >= Width ? 0 : -1000, 1000);
    box->setValue(ToUnits(values[i], metric));
  }
  Field(Rotation)->setEnabled(Rotates(obj));
  Field(Rotation)->setValue(RotationOf(obj) / 10.0);
  for (QWidget* part :
       {static_cast<QWidget*>(ForeButton), static_cast<QWidget*>(BackButton), static_cast<QWidget*>(Transparent)})
    part->setEnabled(true);
  ShowSwatch(ForeButton, obj.ForeColor);
  ShowSwatch(BackButton, obj.BackColor);
  Transparent->setChecked(obj.Transparent());
}

// The constructor calls this too, with Showing still false; no object is touched then, as there is
// no window yet.
void TPropertiesPanel::ShowNothing() {
  for (QDoubleSpinBox* box : Fields) {
    box->setEnabled(false);
    box->clear();
  }
  for (QWidget* part :
       {static_cast<QWidget*>(ForeButton), static_cast<QWidget*>(BackButton), static_cast<QWidget*>(Transparent)})
    part->setEnabled(false);
  Transparent->setChecked(false);
}

// The area goes where the boxes say; the frame around it follows.
void TPropertiesPanel::TakePlace() {
  TLabObjWindow* obj = Selected();
  if (Showing || !obj) return;
  const bool metric = Metric();
  const QRect area = obj->Area();
  // A size of 0, or one that rounds to 0 pixels, becomes 1, so the object cannot vanish.
  const QRect wanted(ToPixels(Field(X)->value(), metric), ToPixels(Field(Y)->value(), metric),
                     std::max(1, ToPixels(Field(Width)->value(), metric)),
                     std::max(1, ToPixels(Field(Height)->value(), metric)));
  // Leaving a box without changing it also ends up here and must not add an undo step.
  if (wanted == area) return;
  // Attr describes the frame and Area() the part inside it, so the difference is applied rather
  // than the value itself. With Attr.X 10, area.x() 13 and a wanted x of 20, the frame moves to
  // 17.
  obj->MoveWindow(int16_t(obj->Attr.X + wanted.x() - area.x()), int16_t(obj->Attr.Y + wanted.y() - area.y()),
                  int16_t(obj->Attr.W + wanted.width() - area.width()),
                  int16_t(obj->Attr.H + wanted.height() - area.height()));
  Changed();
}

void TPropertiesPanel::TakeRotation() {
  TLabObjWindow* obj = Selected();
  if (Showing || !obj || !Rotates(*obj)) return;
  // Brings the angle into 0 to 3599: -90 gives -900, then 2700; 360 gives 3600, then 0.
  int tenths = int(std::lround(Field(Rotation)->value() * 10)) % 3600;
  if (tenths < 0) tenths += 3600;
  if (tenths == RotationOf(*obj)) return;
  if (auto* line = dynamic_cast<TLineObject*>(obj))
    line->Angle = int16_t(tenths);
  else
    obj->Orientation = int16_t(tenths);
  obj->Refresh();
  Changed();
}

// Needs no check of Showing: filling the panel sets the buttons' icons and text, which does not
// emit clicked.
void TPropertiesPanel::TakeColor(bool fore) {
  TLabObjWindow* obj = Selected();
  if (!obj) return;
  TColorRef color = fore ? obj->ForeColor : obj->BackColor;
  if (!ChooseColor(this, color) || !Selected()) return;
  (fore ? obj->ForeColor : obj->BackColor) = color;
  obj->Refresh();
  Changed();
}

void TPropertiesPanel::TakeTransparent() {
  TLabObjWindow* obj = Selected();
  // Stops when object and box already agree, so that a toggle without effect leaves no undo step.
  if (Showing || !obj || obj->Transparent() == Transparent->isChecked()) return;
  obj->SetTransparent(Transparent->isChecked());
  obj->Refresh();
  Changed();
}

// One step for Undo, and the boxes show what the object took (whole label pixels).
void TPropertiesPanel::Changed() {
  if (!Window) return;
  Window->Checkpoint();
  ShowSelection(Window);
}
