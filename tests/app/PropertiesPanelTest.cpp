// The Properties panel beside the workspace: it shows the selected object in the label's units
// and moves, sizes and turns it as typed, one step for Undo, the file holding what it shows.
#include "app/PropertiesPanel.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "objects/LineObject.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "app/FrameFixture.h"

namespace {

void Type(QDoubleSpinBox* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// The first label object's record in the JSON of --dump.
QJsonObject DumpedObject(const QString& file) {
  QProcess p;
  p.start(TW_BINARY_DIR "/tagwright", {"--dump", file});
  p.waitForFinished(60000);
  const QJsonObject canvas = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  const QJsonArray children = canvas.value("window").toObject().value("children").toArray();
  return children.isEmpty() ? QJsonObject() : children.first().toObject();
}

}  // namespace

TEST_F(FrameTest, ThePanelPlacesTheSelectedObjectAtTheMillimetresTyped) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  window->MetricRulers = true;
  frame->Command(cmAddRectangle);
  TLabObjWindow* obj = window->Canvas->Selected;
  ASSERT_TRUE(obj);
  TPropertiesPanel* panel = frame->PropertiesPanel();
  ASSERT_TRUE(panel && panel->isVisible());
  EXPECT_EQ(panel->Field(TPropertiesPanel::X)->suffix(), " mm");
  EXPECT_FALSE(panel->Field(TPropertiesPanel::Rotation)->isEnabled());  // a rectangle does not turn

  Type(panel->Field(TPropertiesPanel::X), "12.5");
  Type(panel->Field(TPropertiesPanel::Y), "20");
  Type(panel->Field(TPropertiesPanel::Width), "30");
  // Whole label pixels, 96 to the inch: the nearest to what was typed.
  EXPECT_EQ(obj->Area().topLeft(), QPoint(47, 76));
  EXPECT_EQ(obj->Area().width(), 113);
  EXPECT_NEAR(panel->Field(TPropertiesPanel::X)->value(), 12.5, 25.4 / 96 / 2);
  EXPECT_NEAR(panel->Field(TPropertiesPanel::Y)->value(), 20, 25.4 / 96 / 2);
  EXPECT_TRUE(window->Modified);

  // In the file, as --dump shows it: the area's corner where the panel put it.
  ASSERT_TRUE(window->SaveToFile(Dir.Path("placed.twl")));
  const QJsonObject dumped = DumpedObject(Dir.Path("placed.twl"));
  const QJsonObject attr = dumped.value("window").toObject();
  const int frameWidth = dumped.value("TLabObjWindow").toObject().value("FrameShown").toBool() ? SM_CXFRAME : 0;
  EXPECT_EQ(attr.value("Attr.X").toInt() + frameWidth, 47) << QJsonDocument(dumped).toJson().toStdString();
  EXPECT_EQ(attr.value("Attr.Y").toInt() + frameWidth, 76);

  // One step for Undo per change.
  frame->Command(cmUndo);
  EXPECT_EQ(window->Canvas->Selected ? window->Canvas->Selected->Area().width() : -1, -1);
}

TEST_F(FrameTest, ThePanelTurnsALineAndShowsNothingWithoutASingleSelection) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  frame->Command(cmAddLine);
  auto* line = dynamic_cast<TLineObject*>(window->Canvas->Selected);
  ASSERT_TRUE(line);
  TPropertiesPanel* panel = frame->PropertiesPanel();
  ASSERT_TRUE(panel->Field(TPropertiesPanel::Rotation)->isEnabled());
  Type(panel->Field(TPropertiesPanel::Rotation), "30");
  EXPECT_EQ(line->Angle, 300);
  panel->TransparentBox()->click();
  EXPECT_TRUE(line->Transparent());

  window->Canvas->DeselectAll();
  EXPECT_FALSE(panel->Field(TPropertiesPanel::X)->isEnabled());
  frame->Command(cmAddRectangle);
  window->Canvas->SelectAll();
  EXPECT_FALSE(panel->Field(TPropertiesPanel::X)->isEnabled());  // two selected
}
