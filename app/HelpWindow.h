#pragma once
// The help viewer: the program's own HTML help (":/help/"), in a window of its own beside the
// main window, as the old help program was. Links between the pages work; Back and Forward
// retrace them.

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class THelpWindow : public QWidget {
  Q_OBJECT

public:
  static constexpr const char* IndexPage = "index.html";
  static constexpr const char* UsingHelpPage = "usinghelp.html";

  explicit THelpWindow(QWidget* parent = nullptr);

  // Shows the page (a file name of the help) and brings the window to the front.
  void ShowPage(const QString& page);
  // The page shown, as its file name; empty before the first.
  QString CurrentPage() const;
  QTextBrowser* Browser() const { return View; }

private:
  QTextBrowser* View;
  QPushButton* BackButton;
  QPushButton* ForwardButton;
};
