#pragma once

#include "result.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The bar above the editor (and in the file dialog) that says who signed a message and
// whether the signature holds: one line for each signature, tinted by what it means, with
// an offer to import a signing key the database lacks. It is no modal box: the text stays
// at hand while the bar shows.
class SignatureBar : public QFrame
{
    Q_OBJECT

public:
    enum Source { Text, File };
    enum Level { Positive, Neutral, Warning, Negative };

    explicit SignatureBar(QWidget *parent = nullptr);

    // No signatures: says that the message is not signed.
    void showSignatures(const QList<Core::Signature> &signatures, Source source = Text);
    void dismiss();
    // One more line below the signatures.
    void addNote(const QString &text, Level level);

    // The lines shown, in order.
    QStringList lines() const;
    QList<Level> levels() const { return shown; }
    bool offersImport() const;
    // A good signature by a key that is not certified: the bar offers to certify it.
    bool offersCertify() const;
    // The signatures shown, as the last check found them.
    const QList<Core::Signature> &signatures() const { return current; }
    // A signing key the database lacks may be looked up on the key server (lookUpRequested).
    void offerKeyServerLookUp(bool offer);

    static QString describe(const Core::Signature &signature, Source source);
    static QString notSigned(Source source);
    static Level level(const Core::Signature &signature);
    // What a signature made with a weak hash (SHA-1) proves.
    static QString weakHashNote(const Core::Signature &signature);

signals:
    void importFromClipboardRequested();
    void importFromFileRequested();
    // The primary key ids of the keys of good signatures that are not certified.
    void certifyRequested(const QStringList &keyIds);
    // The fingerprints (or key ids) of the signing keys the database lacks.
    void lookUpRequested(const QStringList &fingerprints);

protected:
    void changeEvent(QEvent *event) override;

private:
    void addLine(const QString &text, Level level);
    void applyColours();

    QVBoxLayout *lineLayout;
    QList<QLabel *> labels;
    QList<Level> shown;
    QWidget *importRow;
    QPushButton *fromClipboard;
    QPushButton *fromFile;
    QPushButton *certifyButton;
    QList<Core::Signature> current;
    QPushButton *fromKeyServer;
    QStringList missingSigners;
    bool lookUpOffered = false;
};
