#include "job.h"
#include "testsupport.h"
#include "textswap.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

using namespace TestSupport;

namespace {

// A text of several slices whose slice boundaries fall on the awkward places: inside a
// surrogate pair, between CR and LF, on a no-break space.
QString lines(qsizetype size, QChar letter)
{
    QString line(63, letter);
    line += QLatin1Char('\n');
    QString text = line.repeated(size / line.size());
    text += QString(size - text.size(), letter);
    return text;
}

QString awkwardText(qsizetype pad)
{
    QString text = lines(TextSwap::WriteSliceSize - pad, QLatin1Char('a'));
    text += QStringLiteral("\U0001F512\r\n\u00a0x\u2028y\n");
    text += lines(TextSwap::SliceSize, QLatin1Char('b'));
    text += QStringLiteral("\r\nend \u00e4\u00f6\u00fc");
    return text;
}

} // namespace

class TestTextSwap : public QObject
{
    Q_OBJECT

private slots:
    void replaceAndReadMatchTheEditor_data();
    void replaceAndReadMatchTheEditor();
    void smallTextsGoAtOnce();
};

void TestTextSwap::replaceAndReadMatchTheEditor_data()
{
    QTest::addColumn<qsizetype>("pad");
    QTest::newRow("boundary in the surrogate pair") << qsizetype(1);
    QTest::newRow("boundary between CR and LF") << qsizetype(3);
    QTest::newRow("boundary after LF") << qsizetype(4);
    QTest::newRow("boundary on the no-break space") << qsizetype(5);
}

// Sliced, the editor ends up with what setPlainText would have given it, and reading it back
// gives what toPlainText gives; meanwhile the event loop runs and the text cannot be edited.
void TestTextSwap::replaceAndReadMatchTheEditor()
{
    QFETCH(qsizetype, pad);
    const QString text = awkwardText(pad);
    QPlainTextEdit reference;
    reference.setPlainText(text);

    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("the draft"));
    TextSwap swap(&edit);
    int ticks = 0;
    bool readOnlyWhileBusy = true;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
        ++ticks;
        if (swap.isBusy())
            readOnlyWhileBusy = readOnlyWhileBusy && edit.isReadOnly();
    });
    timer.start(0);
    bool replaced = false;
    swap.replace(text, [&replaced] { replaced = true; });
    QVERIFY(swap.isBusy());
    QVERIFY(Core::Job::pendingJobs() > 0);
    QVERIFY(waitForJobs());
    QVERIFY(replaced);
    QVERIFY(ticks > 0);
    QVERIFY(readOnlyWhileBusy);
    QVERIFY(!edit.isReadOnly());
    QCOMPARE(edit.document()->blockCount(), reference.document()->blockCount());
    QCOMPARE(edit.toPlainText(), reference.toPlainText());

    QString back;
    swap.read([&back](const QString &t) { back = t; });
    QVERIFY(swap.isBusy());
    QVERIFY(waitForJobs());
    QCOMPARE(back, reference.toPlainText());

    // The draft is gone for good: the swap is not an edit that undo takes back half-way.
    edit.undo();
    QCOMPARE(edit.toPlainText(), reference.toPlainText());
}

void TestTextSwap::smallTextsGoAtOnce()
{
    QPlainTextEdit edit;
    TextSwap swap(&edit);
    bool replaced = false;
    swap.replace(QStringLiteral("short\ntext"), [&replaced] { replaced = true; });
    QVERIFY(replaced);
    QVERIFY(!swap.isBusy());
    QString back;
    swap.read([&back](const QString &t) { back = t; });
    QCOMPARE(back, QStringLiteral("short\ntext"));
}

QTEST_MAIN(TestTextSwap)
#include "tst_textswap.moc"
