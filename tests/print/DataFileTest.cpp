// The one opener of a merge's data file on files the tests write: where a stored name is found,
// what the callers are told when it does not open, and the records it hands to the job, the
// heading line taken as the fields' names when the label says so.
#include "import/ImportSettings.h"
#include "print/DataFile.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace {

TImportSettings Delimited(const QString& name, const QString& separator = ",", bool heading = false) {
  TImportSettings settings;
  settings.FileName = name;
  settings.Separator = separator;
  settings.Quote = "\"";
  settings.IgnoreFirstRecord = heading ? 1 : 0;
  return settings;
}

TEST(DataFile, RecordsComeOneByOneAsTheLabelsSettingsSay) {
  TTempFolder dir;
  dir.WriteAll("list.txt", "Part|Bin\n#Axle|1#|3\n");
  TImportSettings settings = Delimited(dir.Path("list.txt"), "|");
  settings.Quote = "#";
  const auto data = OpenDataFile(settings, QString());
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->Headings().isEmpty());
  ASSERT_TRUE(data->NextRecord());
  EXPECT_EQ(data->Field(1), "Part");
  ASSERT_TRUE(data->NextRecord());
  EXPECT_EQ(data->Field(1), "Axle|1");
  EXPECT_EQ(data->Field(3), "");
  EXPECT_FALSE(data->NextRecord());
  EXPECT_EQ(data->Field(1), "");
}

TEST(DataFile, AHeadingLineNamesTheFieldsAndIsNoRecord) {
  TTempFolder dir;
  dir.WriteAll("people.csv", "Name,City\r\nSmith,Leeds\r\n");
  const auto data = OpenDataFile(Delimited(dir.Path("people.csv"), ",", true), QString());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Headings(), QStringList({"Name", "City"}));
  ASSERT_TRUE(data->NextRecord());
  EXPECT_EQ(data->Field(2), "Leeds");
  EXPECT_FALSE(data->NextRecord());
}

// Old labels name their data file by a DOS path or by its name alone.
TEST(DataFile, AStoredNameIsFoundBesideTheLabelWhereverTheProgramRuns) {
  TTempFolder dir;
  dir.WriteAll("people.csv", "Smith\r\n");
  const QString label = dir.Path("address.twl");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));
  for (const QString& stored : {QString("people.csv"), QString("C:\\DATA\\PEOPLE.CSV")}) {
    const auto data = OpenDataFile(Delimited(stored), label);
    ASSERT_TRUE(data) << stored.toStdString();
    ASSERT_TRUE(data->NextRecord());
    EXPECT_EQ(data->Field(1), "Smith");
  }
  QDir::setCurrent(before);
}

TEST(DataFile, WhatTheCallersAreToldWhenItDoesNotOpen) {
  TTempFolder dir;
  dir.WriteAll("list.csv", "Axle,3\n");
  TDataFileError error;
  EXPECT_FALSE(OpenDataFile(Delimited(dir.Path("missing.csv")), QString(), &error));
  EXPECT_EQ(error.Text, "Cannot locate import file " + dir.Path("missing.csv"));
  EXPECT_FALSE(error.Located);
  EXPECT_FALSE(OpenDataFile(Delimited(dir.Path("")), QString(), &error));  // a folder is no data file
  EXPECT_FALSE(error.Located);
  EXPECT_FALSE(OpenDataFile(Delimited(""), QString(), &error));
  EXPECT_FALSE(error.Located);

  TImportSettings dbase = Delimited(dir.Path("list.csv"));
  dbase.Ascii = 0;
  dbase.Dbase = 1;
  EXPECT_FALSE(OpenDataFile(dbase, QString(), &error));  // no table: the caller says what it will
  EXPECT_TRUE(error.Located);
  EXPECT_EQ(error.Text, "");
  EXPECT_EQ(error.Path, dir.Path("list.csv"));
}

TEST(DataFile, AnUnreadableFileIsNotFound) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  TTempFolder dir;
  dir.WriteAll("locked.csv", "Axle,3\n");
  QFile::setPermissions(dir.Path("locked.csv"), QFileDevice::WriteOwner);
  TDataFileError error;
  EXPECT_FALSE(OpenDataFile(Delimited(dir.Path("locked.csv")), QString(), &error));
  EXPECT_FALSE(error.Located);
}

}  // namespace
