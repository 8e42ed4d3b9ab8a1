// The program for assistive technology and the keyboard alone: every menu item, speed button and
// dialog control has a name, the canvas offers its objects as elements, and a label is designed,
// saved and printed without the mouse. Read through Qt's accessibility interfaces offscreen, the
// same interfaces the AT-SPI bridge reads on a desktop.
#include "FrameFixture.h"

#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "objects/TextObject.h"
#include "platform/windows/DialogBuilder.h"
#include "platform/windows/DialogTemplate.h"
#include "platform/windows/ModalDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPrinter>

#include "support/PdfText.h"

namespace {

QString NameOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// Every item of a menu and its submenus that a person can choose.
void CollectItems(QMenu& menu, QList<QAction*>& items) {
  emit menu.aboutToShow();
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    items << action;
    if (action->menu()) CollectItems(*action->menu(), items);
  }
}

// The key goes to whatever has the focus, as a keyboard would send it. A dialog that has closed
// gives the activation back to the main window, as the window manager does on a desktop.
void Press(QWidget& frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (!QApplication::activeWindow() && !QApplication::activePopupWidget()) QApplication::setActiveWindow(&frame);
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = &frame;
  QTest::keyClick(target, key, modifiers);
  QCoreApplication::processEvents();
}

}  // namespace

TEST_F(FrameTest, EveryMenuItemAndSpeedButtonHasAName) {
  auto frame = Start();
  QList<QAction*> items;
  for (QAction* top : frame->menuBar()->actions())
    if (top->menu()) CollectItems(*top->menu(), items);
  ASSERT_GT(items.size(), 40);
  for (QAction* item : items) EXPECT_FALSE(QString(item->text()).remove('&').trimmed().isEmpty());
  const QList<QAbstractButton*> buttons = frame->SpeedBar()->findChildren<QAbstractButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  for (QAbstractButton* button : buttons) {
    EXPECT_FALSE(NameOf(button).isEmpty()) << "speed button " << buttons.indexOf(button);
    EXPECT_EQ(QAccessible::Button, QAccessible::queryAccessibleInterface(button)->role());
  }
}

TEST_F(FrameTest, EveryControlOfEveryDialogHasANameAndARole) {
  InitProgram();
  const QStringList names = DialogTemplateNames();
  ASSERT_GT(names.size(), 20);
  for (const QString& name : names) {
    QDialog dialog;
    const std::vector<TDialogItem> items = BuildDialogTemplate(*FindDialogTemplate(name), dialog, [](int, int) {});
    for (const TDialogItem& item : items) {
      if (item.Kind == TControlKind::Static || item.Kind == TControlKind::GroupBox) continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item.Widget);
      ASSERT_TRUE(iface) << name.toStdString();
      EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << name.toStdString() << " control " << item.Id;
      EXPECT_NE(QAccessible::NoRole, iface->role()) << name.toStdString() << " control " << item.Id;
    }
  }
}

TEST_F(FrameTest, ALabelIsDesignedSavedAndPrintedWithTheKeyboardAlone) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  ASSERT_TRUE(window);
  window->View()->setFocus();
  TModalDriver driver;

  // Objects, Text: the text typed, Enter for OK.
  driver.Dialog("TEXT").Key(Qt::Key_A, Qt::ControlModifier).Keys("Keyboard").Key(Qt::Key_Return);
  Press(*frame, Qt::Key_O, Qt::AltModifier);
  Press(*frame, Qt::Key_T);
  // Objects, Graphic, Rectangle.
  Press(*frame, Qt::Key_O, Qt::AltModifier);
  Press(*frame, Qt::Key_G);
  Press(*frame, Qt::Key_R);
  TPasteWindow& canvas = *window->Canvas;
  ASSERT_EQ(2, canvas.ChildCount());

  // The canvas as a screen reader sees it: both objects, bottom to top, with kind and text.
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->View());
  ASSERT_TRUE(view);
  ASSERT_EQ(2, view->childCount());
  EXPECT_EQ("Text Object: Keyboard", view->child(0)->text(QAccessible::Name));
  EXPECT_TRUE(view->child(1)->text(QAccessible::Name).startsWith("Rectangle"))
      << view->child(1)->text(QAccessible::Name);
  EXPECT_TRUE(view->child(1)->state().selected);
  EXPECT_FALSE(view->child(0)->state().selected);
  EXPECT_EQ(view->child(1)->rect().size(), window->View()->ScreenRect(canvas.Selected->OuterRect()).size());

  // Tab walks the objects in stacking order and wraps; Shift+Tab goes back.
  Press(*frame, Qt::Key_Tab);
  auto* text = dynamic_cast<TTextObject*>(canvas.Selected);
  ASSERT_TRUE(text);
  EXPECT_TRUE(view->child(0)->state().selected);
  Press(*frame, Qt::Key_Tab);
  EXPECT_FALSE(dynamic_cast<TTextObject*>(canvas.Selected));
  Press(*frame, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(text, canvas.Selected);
  EXPECT_EQ(view->child(0), view->focusChild());

  // The arrows move it, Shift and the arrows size it.
  const QRect before = text->OuterRect();
  Press(*frame, Qt::Key_Right);
  Press(*frame, Qt::Key_Down);
  Press(*frame, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(before.topLeft() + QPoint(1, 1), text->OuterRect().topLeft());
  EXPECT_EQ(before.width() + 1, text->OuterRect().width());
  EXPECT_TRUE(view->child(0)->text(QAccessible::Description).contains(QString::number(before.width() + 1)));

  // Save (Ctrl+S) asks for a name; Print (Ctrl+P) goes to the PDF chosen in Printer Setup.
  driver.FileName(Dir.Path("keys.twl"));
  Press(*frame, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(Dir.Path("keys.twl")));
  const QString pdf = Dir.Path("keys.pdf");
  driver.PrinterSetup([pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  });
  Press(*frame, Qt::Key_F, Qt::AltModifier);
  Press(*frame, Qt::Key_R);
  driver.Dialog("PRINTWHAT").Key(Qt::Key_Return);
  Press(*frame, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(ToolOutput("pdftotext", {pdf, "-"}).contains("Keyboard"));
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
}
