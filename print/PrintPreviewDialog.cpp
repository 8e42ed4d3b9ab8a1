/*
 * Shows rendered sheets in a scrolling area, one at a time. Buttons and shortcuts meet in
 * OnCommand, which asks for another page or another zoom. ShowPage and ZoomBy clamp the new value
 * and then call Redraw, which brings the text, the buttons and the picture in line with Page and
 * Zoom. The page target is held by reference and asked for a fresh image at each redraw, so it
 * must outlive the dialog.
 */
#include "print/PrintPreviewDialog.h"

#include "print/PreviewTarget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QShortcut>
#include <algorithm>

namespace {

constexpr int PreviousId = 101;
constexpr int NextId = 102;
constexpr int ZoomInId = 103;
constexpr int ZoomOutId = 104;
constexpr int PageTextId = 105;
constexpr double ZoomStep = 1.25;
constexpr double LeastZoom = 0.5;
constexpr double MostZoom = 20;

TDialogTemplate PreviewTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Print Preview"),
                         {{PushButton(PreviousId, QT_TRANSLATE_NOOP("Dialog", "P&revious")),
                           PushButton(NextId, QT_TRANSLATE_NOOP("Dialog", "&Next")),
                           LText(QT_TRANSLATE_NOOP("Dialog", ""), PageTextId).Chars(28),
                           PushButton(ZoomInId, QT_TRANSLATE_NOOP("Dialog", "Zoom &In")),
                           PushButton(ZoomOutId, QT_TRANSLATE_NOOP("Dialog", "Zoom &Out"))},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "&Print")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Close"))}}};
}

// The name has to stay the same as the one the constructor passes to TCentredDialog.
const TDialogTemplateRegistration PreviewRegistration("PRINTPREVIEW", PreviewTemplate);

}  // namespace

TPrintPreviewDialog::TPrintPreviewDialog(QWidget* parent, const TPreviewTarget& pages)
    : TCentredDialog(parent, QStringLiteral("PRINTPREVIEW")), Pages(pages) {}

int TPrintPreviewDialog::PageCount() const { return Pages.PageCount(); }

void TPrintPreviewDialog::SetupWindow() {
  // The sheet goes under the buttons, and the window may be sized to look at it.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    grid->setSizeConstraint(QLayout::SetDefaultConstraint);
    Scroller = new QScrollArea(this);
    Sheet = new QLabel(Scroller);
    Sheet->setAlignment(Qt::AlignCenter);
    Scroller->setWidget(Sheet);
    // The label grows to fill the viewport when the sheet is smaller, which is what lets
    // AlignCenter centre it; a larger sheet still scrolls.
    Scroller->setWidgetResizable(true);
    Scroller->setBackgroundRole(QPalette::Dark);
    Scroller->setMinimumSize(560, 640);
    grid->addWidget(Scroller, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
  }
  const struct {
    QKeySequence Key;
    int Command;
  } keys[] = {{QKeySequence(Qt::Key_PageUp), PreviousId},
              {QKeySequence(Qt::Key_PageDown), NextId},
              {QKeySequence::ZoomIn, ZoomInId},
              {QKeySequence::ZoomOut, ZoomOutId}};
  // The command id is captured by value because keys is gone once SetupWindow returns. Page Up on
  // the first page still arrives here as a request for page -1; the clamp in ShowPage absorbs it.
  for (const auto& key : keys)
    connect(new QShortcut(key.Key, this), &QShortcut::activated, this, [this, id = key.Command] { OnCommand(id, 0); });
  TCentredDialog::SetupWindow();
  // Sheet must have been created by now, since Redraw leaves out the picture while it is null.
  ShowPage(0);
  Centre();
}

void TPrintPreviewDialog::OnCommand(int id, int notifyCode) {
  switch (id) {
    case PreviousId: ShowPage(Page - 1); return;
    case NextId: ShowPage(Page + 1); return;
    case ZoomInId: ZoomBy(ZoomStep); return;
    case ZoomOutId: ZoomBy(1 / ZoomStep); return;
    default: TCentredDialog::OnCommand(id, notifyCode);
  }
}

QString TPrintPreviewDialog::PageText() const {
  if (PageCount() == 0) return QCoreApplication::translate("Message", "Nothing to print");
  QString text = QCoreApplication::translate("Message", "Page %1 of %2").arg(Page + 1).arg(PageCount());
  if (Pages.CopiesOfEachPage() > 1) text += QStringLiteral(", each printed %1 times").arg(Pages.CopiesOfEachPage());
  return text;
}

void TPrintPreviewDialog::ShowPage(int index) {
  // Out-of-range requests stop at the nearest page: with 3 pages, 3 becomes 2 and -1 becomes 0.
  // The inner max keeps the upper bound at 0 when there are no pages; std::clamp must not get an
  // upper bound below its lower one.
  Page = std::clamp(index, 0, std::max(0, PageCount() - 1));
  Redraw();
}

void TPrintPreviewDialog::ZoomBy(double factor) {
  // From 2.5 one step in gives 3.125 and one step out returns to 2.5. At a limit the step is cut
  // short: 18 would go to 22.5 but stops at 20, and the next step out gives 16.
  Zoom = std::clamp(Zoom * factor, LeastZoom, MostZoom);
  Redraw();
}

void TPrintPreviewDialog::Redraw() {
  SetDlgItemText(PageTextId, PageText());
  EnableDlgItem(PreviousId, Page > 0);
  EnableDlgItem(NextId, Page + 1 < PageCount());
  // With no pages there is nothing to print, so only closing is left.
  EnableDlgItem(IDOK, PageCount() > 0);
  if (Sheet) Sheet->setPixmap(QPixmap::fromImage(Pages.Render(Page, Zoom)));
}
