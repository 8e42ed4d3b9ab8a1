/*
 * Turns a dialog template into widgets in grid layouts and sends their signals to one notify
 * function as a control id and a code. Fill walks the rows and Make creates each control, going
 * back into Fill for the contents of a group box, so the items come out in template order. That
 * order matters: a label waits in PendingBuddy and LastLabel for a control that follows it. Finish
 * settles what can be known only once the whole template is built, namely the default button and
 * the labels left without a buddy.
 */
#include "platform/windows/DialogBuilder.h"

#include "platform/windows/Controls.h"
#include "platform/windows/EditWidgets.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>

namespace {

const char* const IdProperty = "twControlId";

using TRadioGroup = std::vector<QPointer<QRadioButton>>;

bool HasMnemonic(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // "&Name" has a mnemonic and "R&&D" has none: a doubled "&" is skipped as a pair, so its
    // second half is not read as a new mark. A "&" at the very end does not count.
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

// As an old static showed it without a control to jump to: "&&" is "&", a lone "&" vanishes.
QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    // Steps over the mark and keeps what follows: "&Name" gives "Name" and "R&&D" gives "R&D". A
    // final "&" has nothing after it and is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// A control's text in the desktop's language. An edit's initial text is data, not a caption.
QString Shown(const TControlSpec& control) { return Translated(TrContext::Dialog, control.Text); }

bool IsButtonRow(const TTemplateRow& row) {
  if (row.empty()) return false;
  for (const TControlSpec& control : row)
    if (control.Kind != TControlKind::PushButton) return false;
  return true;
}

// The widest row decides: a label and an edit of span 2 make 3 columns. Button rows are left out
// because they span the whole grid, and the result is at least 1 so that they have a column to
// span.
int ColumnCount(const std::vector<TTemplateRow>& rows) {
  int columns = 1;
  for (const TTemplateRow& row : rows) {
    if (IsButtonRow(row)) continue;
    int width = 0;
    for (const TControlSpec& control : row) width += std::max(1, control.Span);
    columns = std::max(columns, width);
  }
  return columns;
}

class TBuilder {
public:
  // Notify is a copy, and the connections copy it again, because they outlive the builder.
  TBuilder(QDialog& dialog, const std::function<void(int, int)>& notify) : Dialog(dialog), Notify(notify) {}

  std::vector<TDialogItem> Build(const TDialogTemplate& tmpl) {
    Dialog.setWindowTitle(Translated(TrContext::Dialog, tmpl.Caption));
    auto* grid = new QGridLayout(&Dialog);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Fill(&Dialog, grid, tmpl.Rows);
    Finish();
    // Hands the list away, so a builder serves for one dialog.
    return std::move(Items);
  }

private:
  void Fill(QWidget* container, QGridLayout* grid, const std::vector<TTemplateRow>& rows) {
    const int columns = ColumnCount(rows);
    for (int r = 0; r < int(rows.size()); ++r) {
      if (IsButtonRow(rows[r])) {
        // Buttons get a row layout of their own, pushed to the right by the stretch, so their
        // widths do not disturb the grid's columns.
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (const TControlSpec& control : rows[r]) buttons->addWidget(Make(control, container));
        grid->addLayout(buttons, r, 0, 1, columns);
        continue;
      }
      int column = 0;
      for (const TControlSpec& control : rows[r]) {
        const int span = std::max(1, control.Span);
        grid->addWidget(Make(control, container), r, column, 1, span);
        // Spans of 1 and 2 put the controls in column 0 and columns 1 to 2.
        column += span;
      }
    }
  }

  QWidget* Make(const TControlSpec& control, QWidget* container) {
    // An index and not a reference, because making a group box adds its contents to Items and may
    // move the vector. A group box at 3 with two controls leaves them at 4 and 5.
    const size_t at = Items.size();
    Items.push_back(TDialogItem{control.Id, control.Kind, nullptr});  // a group box before its contents
    QWidget* widget = MakeWidget(control, container);
    Items[at].Widget = widget;
    SetControlId(widget, control.Id);
    if (control.Style & Ctl::Disabled) widget->setEnabled(false);
    if (control.Style & Ctl::Hidden) widget->hide();
    // Width counts average characters, with 12 pixels added: 10 characters of 7 pixels give 82. It
    // replaces a minimum width set when the widget was made.
    if (control.Width > 0) widget->setMinimumWidth(widget->fontMetrics().averageCharWidth() * control.Width + 12);
    // The label's mnemonic goes to the first control after it that can take the focus. The
    // contents of a group box are made before this point for the box itself, so a label in front
    // of the box is taken by the first such control inside.
    if (PendingBuddy && widget->focusPolicy() != Qt::NoFocus && control.Kind != TControlKind::Static) {
      PendingBuddy->setBuddy(widget);
      PendingBuddy = nullptr;
    }
    Name(widget, control, container);
    return widget;
  }

  // A control without text of its own (an edit, a list, a combo box) is named, for screen readers,
  // by the static text before it, else by its group's title, else by the dialog's caption.
  void Name(QWidget* widget, const TControlSpec& control, QWidget* container) {
    if (control.Kind == TControlKind::Static) {
      LastLabel = WithoutMnemonic(Shown(control)).trimmed();
      return;
    }
    const bool textless = control.Kind == TControlKind::Edit || control.Kind == TControlKind::ListBox ||
                          control.Kind == TControlKind::ComboBox;
    if (!textless) return;
    QString name = LastLabel;
    if (auto* group = qobject_cast<QGroupBox*>(container); name.isEmpty() && group)
      name = WithoutMnemonic(group->title());
    if (name.isEmpty()) name = Dialog.windowTitle();
    widget->setAccessibleName(name);
    // A label names one control. A second edit after the same label falls back to the group's
    // title or the dialog's caption.
    LastLabel.clear();
  }

  QWidget* MakeWidget(const TControlSpec& control, QWidget* container) {
    switch (control.Kind) {
      case TControlKind::Static: return MakeStatic(control, container);
      case TControlKind::Edit: return MakeEdit(control, container);
      case TControlKind::CheckBox: return MakeCheckBox(control, container);
      case TControlKind::RadioButton: return MakeRadioButton(control, container);
      case TControlKind::PushButton: return MakePushButton(control, container);
      case TControlKind::GroupBox: return MakeGroupBox(control, container);
      case TControlKind::ListBox: return MakeListBox(control, container);
      case TControlKind::ComboBox: return MakeComboBox(control, container);
    }
    return new QWidget(container);
  }

  QWidget* MakeStatic(const TControlSpec& control, QWidget* container) {
    auto* label = new QLabel(Shown(control), container);
    // Keeps Qt from reading text with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    if (control.Style & Ctl::Right) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Comes second, so Center wins when both styles are set.
    if (control.Style & Ctl::Center) label->setAlignment(Qt::AlignCenter);
    Labels.push_back(label);
    // A later label with a mnemonic replaces one that is still waiting.
    if (HasMnemonic(label->text())) PendingBuddy = label;
    return label;
  }

  QWidget* MakeEdit(const TControlSpec& control, QWidget* container) {
    const int id = control.Id;
    if (control.Style & Ctl::Multiline) {
      auto* edit = new TMultiLineEditWidget(container, control.Style & Ctl::WantReturn);
      // The initial text is set before the signal is connected, so it sends no EN_CHANGE. Later
      // changes send it, whether typed or made by the program.
      edit->SetText(control.Text);
      edit->setReadOnly(control.Style & Ctl::ReadOnly);
      edit->setMinimumSize(edit->fontMetrics().averageCharWidth() * 40, edit->fontMetrics().height() * 4);
      QObject::connect(edit, &QPlainTextEdit::textChanged, &Dialog, [notify = Notify, id] { notify(id, EN_CHANGE); });
      return edit;
    }
    auto* edit = new TLineEditWidget(container);
    edit->setText(control.Text);
    edit->setReadOnly(control.Style & Ctl::ReadOnly);
    QObject::connect(edit, &QLineEdit::textChanged, &Dialog, [notify = Notify, id] { notify(id, EN_CHANGE); });
    return edit;
  }

  QWidget* MakeCheckBox(const TControlSpec& control, QWidget* container) {
    auto* box = new QCheckBox(Shown(control), container);
    const int id = control.Id;
    // clicked comes from the user or from click(), not from setChecked, so setting the state from
    // the program does not notify.
    QObject::connect(box, &QCheckBox::clicked, &Dialog, [notify = Notify, id] { notify(id, BN_CLICKED); });
    return box;
  }

  QWidget* MakeRadioButton(const TControlSpec& control, QWidget* container) {
    auto* radio = new QRadioButton(Shown(control), container);
    // Exclusive by our own hand: the program turns every button of a group off at times, which
    // Qt's exclusive buttons refuse.
    radio->setAutoExclusive(false);
    // Groups are kept apart by container as well as number, so group 1 in two group boxes is two
    // groups. The connections share the list, which keeps it alive after the builder and lets an
    // early button see those added later.
    std::shared_ptr<TRadioGroup>& group = Groups[{container, control.Group}];
    if (!group) group = std::make_shared<TRadioGroup>();
    group->push_back(radio);
    const int id = control.Id;
    QObject::connect(radio, &QRadioButton::clicked, &Dialog, [notify = Notify, id, radio, group] {
      // With Qt's exclusivity off, clicking a button that is on turns it off, so it is set again.
      // The others are cleared before notify, so OnCommand already sees the group's final state.
      radio->setChecked(true);
      for (const QPointer<QRadioButton>& other : *group)
        if (other && other != radio) other->setChecked(false);
      notify(id, BN_CLICKED);
    });
    return radio;
  }

  QWidget* MakePushButton(const TControlSpec& control, QWidget* container) {
    auto* button = new QPushButton(Shown(control), container);
    button->setAutoDefault(true);
    if (control.Style & Ctl::Default) {
      button->setDefault(true);
      HasDefault = true;
    }
    // Kept for Finish, which makes it the default if no button has the Default style.
    if (control.Id == IDOK && !OkButton) OkButton = button;
    const int id = control.Id;
    QObject::connect(button, &QPushButton::clicked, &Dialog, [notify = Notify, id] { notify(id, BN_CLICKED); });
    return button;
  }

  QWidget* MakeGroupBox(const TControlSpec& control, QWidget* container) {
    auto* box = new QGroupBox(Shown(control), container);
    auto* grid = new QGridLayout(box);
    // The box has its own grid, so its columns are counted apart from those outside.
    Fill(box, grid, control.Rows);
    return box;
  }

  QWidget* MakeListBox(const TControlSpec& control, QWidget* container) {
    auto* list = new QListWidget(container);
    // The style is only recorded on the widget; Qt's own sorting is not turned on here.
    list->setProperty("twSorted", bool(control.Style & Ctl::Sorted));
    list->setMinimumSize(list->fontMetrics().averageCharWidth() * 30, list->fontMetrics().height() * 8);
    if (control.Style & Ctl::Notify) {
      const int id = control.Id;
      // Also emitted when the program changes the current row, so OnCommand can get LBN_SELCHANGE
      // without a click.
      QObject::connect(list, &QListWidget::currentRowChanged, &Dialog,
                       [notify = Notify, id] { notify(id, LBN_SELCHANGE); });
      QObject::connect(list, &QListWidget::itemDoubleClicked, &Dialog,
                       [notify = Notify, id] { notify(id, LBN_DBLCLK); });
    }
    return list;
  }

  QWidget* MakeComboBox(const TControlSpec& control, QWidget* container) {
    auto* combo = new QComboBox(container);
    combo->setProperty("twSorted", bool(control.Style & Ctl::Sorted));
    combo->setEditable(control.Style & Ctl::DropDown);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width follows this count and not the items, so filling the list later does not widen the
    // box. A Width of 0 gives 20 characters.
    combo->setMinimumContentsLength(control.Width > 0 ? control.Width : 20);
    const int id = control.Id;
    QObject::connect(combo, &QComboBox::currentIndexChanged, &Dialog,
                     [notify = Notify, id] { notify(id, CBN_SELCHANGE); });
    if (combo->isEditable())
      QObject::connect(combo, &QComboBox::editTextChanged, &Dialog,
                       [notify = Notify, id] { notify(id, CBN_EDITCHANGE); });
    return combo;
  }

  void Finish() {
    if (!HasDefault && OkButton) OkButton->setDefault(true);
    // Without a buddy QLabel shows each "&" as it stands, so the marks are removed here. This has
    // to wait for the end, since a label gets its buddy only when a later control is made.
    for (QLabel* label : Labels)
      if (!label->buddy()) label->setText(WithoutMnemonic(label->text()));
  }

  QDialog& Dialog;
  std::function<void(int, int)> Notify;
  std::vector<TDialogItem> Items;
  std::map<std::pair<QWidget*, int>, std::shared_ptr<TRadioGroup>> Groups;
  std::vector<QLabel*> Labels;
  QLabel* PendingBuddy = nullptr;
  QString LastLabel;
  QPushButton* OkButton = nullptr;
  bool HasDefault = false;
};

}  // namespace

std::vector<TDialogItem> BuildDialogTemplate(const TDialogTemplate& tmpl, QDialog& dialog,
                                             const std::function<void(int, int)>& notify) {
  return TBuilder(dialog, notify).Build(tmpl);
}

// Climbs from inner widgets, such as the line edit in a combo box, to the nearest one with an id.
// The search ends at the window, whose own id still counts; a null widget or no id on the way
// gives -1.
int ControlIdOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant id = widget->property(IdProperty);
    if (id.isValid()) return id.toInt();
    if (widget->isWindow()) break;
  }
  return -1;
}

void SetControlId(QWidget* widget, int id) { widget->setProperty(IdProperty, id); }
