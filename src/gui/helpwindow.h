#pragma once

#include <QMainWindow>

class QAction;
class QTextBrowser;
class QUrl;
class FindBar;

// The user guide that ships in the folder's help/, shown by the program itself in the
// interface's language: a portable folder meets machines without a browser. Links within the
// guide are followed here, with Back, Forward and Home; an address outside it goes to the
// desktop only after the user has seen it and said yes. One window per main window: it is
// kept when closed (hidden, with its place in the guide) and goes with the main window.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

    // The page of the folder for the interface's language (guide_<code>.html, else guide.html).
    static QString guidePage(const QString &folder);
    // The help window of `owner`, made on first use, shown and raised.
    static HelpWindow *showFor(QWidget *owner);

    QTextBrowser *browser() const { return view; }
    FindBar *findBar() const { return finder; }

public slots:
    void home();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void followLink(const QUrl &url);
    void savePlacement();

    QTextBrowser *view;
    FindBar *finder;
    QString page;
};
