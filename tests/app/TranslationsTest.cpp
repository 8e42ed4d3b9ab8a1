// The shipped languages: every text of every dialog and menu translated, no label or button too
// narrow for its text in any of them, and the program speaking the desktop's language.
#include "FrameFixture.h"

#include "app/MainMenu.h"
#include "app/Translations.h"
#include "objects/Commands.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/DialogBuilder.h"
#include "platform/windows/DialogTemplate.h"
#include "platform/windows/MenuResource.h"
#include "platform/windows/ModalDriver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Back to English after each test, as the tests expect.
class Translations : public FrameTest {
protected:
  void TearDown() override { InstallTranslations(QLocale(QLocale::English)); }

  // The program run from Dir without a display, in the language LANG names and in no other.
  void RunIn(QProcess& p, const QString& lang, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    env.insert("LANG", lang);
    env.insert("XDG_RUNTIME_DIR", Dir.Path(""));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(Dir.Path(""));
    p.start(TW_BINARY_DIR "/tagwright", args);
    ASSERT_TRUE(p.waitForFinished(60000));
  }
};

// What a translator is asked for: a number made at run time stands as %1 in the source; a text
// without a letter has nothing to translate.
bool Translates(const QTranslator& translator, const char* context, const QString& text) {
  if (!text.contains(QRegularExpression("[A-Za-z]"))) return true;
  const QString source = QString(text).replace(QRegularExpression("\\d+"), "%1");
  return !translator.translate(context, text.toUtf8()).isEmpty() ||
         !translator.translate(context, source.toUtf8()).isEmpty();
}

void CollectTexts(const std::vector<TTemplateRow>& rows, QStringList& texts) {
  for (const TTemplateRow& row : rows)
    for (const TControlSpec& control : row) {
      if (control.Kind != TControlKind::Edit && !control.Text.isEmpty()) texts << control.Text;
      CollectTexts(control.Rows, texts);
    }
}

void CollectMenuTexts(const std::vector<TMenuItem>& items, QStringList& texts) {
  for (const TMenuItem& item : items) {
    if (!item.Text.isEmpty()) texts << item.Text.section('\t', 0, 0);
    CollectMenuTexts(item.Items, texts);
  }
}

// A text is cut when the widget is narrower than the text needs.
void ExpectNothingCut(QDialog& dialog, const std::string& where) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&dialog) || label->wordWrap()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width()) << where << ": " << label->text().toStdString();
  }
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&dialog)) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << where << ": " << button->text().toStdString();
  }
  for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->title()))
        << where << ": " << box->title().toStdString();
}

}  // namespace

TEST_F(Translations, GermanAndFrenchShipComplete) {
  InitProgram();
  ASSERT_EQ(QStringList({"de", "fr"}), ShippedLanguages());
  QStringList dialogTexts;
  for (const QString& name : DialogTemplateNames()) {
    const TDialogTemplate& tmpl = *FindDialogTemplate(name);
    dialogTexts << tmpl.Caption;
    CollectTexts(tmpl.Rows, dialogTexts);
  }
  QStringList menuTexts;
  CollectMenuTexts(MainMenu().Items, menuTexts);
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/i18n/tagwright_" + language + ".qm"));
    for (const QString& text : dialogTexts)
      EXPECT_TRUE(Translates(translator, "Dialog", text)) << language.toStdString() << ": " << text.toStdString();
    for (const QString& text : menuTexts)
      EXPECT_TRUE(Translates(translator, "Menu", text)) << language.toStdString() << ": " << text.toStdString();
  }
}

TEST_F(Translations, NoLabelOrButtonIsCutInAnyLanguage) {
  InitProgram();
  for (const QString& language : QStringList{"en"} + ShippedLanguages()) {
    InstallTranslations(QLocale(language));
    for (const QString& name : DialogTemplateNames()) {
      QDialog dialog;
      BuildDialogTemplate(*FindDialogTemplate(name), dialog, [](int, int) {});
      dialog.show();
      QCoreApplication::processEvents();
      ExpectNothingCut(dialog, (language + " " + name).toStdString());
    }
  }
}

TEST_F(Translations, TheProgramSpeaksTheDesktopsLanguage) {
  ASSERT_TRUE(InstallTranslations(QLocale("de_DE")));
  auto frame = Start();
  EXPECT_EQ("&Datei", frame->menuBar()->actions().value(0)->text());
  TModalDriver driver;
  QString caption;
  driver.Dialog("GRID").Do([&](TDialog& d) { caption = d.windowTitle(); }).Cancel();
  frame->ActiveLabWindow()->Command(cmDefineGrid);
  EXPECT_EQ(QString::fromUtf8("Raster festlegen"), caption);
  EXPECT_FALSE(InstallTranslations(QLocale("sv_SE")));  // no Swedish: English
  EXPECT_EQ("Error", QCoreApplication::translate("Message", "Error"));
}

TEST_F(Translations, TheCommandLineFollowsTheLanguageOfItsEnvironment) {
  for (const auto& [lang, usage, printUsage] :
       {std::tuple<QString, QString, QString>{"de_DE.UTF-8", "Aufruf: tagwright", "Druckt eine Etikettendatei"},
        {"fr_FR.UTF-8", "usage : tagwright", QString::fromUtf8("Imprime un fichier d'étiquette")},
        {"C.UTF-8", "usage: tagwright", "Prints a label file"}}) {
    for (const auto& [args, expected] :
         {std::pair<QStringList, QString>{{"--help"}, usage}, {{"--print", "--help"}, printUsage}}) {
      QProcess p;
      RunIn(p, lang, args);
      const QString out = QString::fromUtf8(p.readAllStandardOutput());
      EXPECT_TRUE(out.contains(expected)) << lang.toStdString() << ": " << out.toStdString();
    }
  }
  // A mistake on the command line is told in the language too.
  QProcess p;
  RunIn(p, "de_DE.UTF-8", {"--print"});
  EXPECT_EQ(2, p.exitCode());
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("keine Etikettendatei angegeben"));
}

// --dump tells why it cannot read a file in the language, and in English word for word as before.
TEST_F(Translations, TheDumpTellsItsFailureInTheLanguage) {
  Dir.WriteAll("text.twl", "hello, this is not a label\n");
  for (const auto& [lang, expected] :
       {std::pair<QString, QString>{"C.UTF-8",
                                    "tagwright: cannot read text.twl: it holds an unknown record type "
                                    "25960 (stream status -5)\n"},
        {"de_DE.UTF-8", QString::fromUtf8("tagwright: text.twl kann nicht gelesen werden: sie enthält einen "
                                          "unbekannten Datensatztyp 25960 (Stream-Status -5)\n")},
        {"fr_FR.UTF-8", QString::fromUtf8("tagwright: impossible de lire text.twl : il contient un type "
                                          "d'enregistrement inconnu 25960 (état du flux -5)\n")}}) {
    QProcess p;
    RunIn(p, lang, {"--dump", "text.twl"});
    EXPECT_EQ(1, p.exitCode());
    EXPECT_EQ(expected, QString::fromUtf8(p.readAllStandardError())) << lang.toStdString();
  }
}
