#include "dialogs/DateDialog.h"

namespace {

constexpr TChoice Choices[TDateStyle::Count] = {
    {101, "Day Month Year", "Order", false},
    {102, "Month Day Year", "Order", false},
    {103, "Year Month Day", "Order", false},
    {201, "Two digits", "Month Style", false},
    {202, "Short Word", "Month Style", false},
    {203, "Full Word", "Month Style", false},
    {301, "yyyy", "Year Style", false},
    {302, "yy", "Year Style", false},
    {401, "Blank", "Separator", false},
    {402, ",Comma", "Separator", false},
    {403, ".Period", "Separator", false},
    {404, "/Slash", "Separator", false},
    {501, "Day", "Include", true},
    {502, "Month", "Include", true},
    {503, "Year", "Include", true},
};

const TDialogTemplateRegistration DateRegistration("DATE", [] {
  return ChoiceTemplate("Select Date Style", Choices,
                        {{"Order", "Month Style", "Year Style"}, {"Separator", "Include"}});
});

}  // namespace

TChoices DateChoices() { return Choices; }

TDateDialog::TDateDialog(QWidget* parent, const QString& templateName, TDateStyle* style)
    : TChoiceDialog(parent, templateName, Choices, style->Word) {}
