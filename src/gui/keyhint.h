#pragma once

#include <QWidget>

class QPushButton;
class KeyModel;

// What a new user sees above the empty key list: a short hint how to begin, with buttons to
// generate a key pair and to import a key. It shows while the listed key database is empty,
// and goes with the first key.
class KeyHint : public QWidget
{
    Q_OBJECT

public:
    explicit KeyHint(KeyModel *model, QWidget *parent = nullptr);

    QPushButton *generateButton() const { return generate; }
    QPushButton *importButton() const { return import; }

signals:
    void generateRequested();
    void importRequested();

private:
    void follow();

    KeyModel *model;
    QPushButton *generate;
    QPushButton *import;
};
