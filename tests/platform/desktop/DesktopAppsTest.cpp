// The kinds of document a test desktop has default applications for: its entries and its
// mimeapps.list choices, as the XDG rules weigh them; and the "Insert OLE Object" list made of them.
#include "platform/desktop/DesktopApps.h"

#include "platform/desktop/DesktopFile.h"
#include "platform/desktop/OleClassList.h"
#include "support/TestDesktop.h"

#include <gtest/gtest.h>

namespace {

// Sorted, so that a comparison does not depend on the order in which the kinds are found.
QStringList Types(const std::vector<TDocumentKind>& kinds) {
  QStringList types;
  for (const TDocumentKind& kind : kinds) types << kind.MimeType;
  types.sort();
  return types;
}

// Left in the list's own order, since that order is part of what the tests check.
QStringList Texts(const TOleClassList& list) {
  QStringList texts;
  for (int i = 0; i < list.Count(); ++i) texts << list.Text(i);
  return texts;
}

TDocumentKind Kind(const QString& type, const QString& description) {
  TDocumentKind kind = TDocumentKind::ForMimeType(type);
  kind.Description = description;
  return kind;
}

}  // namespace

TEST(DesktopApps, AnInstalledEntryThatListsAKindIsItsDefault) {
  TTestDesktop desktop;
  desktop.App("viewer.desktop", {"image/png", "image/jpeg"}, "Categories=Graphics;RasterGraphics;\n");
  // Hidden=true counts as not installed, so text/plain is left without an application although
  // this entry lists it.
  desktop.App("gone.desktop", {"text/plain"}, "Hidden=true\n");
  desktop.App("link.desktop", {"application/pdf"}, "Type=Link\n");  // a later key wins: not an application
  desktop.App("handler.desktop", {"x-scheme-handler/http", "inode/directory"});
  const TDesktopApps apps;
  EXPECT_EQ("viewer.desktop", apps.DefaultApp("image/png"));
  EXPECT_EQ("", apps.DefaultApp("text/plain"));
  EXPECT_EQ("", apps.DefaultApp("application/pdf"));
  EXPECT_EQ("handler.desktop", apps.DefaultApp("x-scheme-handler/http"));
  // Schemes and folders are no documents.
  EXPECT_EQ(QStringList({"image/jpeg", "image/png"}), Types(apps.DocumentKinds()));
}

TEST(DesktopApps, ChoicesInMimeappsListWeighAsTheXdgRulesSay) {
  TTestDesktop desktop;
  desktop.App("editor.desktop", {"text/plain"});
  desktop.App("other.desktop", {"text/plain", "text/csv"});
  // An entry in a subfolder is known by its path with the slash turned into a dash, here
  // kde-writer.desktop. It lists no types itself, so only the added association below can connect
  // it to one.
  desktop.App("kde/writer.desktop", {});
  desktop.Choose("text/plain", "missing.desktop;other.desktop;");  // the first installed one
  desktop.Choose("application/vnd.oasis.opendocument.text", "kde-writer.desktop", "Added Associations");
  // The removal outweighs the entry's own MimeType line: other.desktop lists text/csv, yet that
  // type ends up with no default.
  desktop.Choose("text/csv", "other.desktop", "Removed Associations");
  desktop.Choose("application/x-pdf", "editor.desktop");  // an alias counts as its type
  const TDesktopApps apps;
  EXPECT_EQ("other.desktop", apps.DefaultApp("text/plain"));
  EXPECT_EQ("kde-writer.desktop", apps.DefaultApp("application/vnd.oasis.opendocument.text"));
  EXPECT_EQ("", apps.DefaultApp("text/csv"));
  EXPECT_EQ("editor.desktop", apps.DefaultApp("application/pdf"));
}

TEST(DesktopApps, TheMoreImportantFolderAndTheDesktopsOwnListComeFirst) {
  TTestDesktop desktop;
  desktop.App("a.desktop", {"image/png"});
  desktop.App("b.desktop", {"image/png"});
  // Has the same name as the user's entry but is hidden. It plays no part until its folder is
  // added to DataDirs at the end of the test.
  desktop.Write("system/applications/a.desktop", "[Desktop Entry]\nType=Application\nHidden=true\n");
  desktop.Write("config/mimeapps.list", "[Default Applications]\nimage/png=a.desktop\n");
  desktop.Write("config/xfce-mimeapps.list", "[Default Applications]\nimage/png=b.desktop\n");
  TDesktopFolders folders = desktop.Folders;
  EXPECT_EQ("a.desktop", TDesktopApps(folders).DefaultApp("image/png"));
  // With a desktop named, xfce-mimeapps.list is asked before the plain mimeapps.list, so the
  // answer changes from a.desktop to b.desktop though both lists are still there.
  folders.Desktops = {"xfce"};
  EXPECT_EQ("b.desktop", TDesktopApps(folders).DefaultApp("image/png"));
  // The same entry in a less important folder does not override the user's.
  folders.Desktops.clear();
  // Appended, and so less important than the folders already listed. Were the hidden entry to win,
  // a.desktop would count as not installed and the choice in mimeapps.list would fail. The desktop
  // name is cleared first because xfce's own list would answer b.desktop either way.
  folders.DataDirs << desktop.Path("system");
  EXPECT_EQ("a.desktop", TDesktopApps(folders).DefaultApp("image/png"));
}

// A default application is not necessarily an editor. An entry marked Viewer is passed over even
// when chosen; one with a fitting category edits the types it lists; one without any role edits
// only what the user chose it for. Types left without an editor are missing from DocumentKinds.
TEST(DesktopApps, AKindIsEditedByAnEditorNeverByAViewer) {
  TTestDesktop desktop;
  desktop.App("eog.desktop", {"image/png", "text/x-chdr"}, "Categories=Graphics;2DGraphics;Viewer;\n");
  desktop.App("gimp.desktop", {"image/png"}, "Categories=Graphics;RasterGraphics;\n");
  // Listed for two types but chosen below for text/plain only, so text/csv gets no editor.
  desktop.App("plain.desktop", {"text/plain", "text/csv"});  // no role of its own
  desktop.App("reader.desktop", {"application/pdf"}, "Categories=Office;Viewer;\n");
  desktop.App("calc.desktop", {"application/vnd.oasis.opendocument.spreadsheet"}, "Categories=Office;\n");
  desktop.App("code.desktop", {"text/x-python"}, "Categories=Development;IDE;\n");
  desktop.Choose("image/png", "eog.desktop");
  desktop.Choose("text/plain", "plain.desktop");  // the user's own choice edits
  // Takes away the one type calc.desktop lists, so its Office category no longer helps.
  desktop.Choose("application/vnd.oasis.opendocument.spreadsheet", "calc.desktop", "Removed Associations");
  const TDesktopApps apps;
  const struct {
    const char* type;
    const char* editor;
  } cases[] = {
      {"image/png", "gimp.desktop"},  // the default views; the editor edits
      {"text/x-chdr", ""},            // only a viewer opens it
      {"text/plain", "plain.desktop"},
      {"text/csv", ""},
      {"application/pdf", ""},  // Office, but a viewer
      {"application/vnd.oasis.opendocument.spreadsheet", ""},
      {"text/x-python", "code.desktop"},
  };
  // The type is streamed after each check, since a failure inside the loop would not otherwise
  // tell which case it was.
  for (const auto& c : cases) EXPECT_EQ(c.editor, apps.Editor(c.type).toStdString()) << c.type;
  // Exactly the three cases above with a non-empty editor.
  EXPECT_EQ(QStringList({"image/png", "text/plain", "text/x-python"}), Types(apps.DocumentKinds()));
  // The command comes back as written in the entry, with %f not yet filled in.
  EXPECT_EQ("true %f", apps.Exec("gimp.desktop"));
}

// In the file, \s stands for a space and \; for a semicolon inside a list item, so the MimeType
// line splits into "a/b" and "c/d;e", and the empty item at its end is dropped. A line without an
// equals sign is skipped and reading goes on to the next group. Name[de] is a key of its own
// beside Name.
TEST(DesktopFile, KeysListsAndEscapes) {
  TTestDesktop desktop;
  desktop.Write("x.desktop",
                "# comment\n[Desktop Entry]\nName=A\\sB\nName[de]=C\nMimeType=a/b;c/d\\;e;;\n"
                "garbage line\n[Other]\nName=D\n");
  const TDesktopFile file(desktop.Path("x.desktop"));
  EXPECT_EQ("A B", file.Value("Desktop Entry", "Name"));
  EXPECT_EQ("C", file.Value("Desktop Entry", "Name[de]"));
  EXPECT_EQ(QStringList({"a/b", "c/d;e"}), file.List("Desktop Entry", "MimeType"));
  EXPECT_EQ(QStringList({"Name", "Name[de]", "MimeType"}), file.Keys("Desktop Entry"));
  EXPECT_EQ("D", file.Value("Other", "Name"));
  // A file that does not exist reads as one without groups, so callers see missing values and no
  // error.
  EXPECT_FALSE(TDesktopFile(desktop.Path("none")).HasGroup("Desktop Entry"));
}

// Five kinds go in and four texts come out, because the second image/png has the same type and
// description as the first. The order ignores case: "plain" comes before "PNG" as l comes before
// n, while a plain byte comparison would put every capital first.
TEST(OleClassList, SortedByDescriptionEachEntryItsOwnKind) {
  const TOleClassList list({Kind("text/plain", "plain text document"), Kind("image/png", "PNG image"),
                            Kind("application/vnd.oasis.opendocument.text-flat-xml", "ODT document (Flat XML)"),
                            Kind("application/vnd.oasis.opendocument.text", "ODT document"),
                            Kind("image/png", "PNG image")});
  EXPECT_EQ(QStringList({"ODT document", "ODT document (Flat XML)", "plain text document", "PNG image"}), Texts(list));
  ASSERT_TRUE(list.Find("ODT document"));
  EXPECT_EQ("application/vnd.oasis.opendocument.text", list.Find("ODT document")->MimeType);
  EXPECT_EQ("application/vnd.oasis.opendocument.text-flat-xml", list.Find("ODT document (Flat XML)")->MimeType);
  // Find wants the whole text; the start of an entry is not enough.
  EXPECT_EQ(nullptr, list.Find("ODT"));
}

// Both entries of a shared description get their type added, not just the second, so neither text
// is ambiguous. A kind without a description is shown by its type alone.
TEST(OleClassList, KindsThatShareADescriptionAreToldApartByType) {
  const TOleClassList list({Kind("image/png", "Picture"), Kind("image/jpeg", "Picture"), Kind("text/plain", "")});
  EXPECT_EQ(QStringList({"Picture (image/jpeg)", "Picture (image/png)", "text/plain"}), Texts(list));
  EXPECT_EQ("image/png", list.Find("Picture (image/png)")->MimeType);
}

TEST(OleClassList, ARealDesktopGivesEveryKindOnce) {
  // Whatever this machine has installed: the list holds each entry once and finds each.
  const TOleClassList list(TDesktopApps(TDesktopFolders::FromEnvironment()).DocumentKinds());
  // The set drops repeated texts, so equal sizes mean that no text occurs twice.
  const QStringList texts = Texts(list);
  EXPECT_EQ(texts.size(), QSet<QString>(texts.begin(), texts.end()).size());
  // Addresses are compared, not contents: Find must lead to the very entry at that index, which
  // fails if two entries share a text.
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(&list.Kind(i), list.Find(list.Text(i)));
}
