// The stock catalogue: reading template files, turning sheets into label types, and the
// installed database itself.
#include "stock/StockCatalogue.h"
#include "stock/StockConversion.h"
#include "stock/StockReader.h"
#include "stream/Real48.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include "StockFixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A catalogue of one folder holding the fixtures (and whatever else a test writes there).
class StockCatalogueTest : public ::testing::Test {
protected:
  // Written before the catalogue exists, so its first Refresh finds the fixtures.
  void SetUp() override { Folder.WriteAll("test-templates.xml", TemplateFile(FixtureTemplates())); }

  // Builds and reads the catalogue on first use, so a test can add files to Folder beforehand.
  // Files written after the first call are seen only after another Refresh.
  TStockCatalogue& Catalogue() {
    if (!Read) {
      // Only the temporary folder is given, which keeps the installed templates out of the
      // results.
      Read = std::make_unique<TStockCatalogue>(QStringList{Folder.Path("")});
      Read->Refresh();
    }
    return *Read;
  }

  // The choice of that label type name; fails the test when there is none.
  const TStockChoice* Choice(const QString& name) {
    // The result points into the catalogue's own list, so it should not be kept across a Refresh
    // or AddFile, which can change that list.
    for (const TStockChoice& c : Catalogue().Choices())
      if (c.Name == name) return &c;
    // ADD_FAILURE records the failure and lets the test run on, so callers must still be ready for
    // null.
    ADD_FAILURE() << "no choice named " << name.toStdString();
    return nullptr;
  }

  // Looks up the choice and converts the layout it stands for. When the name is missing, the
  // result is an empty conversion, which the callers' check of Type catches.
  TStockConversion Convert(const QString& name) {
    const TStockChoice* c = Choice(name);
    return c ? ConvertStock(Catalogue().EntryOf(*c), c->Layout) : TStockConversion{};
  }

  TTempFolder Folder;
  std::unique_ptr<TStockCatalogue> Read;
};

// Rounds an expected number to the nearest value that a Real48 can hold. 38.1, for one, has no
// exact binary form, and with this rounding the tests can compare lengths for equality instead of
// within a tolerance.
double Held(double value) {
  double held = 0;
  NearestReal48(value, held);
  return held;
}

// One expected row of the conversion table. The lengths are in millimetres when Metric is true and
// in inches when it is false.
struct TExpectedType {
  const char* Name;
  int Across, Down;
  double Width, Height, Top, Left, HorizontalGap, VerticalGap;
  bool Metric;
  const char* NotesHold;
};

const QString Dash = QString::fromUtf8(" \u2014 ");

// Lets the tables use a plain " - " where the catalogue puts a long dash. Only a hyphen with
// blanks on both sides is replaced, so "L-MM1" stays as it is.
QString Named(const char* name) { return QString::fromUtf8(name).replace(" - ", Dash); }

}  // namespace

TEST_F(StockCatalogueTest, EachSheetConvertsToTheExpectedLabelType) {
  // Round and oval labels are described by the box around them, so a 1.5 in circle becomes 1.5 by
  // 1.5. On the CD sheet the left margin of 46.5 centres the label on A4: (210 - 117) / 2. A pica
  // is 25.4 / 6 = 4.23333... mm, and since the comparison below is exact, the expected 4.2333
  // requires that length to be rounded to four decimals.
  const TExpectedType table[] = {
      // name, across, down, width, height, top, left, horizontal gap, vertical gap, metric, notes hold
      {"Test IN1 - Address labels", 3, 10, 2.625, 1, 0.5, 0.15625, 0.15625, 0, false, "Paper: US Letter."},
      {"Test MM1 - Sheet 21", 3, 7, 63.5, 38.1, 15.15, 7.2, 2.5, 0, true, "Paper: A4."},
      {"Test L-MM1 - Sheet 21", 3, 7, 63.5, 38.1, 15.15, 7.2, 2.5, 0, true, "The same sheet as Test MM1."},
      {"Test CM1 - Sheet 21 in cm", 3, 7, 63.5, 38.1, 15.15, 7.2, 2.5, 0, true, ""},
      // Points and picas follow the paper: millimetres on A4, inches on US Letter.
      {"Test PC1 - Picas", 3, 10, 63.5, 25.4, 12.7, 4.2333, 4.2333, 0, true, ""},
      {"Test PT1 - Points", 3, 10, 2.5, 1, 1, 0.5, 0.25, 0, false, ""},
      {"Test RND - Round labels", 4, 5, 1.5, 1.5, 0.75, 0.5, 0.5, 0.5, false, "Round labels 1.5 in across"},
      {"Test ELL - Oval labels", 3, 6, 60, 40, 15, 10, 5, 5, true, "Elliptical labels 60 mm by 40 mm"},
      {"Test CD - CD labels", 1, 2, 117, 117, 20, 46.5, 0, 23, true,
       "CD/DVD labels 117 mm across with a hole of 41 mm"},
      {"Test TWO - Case and spine, part 1 of 2", 1, 2, 100, 20, 10, 10, 0, 10, true, "Part 1 of 2 of the sheet"},
      {"Test TWO - Case and spine, part 2 of 2", 2, 1, 100, 20, 200, 10, 10, 0, true, "Part 2 of 2 of the sheet"},
      // Overlapping by 0.1 mm is the template's rounding: the label is taken as the distance.
      {"Test NEAR - Rounded numbers", 3, 7, 63.5, 38.1, 15.15, 7.2, 2.5, 0, true, "label height as 38.1 mm"},
  };
  for (const TExpectedType& e : table) {
    SCOPED_TRACE(e.Name);
    const TStockConversion c = Convert(Named(e.Name));
    // The sheet's own reason is printed when there is no type. The ASSERT also ends the test,
    // because the lines below read through the pointer.
    ASSERT_NE(c.Type, nullptr) << c.Problem.toStdString();
    const TLabelType& t = *c.Type;
    EXPECT_EQ(t.Name, Named(e.Name));
    EXPECT_EQ(t.LabelsAcross, e.Across);
    EXPECT_EQ(t.LabelsDown, e.Down);
    EXPECT_EQ(t.LabelWidth, Held(e.Width));
    EXPECT_EQ(t.LabelHeight, Held(e.Height));
    EXPECT_EQ(t.TopMargin, Held(e.Top));
    EXPECT_EQ(t.LeftMargin, Held(e.Left));
    EXPECT_EQ(t.HorizontalGap, Held(e.HorizontalGap));
    EXPECT_EQ(t.VerticalGap, Held(e.VerticalGap));
    EXPECT_EQ(t.Metric, e.Metric);
    EXPECT_TRUE(t.Notes.contains(QString::fromUtf8(e.NotesHold))) << t.Notes.toStdString();
  }
}

TEST_F(StockCatalogueTest, SheetsALabelTypeCannotHoldAreListedWithTheReason) {
  // Each row pairs a sheet with part of the reason it must show. For the overlapping one, labels
  // 38 mm high at a distance of 30 mm would need a gap of -8 mm.
  const std::pair<const char*, const char*> table[] = {
      {"Test OVER - Overlapping", "Its labels overlap: each is 38 mm high, but they are only 30 mm apart."},
      {"Test ROLL - Continuous tape", "continuous roll"},
      {"Test MANY - Tiny dots", "a label type holds 1 to 99 across and down"},
      {"Test PATH - Star shapes", "shape (Label-path)"},
      {"Test BAD - Bad length", "Its width \"wide\" is not a length."},
      {"Test LOST", "the same as Test NOWHERE, which the catalogue does not have"},
  };
  for (const auto& [name, reason] : table) {
    SCOPED_TRACE(name);
    const TStockChoice* c = Choice(Named(name));
    ASSERT_NE(c, nullptr);
    // The reason is already on the choice before any conversion is tried, so a list can show it
    // without converting.
    EXPECT_TRUE(c->Problem.contains(QString::fromUtf8(reason))) << c->Problem.toStdString();
    EXPECT_EQ(ConvertStock(Catalogue().EntryOf(*c), c->Layout).Type, nullptr);
  }
  // Problems() is about files that could not be read. A readable sheet that doesn't fit a label
  // type is reported on its choice only.
  EXPECT_TRUE(Catalogue().Problems().isEmpty()) << Catalogue().Problems().join('\n').toStdString();
}

TEST_F(StockCatalogueTest, LengthsInEveryUnit) {
  // The result is in points, 72 to the inch, and a number without a unit is taken as points. 6
  // picas of 12 points give 72, and 1.5 in gives 108. Blanks around the text are ignored and a
  // negative length is accepted.
  const std::pair<const char*, double> lengths[] = {{"72", 72},     {"72pt", 72}, {"1in", 72},       {"25.4mm", 72},
                                                    {"2.54cm", 72}, {"6pc", 72},  {" 1.5 in ", 108}, {"-2pt", -2}};
  for (const auto& [text, points] : lengths) {
    double parsed = 0;
    ASSERT_TRUE(TStockReader::ParseLength(QString(text), parsed)) << text;
    EXPECT_NEAR(parsed, points, 1e-9) << text;
  }
  // A unit alone, an unknown unit, a decimal comma and words for special numbers are refused.
  // 1e300 is a finite number but is refused all the same.
  for (const char* bad : {"", "in", "1 inch", "1,5mm", "nan", "inf", "1e300", "12px"}) {
    double parsed = 0;
    EXPECT_FALSE(TStockReader::ParseLength(QString(bad), parsed)) << bad;
  }
}

TEST_F(StockCatalogueTest, NamesKeepToTheLimitAndToWhatTheFileCanHold) {
  // 120 characters of description after the maker and part are enough to pass the name limit.
  const QByteArray longName(120, 'x');
  QByteArray sheets = R"(
<Template brand="Test" part="LONG1" size="A4" _description="LONG">
  <Label-rectangle id="0" width="10mm" height="10mm"><Layout nx="1" ny="1" x0="5mm" y0="5mm"/></Label-rectangle>
</Template>
<Template brand="Test" part="LONG2" size="A4" _description="LONG">
  <Label-rectangle id="0" width="10mm" height="10mm">
    <Layout nx="1" ny="1" x0="5mm" y0="5mm"/><Layout nx="1" ny="1" x0="50mm" y0="5mm"/>
  </Label-rectangle>
</Template>
<Template brand="Test" part="ARROW" size="A4" _description="In &#x2192; out">
  <Label-rectangle id="0" width="10mm" height="10mm"><Layout nx="1" ny="1" x0="5mm" y0="5mm"/></Label-rectangle>
</Template>
)";
  // The quotes are part of the search text, so only the descriptions are replaced and the part
  // numbers LONG1 and LONG2 stay.
  Folder.WriteAll("long.template", TemplateFile(sheets.replace("\"LONG\"", '"' + longName + '"')));
  QStringList names;
  for (const TStockChoice& c : Catalogue().Choices())
    if (c.Name.contains("LONG") || c.Name.contains("ARROW")) names << c.Name;
  // ARROW and LONG1 give one name each, and LONG2 gives two because it has two layouts.
  ASSERT_EQ(names.size(), 4);
  for (const QString& name : names) EXPECT_LE(name.size(), TLabelType::NameLimit) << name.toStdString();
  // ARROW comes last in the file but first here, since choices are sorted and not kept in reading
  // order.
  EXPECT_TRUE(names[0].startsWith("Test ARROW")) << names[0].toStdString();
  EXPECT_EQ(names[0], "Test ARROW" + Dash + QString::fromUtf8("In \u2192 out"));  // the file keeps any script
  EXPECT_EQ(names[1], ("Test LONG1" + Dash + QString(longName)).left(TLabelType::NameLimit));
  // The parts of one sheet keep names of their own.
  EXPECT_TRUE(names[2].endsWith(", part 1 of 2")) << names[2].toStdString();
  EXPECT_TRUE(names[3].endsWith(", part 2 of 2")) << names[3].toStdString();
}

TEST_F(StockCatalogueTest, ADamagedFileIsSkippedWithALineNamingItAndTheRestIsRead) {
  // The text is cut off after 90 bytes, so the XML is never closed.
  Folder.WriteAll("broken-templates.xml", TemplateFile("<Template brand=\"Bad\" part=\"1\">").left(90));
  Folder.WriteAll("empty.template", QByteArray());
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end.
  Folder.WriteAll("binary.xml", QByteArray("\x00\x01\xff\xfe<<<", 7));
  Folder.WriteAll("vendors.xml", "<Glabels-vendors><Vendor name=\"Avery\"/></Glabels-vendors>");  // not ours: no line
  Folder.WriteAll("notes.txt", "not a template file and not looked at");
  const QStringList problems = Catalogue().Problems();
  // One line each for the broken, empty and binary files. The well-formed XML of another kind and
  // the .txt file give none.
  ASSERT_EQ(problems.size(), 3) << problems.join('\n').toStdString();
  for (const char* name : {"binary.xml", "broken-templates.xml", "empty.template"})
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const QString& line) {
      return line.startsWith("Skipped " + Folder.Path(name) + ": line");
    })) << name;
  // Only the fixture file counts, as skipped files and files without templates are left out.
  EXPECT_EQ(Catalogue().FileCount(), 1);
  EXPECT_NE(Choice(Named("Test MM1 - Sheet 21")), nullptr);
  // Nothing from a damaged file may stay, not even a template that came before the damage.
  for (const TStockEntry& e : Catalogue().Entries()) EXPECT_NE(e.Brand, "Bad");
}

TEST_F(StockCatalogueTest, EquivalentsFollowChainsAndRefuseCircles) {
  // CHAIN2 leads through CHAIN1 to MM1 and stands before CHAIN1 in the file, so a reference must
  // also work when its target comes later.
  Folder.WriteAll("chains.template", TemplateFile(R"(
<Template brand="Test" part="CHAIN2" equiv="CHAIN1"/>
<Template brand="Test" part="CHAIN1" equiv="MM1"/>
<Template brand="Test" part="LOOP1" equiv="LOOP2"/>
<Template brand="Test" part="LOOP2" equiv="LOOP1"/>
<Template brand="Test" part="SELF" equiv="SELF"/>
<Template brand="Other" part="MM1X" equiv="MM1"/>
)"));
  // The description "Sheet 21" comes from MM1 at the end of the chain, as CHAIN2 has none of its
  // own.
  const TStockConversion chained = Convert(Named("Test CHAIN2 - Sheet 21"));
  ASSERT_NE(chained.Type, nullptr);
  EXPECT_EQ(chained.Type->LabelsDown, 7);
  // Following LOOP1, LOOP2 or SELF must come to an end with a problem instead of going round for
  // good. Without a sheet to take a description from, their names are just maker and part.
  for (const char* name : {"Test LOOP1", "Test LOOP2", "Test SELF", "Other MM1X"}) {
    const TStockChoice* c = Choice(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_FALSE(c->Problem.isEmpty()) << name;  // an equivalent names a part of its own maker
  }
}

TEST_F(StockCatalogueTest, SearchMatchesMakerPartAndDescriptionInAnyCaseWithFilters) {
  // Find returns indexes into Choices(), which are turned into names here. Filters that a call
  // leaves out do not narrow the search.
  auto names = [&](const QString& query, const QString& paper = QString(), const QString& category = QString()) {
    QStringList found;
    for (const int i : Catalogue().Find(query, paper, category)) found << Catalogue().Choices()[i].Name;
    return found;
  };
  EXPECT_EQ(names("l-mm1"), QStringList{Named("Test L-MM1 - Sheet 21")});
  // All three words must match, whatever their case, and the double blank between them makes no
  // difference.
  EXPECT_EQ(names("TEST  sheet in"), QStringList{Named("Test CM1 - Sheet 21 in cm")});  // every word, any order
  // The address sheet is on US Letter, so the paper filter removes it even though the word
  // matches.
  EXPECT_EQ(names("address", "A4"), QStringList());
  EXPECT_EQ(names("address", "US-Letter"), QStringList{Named("Test IN1 - Address labels")});
  EXPECT_EQ(names("", QString(), "round-label"), QStringList{Named("Test RND - Round labels")});
  EXPECT_EQ(names("nothing like this"), QStringList());
  // Parts sort as numbers within a maker; every layout of a sheet is a choice of its own.
  EXPECT_EQ(names("two").size(), 2);
  EXPECT_EQ(Catalogue().PaperIds().first(), "A4");
}

TEST_F(StockCatalogueTest, ReadingAgainOnlyWhenTheFolderChanges) {
  TStockCatalogue& catalogue = Catalogue();
  const size_t before = catalogue.Entries().size();
  // The address of the first entry serves as a marker: had the folder been read again, the entries
  // would have been rebuilt, most likely elsewhere. It is not used after the second Refresh, which
  // may move them.
  const TStockEntry* first = &catalogue.Entries().front();
  catalogue.Refresh();
  EXPECT_EQ(&catalogue.Entries().front(), first);  // nothing read again
  Folder.WriteAll("more.template", TemplateFile(R"(<Template brand="Test" part="MORE" equiv="MM1"/>)"));
  catalogue.Refresh();
  // The changed folder is read as a whole, yet the old entries must not appear twice: only the one
  // new template is added.
  EXPECT_EQ(catalogue.Entries().size(), before + 1);
}

TEST_F(StockCatalogueTest, AFileTheUserOpensJoinsTheCatalogue) {
  // A separate folder, so these files can reach the catalogue only through AddFile and not through
  // Refresh.
  TTempFolder elsewhere;
  elsewhere.WriteAll("mine.template", TemplateFile(R"(<Template brand="Mine" part="M1" equiv="IN1"/>
<Template brand="Test" part="MINE" equiv="IN1"/>)"));
  elsewhere.WriteAll("bad.template", "<Glabels-templates><Template");
  elsewhere.WriteAll("none.template", TemplateFile(""));
  QString problem;
  EXPECT_FALSE(Catalogue().AddFile(elsewhere.Path("bad.template"), problem));
  EXPECT_TRUE(problem.startsWith("line 1:")) << problem.toStdString();
  // A well-formed file without templates is refused too, with a message that differs from a syntax
  // error's.
  EXPECT_FALSE(Catalogue().AddFile(elsewhere.Path("none.template"), problem));
  EXPECT_EQ(problem, "It holds no label templates.");
  EXPECT_FALSE(Catalogue().AddFile(elsewhere.Path("missing.template"), problem));
  EXPECT_FALSE(problem.isEmpty());
  // Taken after the refused files, so the difference below is due to mine.template alone.
  const size_t before = Catalogue().Entries().size();
  ASSERT_TRUE(Catalogue().AddFile(elsewhere.Path("mine.template"), problem)) << problem.toStdString();
  // Adding the same file again succeeds but adds nothing, so the total grows by 2 and not by 4.
  ASSERT_TRUE(Catalogue().AddFile(elsewhere.Path("mine.template"), problem));  // once is enough
  EXPECT_EQ(Catalogue().Entries().size(), before + 2);
  // The folder's sheets are there for an opened file's equivalents to refer to.
  EXPECT_NE(Convert(Named("Test MINE - Address labels")).Type, nullptr);
  // M1 is listed but unusable: its maker is "Mine", and IN1 belongs to "Test".
  EXPECT_FALSE(Choice("Mine M1")->Problem.isEmpty());
}

// The database the program offers, as installed by scripts/install-deps (glabels-data).
class InstalledDatabaseTest : public ::testing::Test {
protected:
  // The database is read once for all tests of this class, which only look at it, because reading
  // so many files for each test would be slow.
  static void SetUpTestSuite() {
    // Only the first default folder is used, so templates that a user has saved can't change the
    // results. TearDownTestSuite deletes the object.
    Database = new TStockCatalogue(QStringList{DefaultStockFolders().first()});
    Database->Refresh();
  }
  static void TearDownTestSuite() {
    delete Database;
    Database = nullptr;
  }

  // Finds a sheet by maker and part, optionally on one paper. The dash after the name is part of
  // the comparison, so a longer part number that starts the same way does not match. Unlike
  // Choice, it returns null without a failure, which lets a test check that a sheet is absent.
  static const TStockChoice* Named(const QString& name, const QString& paper = QString()) {
    for (const int i : Database->Find(name, paper))
      if (Database->Choices()[i].Name.startsWith(name + Dash)) return &Database->Choices()[i];
    return nullptr;
  }

  static TStockCatalogue* Database;
};

TStockCatalogue* InstalledDatabaseTest::Database = nullptr;

TEST_F(InstalledDatabaseTest, EveryFileReadsWithoutError) {
  // The counts are lower bounds, so a larger database passes as well.
  EXPECT_GE(Database->Entries().size(), 1700u) << "is glabels-data installed? scripts/install-deps installs it";
  EXPECT_GE(Database->FileCount(), 30);
  EXPECT_TRUE(Database->Problems().isEmpty()) << Database->Problems().join('\n').toStdString();
  int usable = 0;
  for (const TStockChoice& c : Database->Choices()) {
    // Unusable sheets are allowed here. What must hold is that a choice without a problem does
    // convert, within the limits for name and notes.
    if (!c.Problem.isEmpty()) continue;
    ++usable;
    const TStockConversion conversion = ConvertStock(Database->EntryOf(c), c.Layout);
    ASSERT_NE(conversion.Type, nullptr) << c.Name.toStdString();
    EXPECT_LE(c.Name.size(), TLabelType::NameLimit);
    EXPECT_LE(conversion.Type->Notes.size(), TLabelType::NotesLimit);
    // A small overlap must have been taken up in the label size, as with Test NEAR, and never left
    // as a negative gap.
    EXPECT_GE(conversion.Type->HorizontalGap, 0) << c.Name.toStdString();
    EXPECT_GE(conversion.Type->VerticalGap, 0) << c.Name.toStdString();
  }
  EXPECT_GE(usable, 1700);
}

TEST_F(InstalledDatabaseTest, Avery5160IsThreeByTenAddressLabels) {
  const TStockChoice* c = Named("Avery 5160");
  ASSERT_NE(c, nullptr);
  const TStockConversion conversion = ConvertStock(Database->EntryOf(*c), c->Layout);
  ASSERT_NE(conversion.Type, nullptr) << conversion.Problem.toStdString();
  const TLabelType& t = *conversion.Type;
  EXPECT_EQ(t.Name, "Avery 5160" + Dash + "Address Labels");
  EXPECT_EQ(t.LabelsAcross, 3);
  EXPECT_EQ(t.LabelsDown, 10);
  EXPECT_EQ(t.LabelWidth, Held(2.625));
  EXPECT_EQ(t.LabelHeight, Held(1));
  EXPECT_EQ(t.TopMargin, Held(0.5));
  // The row fills the 8.5 in of US Letter exactly: 3 x 2.625 for the labels, 2 x 0.15625 between
  // them and 0.15625 at each side.
  EXPECT_EQ(t.LeftMargin, Held(0.15625));
  EXPECT_EQ(t.HorizontalGap, Held(0.15625));
  EXPECT_EQ(t.VerticalGap, Held(0));
  EXPECT_FALSE(t.Metric);
}

TEST_F(InstalledDatabaseTest, L7163IsAmongTheA4Stocks) {
  const TStockChoice* c = Named("Avery L7163", "A4");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->Problem.isEmpty()) << c->Problem.toStdString();
  const TStockEntry& e = Database->EntryOf(*c);
  // The entry refers to a part with another number, so this also checks that equivalents work in
  // the installed files.
  EXPECT_EQ(e.Equiv, "7163");
  const TStockConversion conversion = ConvertStock(e, c->Layout);
  ASSERT_NE(conversion.Type, nullptr);
  EXPECT_EQ(conversion.Type->LabelsAcross, 2);
  EXPECT_EQ(conversion.Type->LabelsDown, 7);
  EXPECT_TRUE(conversion.Type->Metric);
  // The same sheet must not turn up under the other paper, so the filter goes by the sheet's own
  // size.
  EXPECT_EQ(Named("Avery L7163", "US-Letter"), nullptr);
}

TEST(StockFoldersTest, TheUsersOwnTemplatesAreReadAfterTheSystemsOnes) {
  TTempFolder config;
  // Unset and empty are different states of the variable, and qgetenv alone gives an empty result
  // for both.
  const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.Path("").toLocal8Bit());
  // Asked for while the variable points to the temporary folder and before the templates folder
  // exists, so the list must name a folder that is not there yet.
  const QStringList folders = DefaultStockFolders();
  const QString own = config.Path("libglabels/templates");
  ASSERT_TRUE(QDir().mkpath(own));
  QFile file(own + "/mine.template");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(TemplateFile(R"(<Template brand="Own" part="O1" size="A4" description="Made in the designer">
  <Label-rectangle id="0" width="50mm" height="20mm"><Layout nx="4" ny="13" x0="5mm" y0="8.5mm" dx="50mm" dy="21.5mm"/></Label-rectangle>
</Template>)"));
  file.close();
  // The variable is put back before the checks that follow, so a failure there can't leave it
  // changed for later tests. The catalogue no longer needs it, as the paths are already in
  // folders.
  if (wasSet)
    qputenv("XDG_CONFIG_HOME", saved);
  else
    qunsetenv("XDG_CONFIG_HOME");
  // indexOf gives -1 for a missing folder and 0 for the first, so "> 0" requires it to be present
  // and to come after another.
  ASSERT_TRUE(folders.indexOf(own) > 0) << folders.join(", ");  // the system's folder comes first
  TStockCatalogue catalogue(folders);
  catalogue.Refresh();
  // The query is in lower case while the template has "Own" and "O1", and exactly one choice may
  // match across both sets of templates.
  const std::vector<int> found = catalogue.Find("own o1");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(catalogue.Choices()[found[0]].Name, "Own O1" + Dash + "Made in the designer");
}
