#pragma once
// The program follows the desktop's language: its own translations (compiled in from
// resources/translations) and Qt's for the toolkit's own texts, for the language the locale names
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English, or a language without a translation, needs none.

#include <QLocale>
#include <QStringList>

// Installs the translations for locale on the running application; false when there is none
// for its language (the program then speaks English).
bool InstallTranslations(const QLocale& locale = QLocale::system());
// The languages shipped besides English ("de", "fr").
QStringList ShippedLanguages();
