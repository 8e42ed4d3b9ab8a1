#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// Installed translators live as long as the program, and a second call replaces the first's.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

bool Install(const QLocale& locale, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, "_", folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
  return true;
}

}  // namespace

QStringList ShippedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(":/i18n").entryList({"tagwright_*.qm"})) languages << file.mid(10).chopped(3);
  return languages;
}

bool InstallTranslations(const QLocale& locale) {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
  const bool ours = Install(locale, "tagwright", ":/i18n");
  // Qt's own dialogs (file, colour, font, print) and its standard buttons.
  if (ours) Install(locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return ours;
}
