#pragma once

#include "passphraseprovider.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>

class QTimer;
class QWidget;

// The program's own passphrase prompt. Jobs ask it from their worker threads; the question is
// taken to the GUI thread through a blocking queued call, so the dialog always opens there. A
// passphrase the user entered is kept for the key it was asked for, and offered again only
// when GnuPG asks for that key once more, for as long as the agent keeps passphrases (the
// user's setting); one for a symmetric message is never kept.
class PassphrasePrompt : public QObject, public Core::PassphraseProvider
{
    Q_OBJECT

public:
    explicit PassphrasePrompt(QObject *parent = nullptr);
    ~PassphrasePrompt() override;

    bool passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase) override;
    void forget(const QString &keyId) override;
    void forgetAll();
    bool hasStoredPassphrase() const;
    // How long a passphrase entered for a key is kept, from when it was entered, and at least
    // until the operation that asked for it has ended.
    void setKeepTime(std::chrono::milliseconds time);

private:
    bool ask(const Core::PassphraseRequest &request, QByteArray *passphrase);
    // A passphrase chosen now for a message: asked twice, and asked again while it is empty or
    // the two differ.
    bool askMessagePassphrase(QByteArray *passphrase);
    // A new passphrase for a key, typed twice.
    bool askNew(const Core::PassphraseRequest &request, QByteArray *passphrase);
    // One question; `entered` shares the field's buffer, which the caller overwrites.
    static bool askOnce(const QString &label, QString *entered);
    // What the prompt says: what the passphrase is for, and the key's user id and key id.
    static QString labelText(const Core::PassphraseRequest &request);

    QByteArray stored;
    QString storedKey;
    std::chrono::milliseconds keepTime{std::chrono::minutes(10)};
    QTimer *forgetTimer;
};
