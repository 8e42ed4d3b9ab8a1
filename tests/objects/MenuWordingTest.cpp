// The objects' pop-up menus speak one English: the alignment of a text reads "Centred" as the
// alignment of an object reads "Centre".
#include "objects/ObjectMenus.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

void CollectTexts(const std::vector<TMenuItem>& items, QStringList& texts) {
  for (const TMenuItem& item : items) {
    texts << item.Text;
    CollectTexts(item.Items, texts);
  }
}

}  // namespace

TEST(MenuWording, EveryObjectMenuSpellsCentreOneWay) {
  QStringList texts;
  for (int id = 101; id <= 120; ++id)
    if (const TMenuResource* menu = FindObjectMenu(id)) CollectTexts(menu->Items, texts);
  ASSERT_FALSE(texts.isEmpty());
  const QRegularExpression american("Center", QRegularExpression::CaseInsensitiveOption);
  for (const QString& text : texts) EXPECT_FALSE(text.contains(american)) << text.toStdString();
  EXPECT_TRUE(texts.contains("Centred"));
  EXPECT_TRUE(texts.contains("Centre"));
}
