// --dump shows a barcode's record field by field, under its own type id.
#include "document/LabelFixture.h"
#include "objects/BarcodeObject.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

class BarcodeDump : public TLabelFixture {};

// The first object of type id in the dump's tree.
QJsonObject FindRecord(const QJsonValue& value, int id) {
  // Searches depth first and stops at the first match; an empty object coming back from a branch
  // means that nothing was found there.
  if (value.isArray()) {
    for (const QJsonValue& item : value.toArray())
      if (QJsonObject found = FindRecord(item, id); !found.isEmpty()) return found;
  } else if (value.isObject()) {
    const QJsonObject object = value.toObject();
    // An object without a "type" member gives 0 here, so for an id other than 0 the search goes on
    // into its members.
    if (object["type"].toInt() == id) return object;
    for (const QJsonValue& item : object)
      if (QJsonObject found = FindRecord(item, id); !found.isEmpty()) return found;
  }
  return QJsonObject();
}

TEST_F(BarcodeDump, EveryFieldOfTheCodeIsShownByName) {
  auto* obj = new TBarcodeObject(&Canvas());
  obj->IsNew = false;
  obj->Code.Symbology = TSymbology::Gs1_128;
  obj->Code.Data = "[01]09501101530003";
  Canvas().AddObject(obj);
  TTempFolder folder;
  ASSERT_TRUE(Window->SaveToFile(folder.Path("code.twl")));

  // The built program reads the saved file in a process of its own, so the test covers storing the
  // record as well as loading it.
  QProcess p;
  p.start(TW_BINARY_DIR "/tagwright", {"--dump", folder.Path("code.twl")});
  p.waitForFinished(30000);
  ASSERT_EQ(0, p.exitCode()) << QString::fromUtf8(p.readAllStandardError());
  const QJsonObject record = FindRecord(QJsonDocument::fromJson(p.readAllStandardOutput()).object(), 2101);
  ASSERT_FALSE(record.isEmpty());
  // The barcode's own fields are looked up in the object under its type name, not directly in the
  // record.
  const QJsonObject own = record["TBarcodeObject"].toObject();
  EXPECT_EQ(1, own["version"].toInt());
  EXPECT_EQ(int(TSymbology::Gs1_128), own["Symbology"].toInt());
  EXPECT_EQ(0, own["Source"].toInt());
  EXPECT_EQ("[01]09501101530003", own["Data"].toString());
  // For these fields only the presence of the name is checked, not the value.
  for (const char* name : {"FieldNumber", "Identifier", "Number", "Digits", "LeadingZeros", "ShowText", "AddCheckDigit",
                           "lfHeight", "lfFaceName"})
    EXPECT_TRUE(own.contains(name)) << name << " in " << QString::fromUtf8(QJsonDocument(record).toJson());
}

}  // namespace
