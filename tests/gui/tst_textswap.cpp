#include "job.h"
#include "testsupport.h"
#include "textswap.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QThread>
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
    void longLinesAreCutAndReadBackWhole_data();
    void longLinesAreCutAndReadBackWhole();
    void cancelKeepsTheDocumentBefore();
    void builtDocumentHoldsTheText_data();
    void builtDocumentHoldsTheText();
    void cancelMidwayKeepsTheTextBefore_data();
    void cancelMidwayKeepsTheTextBefore();
    void secondReplacementWins_data();
    void secondReplacementWins();
    void editorClosedWhileBuilding();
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

    // Read back character for character: no-break spaces and line separators stay.
    QString back;
    swap.read([&back](const QString &t) { back = t; });
    QVERIFY(swap.isBusy());
    QVERIFY(waitForJobs());
    QString exact = text;
    exact.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(back.contains(QChar::Nbsp) && back.contains(QChar::LineSeparator));
    QCOMPARE(back, exact);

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
    swap.replace(QStringLiteral("100\u00a0km\ra\u2029b"), [] {});
    swap.read([&back](const QString &t) { back = t; });
    QCOMPARE(back, QStringLiteral("100\u00a0km\na\nb"));
}

void TestTextSwap::longLinesAreCutAndReadBackWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");

    const qsizetype longLine = TextSwap::LongLine;
    const QString pad(longLine, QLatin1Char('x'));
    QTest::newRow("a line of exactly the bound") << QString(pad + QStringLiteral("\nshort")) << false;
    QTest::newRow("one character over the bound") << QString(pad + QStringLiteral("y\nshort")) << true;
    QTest::newRow("one line of a million characters") << QString(1000 * 1000, QLatin1Char('z')) << true;
    QTest::newRow("long line between short ones, CR LF ends")
        << QString(QStringLiteral("first\r\n") +
                   lines(300 * 1024, QLatin1Char('a')).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                   QStringLiteral("\r\nlast\r\n"))
        << true;
    // Surrogate pairs across every cut, no-break spaces and line separators inside the line.
    QTest::newRow("pairs and spaces on the cuts")
        << QString(QStringLiteral("\U0001F512\u00a0\u2028").repeated(3 * longLine / 4) + QStringLiteral("\nend"))
        << true;
    QTest::newRow("several long lines, one ending the text")
        << QString(pad + pad + QLatin1Char('\n') + pad + pad + pad + QLatin1Char('\n') + pad + QLatin1Char('!'))
        << true;
}

// A line too long to lay out at once is shown cut into short lines; reading gives the text as
// it went in, the document cannot be edited, and the window keeps turning meanwhile.
void TestTextSwap::longLinesAreCutAndReadBackWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QPlainTextEdit edit;
    TextSwap swap(&edit);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(0);
    bool replaced = false;
    swap.replace(text, [&replaced] { replaced = true; });
    QVERIFY(waitForJobs());
    QVERIFY(replaced);
    QCOMPARE(swap.hasCutLines(), cut);
    QCOMPARE(edit.isReadOnly(), cut);
    if (text.size() > TextSwap::WriteSliceSize)
        QVERIFY(ticks > text.size() / TextSwap::WriteSliceSize / 2);
    int longest = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        longest = qMax(longest, block.length() - 1);
    QVERIFY(longest <= TextSwap::LongLine);

    QString back;
    swap.read([&back](const QString &t) { back = t; });
    QVERIFY(waitForJobs());
    QString exact = text;
    exact.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY2(back == exact, "the text read back is not the one put in");

    // The document before comes back editable.
    swap.restore();
    QVERIFY(!edit.isReadOnly());
    QVERIFY(!swap.hasCutLines());
}

void TestTextSwap::cancelKeepsTheDocumentBefore()
{
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("the draft"));
    QTest::keyClicks(&edit, QStringLiteral("edited "));
    TextSwap swap(&edit);
    swap.replace(QStringLiteral("second"), [] {});
    QCOMPARE(edit.toPlainText(), QStringLiteral("second"));
    bool done = false;
    bool cancelled = false;
    swap.replace(
        lines(4 * TextSwap::SliceSize, QLatin1Char('c')), [&done] { done = true; }, [&cancelled] { cancelled = true; });
    QVERIFY(swap.isBusy());
    QTimer::singleShot(0, &swap, &TextSwap::cancel);
    QVERIFY(waitForJobs());
    QVERIFY(cancelled && !done);
    QVERIFY(!swap.isBusy() && !edit.isReadOnly());
    QCOMPARE(edit.toPlainText(), QStringLiteral("second"));
    // Undo still reaches the document before that one, with its own history.
    QVERIFY(swap.canRestore());
    swap.restore();
    QCOMPARE(edit.toPlainText(), QStringLiteral("edited the draft"));
    edit.undo();
    QCOMPARE(edit.toPlainText(), QStringLiteral("the draft"));
}

void TestTextSwap::builtDocumentHoldsTheText_data()
{
    QTest::addColumn<QString>("text");
    const QString body = lines(2 * TextSwap::SliceSize, QLatin1Char('m'));
    QTest::newRow("a line over the bound") << QString(body + QString(TextSwap::LongLine + 7, QLatin1Char('w')) + body);
    QTest::newRow("CR LF ends") << QString(body).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QTest::newRow("no-break spaces") << QString(body).replace(QLatin1Char('m'), QChar::Nbsp);
    QTest::newRow("an empty last line") << QString(body + QLatin1Char('\n'));
}

// The new document is made on a worker and given to the editor whole: until then the editor
// shows the text before; then it holds the text, lives on the GUI thread with the layout the
// editor needs, and Undo brings back the text before with its own history.
void TestTextSwap::builtDocumentHoldsTheText()
{
    QFETCH(QString, text);
    QPlainTextEdit edit;
    edit.show();
    edit.setPlainText(QStringLiteral("the draft"));
    QTest::keyClicks(&edit, QStringLiteral("edited "));
    TextSwap swap(&edit);
    QTextDocument *before = edit.document();
    int shownBefore = 0;
    int slices = 0;
    connect(&swap, &TextSwap::progress, this, [&](qint64 done, qint64 total) {
        ++slices;
        QCOMPARE(total, text.size());
        if (done < total && edit.document() == before)
            ++shownBefore;
    });
    bool replaced = false;
    swap.replace(text, [&replaced] { replaced = true; });
    QVERIFY(edit.isReadOnly());
    QCOMPARE(edit.document(), before);
    QVERIFY(waitForJobs());
    QVERIFY(replaced);
    QVERIFY(slices > 2);
    QCOMPARE(shownBefore, slices - 1);
    QTextDocument *doc = edit.document();
    QVERIFY(doc != before);
    QCOMPARE(doc->thread(), QThread::currentThread());
    QVERIFY(qobject_cast<QPlainTextDocumentLayout *>(doc->documentLayout()));
    QCOMPARE(doc->documentLayout()->thread(), QThread::currentThread());
    QCOMPARE(doc->defaultFont(), before->defaultFont());
    QVERIFY(doc->isUndoRedoEnabled() && !doc->isUndoAvailable());

    QString back;
    swap.read([&back](const QString &t) { back = t; });
    QVERIFY(waitForJobs());
    QString exact = text;
    exact.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY2(back == exact, "the text read back is not the one put in");
    if (!swap.hasCutLines()) {
        QPlainTextEdit reference;
        reference.setPlainText(text);
        QCOMPARE(doc->blockCount(), reference.document()->blockCount());
        // The text can be edited and the edit undone within the new document.
        QVERIFY(!edit.isReadOnly());
        edit.moveCursor(QTextCursor::End);
        QTest::keyClicks(&edit, QStringLiteral("!"));
        QVERIFY(edit.document()->isUndoAvailable());
        edit.undo();
    }

    QVERIFY(swap.canRestore());
    swap.restore();
    QCOMPARE(edit.document(), before);
    QCOMPARE(edit.toPlainText(), QStringLiteral("edited the draft"));
    edit.undo();
    QCOMPARE(edit.toPlainText(), QStringLiteral("the draft"));
}

void TestTextSwap::cancelMidwayKeepsTheTextBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("built on the worker") << lines(32 * TextSwap::SliceSize, QLatin1Char('c'));
    QTest::newRow("more lines than one step takes, in the editor") << lines(64 * TextSwap::SliceSize, QLatin1Char('c'));
}

// Cancelled after a few slices of a big text: the text before stays, editable, and nothing
// more of the stopped replacement is told.
void TestTextSwap::cancelMidwayKeepsTheTextBefore()
{
    QFETCH(QString, text);
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("the draft"));
    TextSwap swap(&edit);
    int slices = 0;
    connect(&swap, &TextSwap::progress, this, [&] {
        if (++slices == 3)
            swap.cancel();
    });
    bool done = false;
    bool cancelled = false;
    swap.replace(
        lines(64 * TextSwap::SliceSize, QLatin1Char('c')), [&done] { done = true; },
        [&cancelled] { cancelled = true; });
    QVERIFY(waitForJobs());
    // The worker stops within a slice of the cancel.
    QTest::qWait(200);
    QVERIFY(cancelled && !done);
    QCOMPARE(slices, 3);
    QVERIFY(!swap.isBusy() && !edit.isReadOnly());
    QCOMPARE(edit.toPlainText(), QStringLiteral("the draft"));
    QVERIFY(!swap.canRestore());
    QTest::keyClicks(&edit, QStringLiteral("more "));
    QCOMPARE(edit.toPlainText(), QStringLiteral("more the draft"));
}

void TestTextSwap::secondReplacementWins_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString onWorker = lines(32 * TextSwap::SliceSize, QLatin1Char('f'));
    const QString inEditor = lines(64 * TextSwap::SliceSize, QLatin1Char('f'));
    QTest::newRow("a big text") << onWorker << lines(4 * TextSwap::SliceSize, QLatin1Char('s'));
    QTest::newRow("a small text") << onWorker << QStringLiteral("short second");
    QTest::newRow("after one filling the editor") << inEditor << lines(4 * TextSwap::SliceSize, QLatin1Char('s'));
}

// A replacement that starts while another is being built takes its place: the first is
// cancelled, the editor ends with the second's text, and Undo goes back to the text before
// both.
void TestTextSwap::secondReplacementWins()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("the draft"));
    TextSwap swap(&edit);
    QStringList events;
    swap.replace(
        first, [&events] { events << QStringLiteral("first done"); },
        [&events] { events << QStringLiteral("first cancelled"); });
    QVERIFY(swap.isBusy());
    QTest::qWait(1);
    swap.replace(
        second, [&events] { events << QStringLiteral("second done"); },
        [&events] { events << QStringLiteral("second cancelled"); });
    QVERIFY(waitForJobs());
    QTest::qWait(100);
    QCOMPARE(events, QStringList({QStringLiteral("first cancelled"), QStringLiteral("second done")}));
    QVERIFY(!swap.isBusy());
    QString back;
    swap.read([&back](const QString &t) { back = t; });
    QVERIFY(waitForJobs());
    QVERIFY2(back == second, "the editor does not hold the second text");
    swap.restore();
    QCOMPARE(edit.toPlainText(), QStringLiteral("the draft"));
}

// The editor may go while a text is being built for it: the worker is stopped, and neither
// its document nor the one before is left behind (the sanitizer builds check the leak).
void TestTextSwap::editorClosedWhileBuilding()
{
    auto *edit = new QPlainTextEdit;
    edit->setPlainText(QStringLiteral("the draft"));
    auto *swap = new TextSwap(edit);
    QPointer<QTextDocument> before = edit->document();
    swap->replace(lines(32 * TextSwap::SliceSize, QLatin1Char('g')), [] {});
    QTest::qWait(5);
    const int pending = Core::Job::pendingJobs();
    QVERIFY(pending > 0);
    delete edit;
    QVERIFY(!before);
    QCOMPARE(Core::Job::pendingJobs(), pending - 1);
}

QTEST_MAIN(TestTextSwap)
#include "tst_textswap.moc"
