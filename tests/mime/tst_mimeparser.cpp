/*
 * Table-driven Qt tests that pin down how a MIME splitter treats ordinary, odd and cut-off
 * messages. For each test a _data slot fills a table, and QtTest then calls the slot of the same
 * name once per row. The two describe() overloads flatten message parts and header fields into
 * strings, so a row can spell out its whole expected result as a string list. Rows share no state:
 * each call starts from the raw bytes of its own row.
 */
#include "mimeparser.h"

#include <QtTest>

// A literal with its zero bytes.
template <size_t N> static QByteArray bytes(const char (&literal)[N])
{
    // N counts the zero that ends the literal, hence N - 1. Passing the length keeps zero bytes
    // inside it, where the constructor without a length would stop at the first one.
    return QByteArray(literal, N - 1);
}

// Parts as "<Content-Type value>|<body>", so one table column describes a whole split.
static QStringList describe(const QList<MessagePart> &parts)
{
    QStringList out;
    // Latin-1 maps each byte to one character, so bodies that differ in a single byte give
    // different strings.
    for (const MessagePart &part : parts)
        out << fieldValue(part.header, QStringLiteral("Content-Type")) + QLatin1Char('|') +
                   QString::fromLatin1(part.body);
    return out;
}

// Header fields as "<name>|<value>|<key=value,...>" with the parameters sorted.
static QStringList describe(const QList<HeaderField> &header)
{
    QStringList out;
    for (const HeaderField &field : header) {
        QStringList params;
        for (auto it = field.params.cbegin(); it != field.params.cend(); ++it)
            params << it.key() + QLatin1Char('=') + it.value();
        // Makes the expected text independent of the container's order. An empty key comes first,
        // as '=' sorts before letters: "=,flag=,name=b".
        params.sort();
        out << field.name + QLatin1Char('|') + field.value + QLatin1Char('|') + params.join(QLatin1Char(','));
    }
    return out;
}

// QtTest runs the private slots as tests. A table slot must keep the exact name of its test plus
// "_data", or the test finds no rows.
class TestMimeParser : public QObject
{
    Q_OBJECT

private slots:
    void recognisesOnlyTheExactFirstLine_data();
    void recognisesOnlyTheExactFirstLine();
    void splitsIntoParts_data();
    void splitsIntoParts();
    void splitsHeaderBlock_data();
    void splitsHeaderBlock();
    void decodesQuotedPrintable_data();
    void decodesQuotedPrintable();
    void staysInsideDegenerateInput_data();
    void staysInsideDegenerateInput();
};

void TestMimeParser::recognisesOnlyTheExactFirstLine_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("multipart");
    QTest::newRow("exact") << QByteArray("Content-Type: multipart/mixed; boundary=\"b\"\n") << true;
    QTest::newRow("blank first line") << QByteArray("\nContent-Type: multipart/mixed; boundary=\"b\"\n") << false;
    QTest::newRow("letter case") << QByteArray("Content-Type: Multipart/Mixed; boundary=\"b\"\n") << false;
    QTest::newRow("other spacing") << QByteArray("Content-Type:multipart/mixed; boundary=\"b\"\n") << false;
    // MIME leaves the order of header fields free, yet a message whose Content-Type comes second
    // is expected to be refused.
    QTest::newRow("MIME-Version first") << QByteArray("MIME-Version: 1.0\nContent-Type: multipart/mixed;\n") << false;
}

void TestMimeParser::recognisesOnlyTheExactFirstLine()
{
    // QFETCH declares a local variable from the current row; its name and type must match the
    // column added in the _data slot.
    QFETCH(QByteArray, message);
    QFETCH(bool, multipart);
    QCOMPARE(isMultipartMixed(message), multipart);
}

void TestMimeParser::splitsIntoParts_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("parts");

    const QByteArray head("Content-Type: multipart/mixed; boundary=\"XyZ\"\n\n");
    QTest::newRow("preamble skipped, bodies end before the delimiter line, closing delimiter ends")
        << head + "preamble\n--XyZ\nContent-Type: text/plain\n\nline 1\nline 2\n\n--XyZ\n"
                  "Content-Type: application/pdf\nContent-Transfer-Encoding: base64\n\nQUJD\n--XyZ--\n\n"
                  "Content-Type: text/plain\n\nepilogue\n"
        << QStringList{QStringLiteral("text/plain|line 1\nline 2\n"), QStringLiteral("application/pdf|QUJD")};
    // One newline serves both as the end of the blank line and as the one before the delimiter.
    // The part must still be listed, with nothing after the bar.
    QTest::newRow("delimiter right after the blank line gives an empty body")
        << head + "--XyZ\nContent-Type: a/b\n\n--XyZ\nContent-Type: c/d\n\nx\n--XyZ--\n"
        << QStringList{QStringLiteral("a/b|"), QStringLiteral("c/d|x")};
    QTest::newRow("without a closing delimiter the last body runs to the end")
        << head + "--XyZ\nContent-Type: a/b\n\nrest\nof it" << QStringList{QStringLiteral("a/b|rest\nof it")};
    // The whole line "tail XyZ" counts as the delimiter, so "tail " is lost from the first body,
    // and the next header starts on the line below.
    QTest::newRow("boundary found without hyphens, anywhere on a line")
        << head + "XyZ\nContent-Type: a/b\n\none\ntail XyZ\nContent-Type: c/d\n\ntwo"
        << QStringList{QStringLiteral("a/b|one"), QStringLiteral("c/d|two")};
    // The second part never reaches a body and is dropped, while the part before it is kept.
    QTest::newRow("a part without a blank line ends the split")
        << head + "--XyZ\nContent-Type: a/b\n\none\n--XyZ\nContent-Type: c/d\nno blank line\n"
        << QStringList{QStringLiteral("a/b|one")};
    // Here the closing quote of the boundary is followed by a carriage return, not directly by the
    // newline.
    QTest::newRow("CRLF line ends give no parts")
        << QByteArray("Content-Type: multipart/mixed; boundary=\"XyZ\"\r\n\r\n--XyZ\r\nContent-Type: text/plain\r\n"
                      "\r\nhello\r\n--XyZ--\r\n")
        << QStringList();
    QTest::newRow("unquoted boundary gives no parts")
        << QByteArray("Content-Type: multipart/mixed; boundary=XyZ\n\n--XyZ\nContent-Type: a/b\n\nx\n--XyZ--\n")
        << QStringList();
    QTest::newRow("boundary quote not ending its line gives no parts")
        << QByteArray("Content-Type: multipart/mixed; boundary=\"XyZ\"; x=y\n\n--XyZ\nContent-Type: a/b\n\nx\n")
        << QStringList();
    // An empty search string matches at every position, so an empty boundary must be refused
    // rather than searched for.
    QTest::newRow("empty boundary gives no parts")
        << QByteArray("Content-Type: multipart/mixed; boundary=\"\"\n\n--\nContent-Type: a/b\n\nx\n") << QStringList();
    QTest::newRow("first delimiter is the closing one") << head + "--XyZ--\n\nContent-Type: a/b\n\nx\n"
                                                        << QStringList();
}

void TestMimeParser::splitsIntoParts()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, parts);
    // The temporary parser lives until the comparison is done, and describe() returns strings of
    // its own.
    QCOMPARE(describe(MimeParser(message).parts()), parts);
}

void TestMimeParser::splitsHeaderBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("name parameter on a continuation line")
        << QByteArray("Content-Type: application/pdf;\n name=\"a b.pdf\"\nContent-Transfer-Encoding: base64")
        << QStringList{QStringLiteral("Content-Type|application/pdf|name=\"a b.pdf\""),
                       QStringLiteral("Content-Transfer-Encoding|base64|")};
    // The second line becomes a field named "name=x", without its tab. The semicolon left at the
    // end of the first line adds a parameter with empty key and value, shown as "=".
    QTest::newRow("tab does not continue a line")
        << QByteArray("Content-Type: a/b;\n\tname=x")
        << QStringList{QStringLiteral("Content-Type|a/b|="), QStringLiteral("name=x||")};
    // "name = b " is trimmed and replaces "name=a", "flag" gets an empty value, and the last
    // semicolon adds the empty parameter.
    QTest::newRow("later parameter replaces earlier, one without = is empty")
        << QByteArray("X-F :  v ; name=a;name = b ; flag;") << QStringList{QStringLiteral("X-F|v|=,flag=,name=b")};
    // The value stops at the second colon, so "b; c" is lost and "c" does not become a parameter.
    // In the same way "p=q" keeps only "p".
    QTest::newRow("value ends at a colon, parameter value at an equals sign")
        << QByteArray("X-F: a:b; c\nY: t; name=p=q")
        << QStringList{QStringLiteral("X-F|a|"), QStringLiteral("Y|t|name=p")};
    // 0xA0 is a no-break space in Latin-1, which QString::trimmed() would remove; here it must
    // stay. The zero byte shortens "a\0b" to "a" and the key "k\0x" to "k".
    QTest::newRow("trims ASCII white space only, cuts at a zero byte")
        << bytes("X-F:\t\v\xa0v\xa0\f\r; name=a\0b; k\0x=y")
        << QStringList{QString::fromLatin1("X-F|\xa0v\xa0|k=y,name=a")};
    // The empty text after the last newline counts as a line of its own and gives a field with
    // everything empty.
    QTest::newRow("line without a colon, empty line")
        << QByteArray("just text \n") << QStringList{QStringLiteral("just text||"), QStringLiteral("||")};
}

void TestMimeParser::splitsHeaderBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, fields);
    QCOMPARE(describe(parseHeaderBlock(block)), fields);
}

void TestMimeParser::decodesQuotedPrintable_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("hex pair") << QByteArray("=41=0A=FF") << QByteArray("A\n\xff");
    // The first sign is dropped alone, and the second still starts the pair 41.
    QTest::newRow("doubled sign") << QByteArray("==41") << QByteArray("A");
    QTest::newRow("lower-case digits stay") << QByteArray("=3d") << QByteArray("3d");
    // Only the signs go: "G1" is no hex pair, and "=4" is cut short by the end of the input.
    QTest::newRow("not hex") << QByteArray("a=G1=4") << QByteArray("aG14");
    QTest::newRow("final sign") << QByteArray("end=") << QByteArray("end");
    QTest::newRow("soft break LF") << QByteArray("ab=\ncd") << QByteArray("abcd");
    QTest::newRow("soft break CRLF") << QByteArray("ab=\r\ncd") << QByteArray("abcd");
    // Unlike the soft breaks above, nothing follows the newline here, and it stays in the output.
    QTest::newRow("sign and one LF at the very end") << QByteArray("ab=\n") << QByteArray("ab\n");
    QTest::newRow("line ends and spaces stay") << QByteArray("a \r\nb \n") << QByteArray("a \r\nb \n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestMimeParser::decodesQuotedPrintable()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    // Filled beforehand, so that a decoder which appends to its output, or leaves it alone on
    // empty input, fails the comparison.
    QByteArray decoded("left over from before");
    decodeQuotedPrintable(in, decoded);
    QCOMPARE(decoded, out);
}

// Messages cut off at awkward places; the fuzz targets run these under the sanitizers.
void TestMimeParser::staysInsideDegenerateInput_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("parts");
    // These messages hold no Content-Type field, so an expected "|" stands for a part with an
    // empty type and an empty body.
    QTest::newRow("ends after the boundary parameter") << QByteArray("boundary=\"b\"\n") << QStringList();
    QTest::newRow("ends with the boundary") << QByteArray("boundary=\"b\"\nb") << QStringList();
    QTest::newRow("ends in one hyphen") << QByteArray("boundary=\"b\"\nb-") << QStringList();
    QTest::newRow("ends after the blank line")
        << QByteArray("boundary=\"b\"\nb\n\n\n") << QStringList{QStringLiteral("|")};
    // The next boundary starts on the blank line itself: the body would have a negative length.
    QTest::newRow("boundary overlaps the blank line")
        << QByteArray("boundary=\"\n\nZ\"\n\n\nZ\nH: v\n\nZ") << QStringList{QStringLiteral("|")};
}

void TestMimeParser::staysInsideDegenerateInput()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, parts);
    QCOMPARE(describe(MimeParser(message).parts()), parts);
}

// Creates a QCoreApplication only, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMimeParser)
#include "tst_mimeparser.moc"
