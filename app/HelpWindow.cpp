/*
 * Wraps a QTextBrowser that finds its pages in the program's resources. Contents and outside
 * callers go through ShowPage, while Back and Forward act on the browser's own history, whose
 * signals enable and disable the two buttons.
 */
#include "app/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), View(new QTextBrowser(this)), BackButton(new QPushButton(tr("&Back"), this)),
      ForwardButton(new QPushButton(tr("&Forward"), this)) {
  setWindowTitle(tr("Tagwright Help"));
  setWindowIcon(QIcon(":/images/MAIN.png"));
  // The help stays open on its own, but does not keep the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  View->setSearchPaths({":/help"});
  View->setOpenExternalLinks(true);
  auto* contents = new QPushButton(tr("&Contents"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(BackButton);
  buttons->addWidget(ForwardButton);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  // The pages are written in English; in a translated program the help says so plainly.
  const char* englishOnly = QT_TR_NOOP("The help is in English only.");
  // tr returns its argument unchanged when there is no translation, so a difference means the
  // program runs translated.
  if (tr(englishOnly) != QLatin1String(englishOnly)) layout->addWidget(new QLabel(tr(englishOnly), this));
  layout->addWidget(View);
  // The history signals report later changes; until the first one, both buttons must start out
  // grey.
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { ShowPage(IndexPage); });
  connect(BackButton, &QPushButton::clicked, View, &QTextBrowser::backward);
  connect(ForwardButton, &QPushButton::clicked, View, &QTextBrowser::forward);
  connect(View, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
  connect(View, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);
  resize(620, 560);
}

void THelpWindow::ShowPage(const QString& page) {
  View->setSource(QUrl(page));
  show();
  // show alone would leave an already open window behind the others.
  raise();
  activateWindow();
}

// path() leaves out a fragment, so "index.html#top" gives "index.html".
QString THelpWindow::CurrentPage() const { return QFileInfo(View->source().path()).fileName(); }
