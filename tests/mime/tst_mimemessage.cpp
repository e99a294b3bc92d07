/*
 * Checks a MIME reader from the bottom up with Qt Test: header fields and parameters, body and
 * charset decoders, the tree of parts, then the whole message with its text, files, signed parts
 * and protected headers, and finally file names and HTML turned to text. In the table-driven tests
 * a _data slot fills a table, and the slot of the same name fetches one row at a time, runs the
 * reader and compares. Results are flattened to strings such as "name|value", so one comparison
 * covers content, order and count together. Each test builds its own input and none depends on
 * another having run.
 */
#include "htmltext.h"
#include "mimedecoder.h"
#include "mimeentity.h"
#include "mimeheader.h"
#include "mimemessage.h"

#include <QtTest>

namespace {

// A literal with its zero bytes.
template <size_t N> QByteArray bytes(const char (&literal)[N])
{
    // N counts the zero that ends the literal, so N - 1 is its real length: "a\0b\n" gives 4
    // bytes. A QByteArray made from the bare pointer would stop after the "a".
    return QByteArray(literal, N - 1);
}

// Expects text with bare LF: a CRLF already in it would come out as CR CR LF. The argument is a
// copy, so a constant such as Mixed can be passed and stays as it was.
QByteArray crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// Files as "<name>|<type>|<bytes>", so one table column describes a whole split.
QStringList describe(const QList<MimeAttachment> &files)
{
    // Keeps the order of the files, so a comparison with the expected list also fails when the
    // right files come in the wrong order.
    QStringList out;
    for (const MimeAttachment &file : files)
        out << file.name + QLatin1Char('|') + file.type + QLatin1Char('|') + QString::fromUtf8(file.data);
    return out;
}

// A complete header block with its blank line: what a row appends starts the body, and its
// delimiters have to be "--b".
const QByteArray Mixed("Content-Type: multipart/mixed; boundary=\"b\"\n\n");

} // namespace

// Qt Test finds the tests through the private slots and pairs them by name: xyz_data() runs once
// before xyz(), which then runs once for each row. Renaming one of a pair breaks the link. The two
// slots without a _data partner, boundsSignedPartsAndHeaders and stopsAtTheDepthLimit, run once
// and build their input themselves.
class TestMimeMessage : public QObject
{
    Q_OBJECT

private slots:
    void readsHeaderFields_data();
    void readsHeaderFields();
    void readsParameters_data();
    void readsParameters();
    void namesFromEitherField_data();
    void namesFromEitherField();
    void decodesBodies_data();
    void decodesBodies();
    void decodesQuotedPrintable_data();
    void decodesQuotedPrintable();
    void decodesCharsets_data();
    void decodesCharsets();
    void decodesEncodedWords_data();
    void decodesEncodedWords();
    void recognisesMime_data();
    void recognisesMime();
    void splitsMessages_data();
    void splitsMessages();
    void findsSignedPartsAndProtectedHeaders_data();
    void findsSignedPartsAndProtectedHeaders();
    void boundsSignedPartsAndHeaders();
    void splitsEntities_data();
    void splitsEntities();
    void stopsAtTheDepthLimit();
    void makesNamesSafe_data();
    void makesNamesSafe();
    void convertsHtml_data();
    void convertsHtml();
};

void TestMimeMessage::readsHeaderFields_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("fields");
    // Unfolding takes out the line break but keeps the space or tab that starts the next line,
    // which is why a tab stands before "charset" in the expected value.
    QTest::newRow("folded with a space and a tab, CRLF")
        << QByteArray("Content-Type: a/b;\r\n name=x;\r\n\tcharset=y\r\nX-Other: z\r\n")
        << QStringList{QStringLiteral("content-type|a/b; name=x;\tcharset=y"), QStringLiteral("x-other|z")};
    // The line after the garbage starts with a space and so continues the garbage. It has to
    // vanish with it and must not be glued to the MIME-Version value before it. The last field
    // also shows that the block may end without a line break.
    QTest::newRow("names in lower case, a line without a colon left out")
        << QByteArray("MIME-Version : 1.0\ngarbage line\n cont of garbage\nSubject:  hi  ")
        << QStringList{QStringLiteral("mime-version|1.0"), QStringLiteral("subject|hi")};
    // The first colon ends the name and the others belong to the value. The row needs bytes(), or
    // its input would already end at the zero byte and the cut would go untested.
    QTest::newRow("value keeps its colons, ends at a zero byte")
        << bytes("Date: 12:30:00\nX: a\0b\n") << QStringList{QStringLiteral("date|12:30:00"), QStringLiteral("x|a")};
    // The name of the first line is a lone CR, which trims to nothing. The second line starts with
    // a space, so it is a continuation and no field of its own.
    QTest::newRow("a field needs a name") << QByteArray("\r: x\n : y\nZ: z") << QStringList{QStringLiteral("z|z")};
    // 0xA0 is the no-break space in Latin-1. It has to stay while tab, vertical tab and form feed
    // go, so trimming must not use a Unicode notion of white space.
    QTest::newRow("trims ASCII white space only")
        << QByteArray("X-F:\t\v\xa0v\xa0\f\r\n") << QStringList{QString::fromLatin1("x-f|\xa0v\xa0")};
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestMimeMessage::readsHeaderFields()
{
    // The strings are built with Latin-1, which maps each byte to one character, so bytes that are
    // not valid UTF-8 still compare exactly.
    QFETCH(QByteArray, block);
    QFETCH(QStringList, fields);
    const MimeHeader header = MimeHeader::parse(block);
    QStringList seen;
    for (const MimeHeader::Field &field : header.fields())
        seen << QString::fromLatin1(field.name + '|' + field.value);
    QCOMPARE(seen, fields);
}

void TestMimeMessage::readsParameters_data()
{
    // Qt Test checks that a streamed value has the type of its column. A bare literal goes in as a
    // QString, so columns of bytes need an explicit QByteArray.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QStringList>("parameters");
    QTest::newRow("quoted and not, ; and = inside quotes, escapes")
        << QByteArray("Text/Plain ; charset=UTF-8; name=\"a;b=\\\"c\\\\d\\e\"; format = flowed") << "text/plain"
        << QStringList{QStringLiteral("charset=UTF-8"), QStringLiteral("name=a;b=\"c\\d\\e"),
                       QStringLiteral("format=flowed")};
    // The slash stays: reading a parameter does not clean up a path. That is the task of
    // safeFileName(), tested further down.
    QTest::newRow("unterminated quote runs to the end")
        << QByteArray("a/b; name=\"dir/x; y") << "a/b" << QStringList{QStringLiteral("name=dir/x; y")};
    // The form is charset'language'text. Here the language is empty, and the percent pairs C3 BC
    // and C3 9F are the UTF-8 bytes of "ü" and "ß". The asterisk is not part of the reported name.
    QTest::newRow("RFC 2231 with a character set")
        << QByteArray("attachment; filename*=utf-8''Bericht%20Gr%C3%BC%C3%9Fe.pdf") << "attachment"
        << QStringList{QStringLiteral("filename=Bericht Grüße.pdf")};
    QTest::newRow("RFC 2231 Latin-1 with a language")
        << QByteArray("attachment; filename*=ISO-8859-1'de'Gr%FC%DFe.txt") << "attachment"
        << QStringList{QStringLiteral("filename=Grüße.txt")};
    // The sections are joined by number, 0, 1, 2, not in the order they arrive. An asterisk after
    // the number marks a section with percent pairs. Section 1 has none, so it is taken literally
    // with its leading space. The character set stands in section 0 alone and serves for the whole
    // value.
    QTest::newRow("RFC 2231 sections out of order, encoded and plain")
        << QByteArray("attachment; filename*1=\" part two\"; filename*0*=utf-8''%C3%A4rger;\n filename*2*=%21")
        << "attachment" << QStringList{QStringLiteral("filename=ärger part two!")};
    // Both forms collapse into one entry, so a caller looking for "filename" cannot pick up the
    // plain fallback.
    QTest::newRow("extended value wins over the plain one")
        << QByteArray("attachment; filename=\"plain.txt\"; filename*=utf-8''ext%C3%A9.txt") << "attachment"
        << QStringList{QStringLiteral("filename=exté.txt")};
    QTest::newRow("RFC 2047 in quotes") << QByteArray("a/b; name=\"=?UTF-8?B?R3LDvMOfZS5wZGY=?=\"") << "a/b"
                                        << QStringList{QStringLiteral("name=Grüße.pdf")};
    // The main value loses its comment and its capitals. Empty parameters and "=x", which has no
    // name, are dropped, while "flag" without an equals sign is kept with an empty value.
    QTest::newRow("comment after the value, empty parameters")
        << QByteArray("7BIT (plain);;; =x; flag") << "7bit" << QStringList{QStringLiteral("flag=")};
    QTest::newRow("a parameter needs a name")
        << QByteArray("a/b; *=x; n=1") << "a/b" << QStringList{QStringLiteral("n=1")};
    // C3 A9 is "é" in UTF-8. A lone E9 is not valid UTF-8, so it is read as Latin-1, where it is
    // "é" too.
    QTest::newRow("8-bit bytes: UTF-8, else Latin-1") << QByteArray("a/b; n1=\"\xc3\xa9\"; n2=\"\xe9\"") << "a/b"
                                                      << QStringList{QStringLiteral("n1=é"), QStringLiteral("n2=é")};
}

void TestMimeMessage::readsParameters()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, main);
    QFETCH(QStringList, parameters);
    QCOMPARE(QString::fromLatin1(MimeHeader::mainValue(value)), main);
    QStringList seen;
    for (const MimeHeader::Parameter &parameter : MimeHeader::parameters(value))
        seen << QString::fromLatin1(parameter.name) + QLatin1Char('=') + MimeHeader::parameterText(parameter);
    QCOMPARE(seen, parameters);
}

void TestMimeMessage::namesFromEitherField_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("name");
    // Content-Type stands first in this block and still loses: the kind of field decides, not its
    // position.
    QTest::newRow("disposition first") << QByteArray("Content-Type: a/b; name=type.bin\n"
                                                     "Content-Disposition: attachment; filename=\"disp.bin\"")
                                       << "disp.bin";
    QTest::newRow("type name when the disposition has none")
        << QByteArray("Content-Disposition: attachment\nContent-Type: a/b;\n\tname=\"type.bin\"") << "type.bin";
    QTest::newRow("none") << QByteArray("Content-Type: a/b") << "";
}

void TestMimeMessage::namesFromEitherField()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, name);
    QCOMPARE(MimeHeader::parse(block).fileName(), name);
}

void TestMimeMessage::decodesBodies_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("decoded");
    // QUJD is "ABC" and REVG is "DEF". The name of the encoding is matched without regard to case.
    QTest::newRow("base64 in CRLF lines, any case")
        << "BASE64" << QByteArray("QUJD\r\nREVG\r\n") << QByteArray("ABCDEF");
    // Padding ends a group but not the data: QQ== gives A, QUI= gives AB, QUJD gives ABC and the
    // unpadded RA gives D, together AABABCD. The asterisk and the tab are passed over.
    QTest::newRow("base64 pieces joined, stray bytes skipped")
        << "base64" << QByteArray("QQ==QUI=\n*QUJD\tRA") << QByteArray("AABABCD");
    // The R left after QUJD carries 6 bits, too few for a byte, so it adds nothing.
    QTest::newRow("base64 one digit left over goes") << "base64" << QByteArray("QUJDR") << QByteArray("ABC");
    // The CRLF comes out of the encoded data and belongs to the content. Turning it into LF at
    // this stage would damage binary files.
    QTest::newRow("base64 keeps CRLF it holds") << "base64" << QByteArray("YQ0KYg==") << QByteArray("a\r\nb");
    // The CRLF written as a line end becomes LF, but the one spelled =0D=0A stays. Line ends
    // therefore have to be converted before the hex pairs are decoded; the other way round, both
    // would turn into LF.
    QTest::newRow("quoted-printable, CRLF soft and hard breaks")
        << "quoted-printable" << QByteArray("a=3D1=\r\nb\r\nc=0D=0A") << QByteArray("a=1b\nc\r\n");
    QTest::newRow("7bit CRLF to LF, a lone CR stays")
        << "7bit" << QByteArray("a\r\nb\rc\r\n") << QByteArray("a\nb\rc\n");
    QTest::newRow("8bit") << "8bit" << QByteArray("\xc3\xa9\r\n") << QByteArray("\xc3\xa9\n");
    // The length is given because of the zero byte: a, CR, LF, zero and b are 5 bytes. No line end
    // is converted in this encoding.
    QTest::newRow("binary keeps every byte") << "binary" << QByteArray("a\r\n\0b", 5) << QByteArray("a\r\n\0b", 5);
    QTest::newRow("no encoding is 7bit") << "" << QByteArray("x\r\n") << QByteArray("x\n");
}

void TestMimeMessage::decodesBodies()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, decoded);
    QCOMPARE(MimeDecoder::decodeBody(body, encoding), decoded);
}

void TestMimeMessage::decodesQuotedPrintable_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("hex pair") << QByteArray("=41=0A=FF") << QByteArray("A\n\xff");
    // The first sign has no hex pair after it and is dropped alone. Reading goes on at the very
    // next byte, so =41 is still found.
    QTest::newRow("doubled sign") << QByteArray("==41") << QByteArray("A");
    // Lower-case digits do not count as a hex pair. The sign goes and the digits stay, so the
    // result is "3d" and not "=".
    QTest::newRow("lower-case digits stay") << QByteArray("=3d") << QByteArray("3d");
    // Both signs are bad in their own way: G is no hex digit, and the last sign has one digit
    // after it instead of two.
    QTest::newRow("not hex") << QByteArray("a=G1=4") << QByteArray("aG14");
    QTest::newRow("final sign") << QByteArray("end=") << QByteArray("end");
    QTest::newRow("soft break LF") << QByteArray("ab=\ncd") << QByteArray("abcd");
    QTest::newRow("soft break CRLF") << QByteArray("ab=\r\ncd") << QByteArray("abcd");
    // With nothing after it the LF survives: "ab=\n" gives "ab\n", while "ab=\ncd" above gives
    // "abcd".
    QTest::newRow("sign and one LF at the very end") << QByteArray("ab=\n") << QByteArray("ab\n");
    // This function leaves CRLF alone. The change to LF seen in the decodesBodies rows belongs to
    // decodeBody().
    QTest::newRow("line ends and spaces stay") << QByteArray("a \r\nb \n") << QByteArray("a \r\nb \n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestMimeMessage::decodesQuotedPrintable()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(MimeDecoder::decodeQuotedPrintable(in), out);
}

void TestMimeMessage::decodesCharsets_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("known");
    QTest::newRow("none is UTF-8") << "" << QByteArray("\xc3\xbc") << "ü" << true;
    QTest::newRow("UTF-8 any case") << "Utf-8" << QByteArray("\xe2\x82\xac") << "€" << true;
    QTest::newRow("US-ASCII") << "us-ascii" << QByteArray("plain") << "plain" << true;
    // The "e" is written as \x65 because a hex escape takes every hex digit that follows: \xdfe
    // would be read as one escape.
    QTest::newRow("ISO-8859-1") << "ISO-8859-1" << QByteArray("Gr\xfc\xdf\x65 \xa4") << "Grüße ¤" << true;
    // A4 and BD are among the few bytes that differ from ISO-8859-1, where A4 is "¤" as in the row
    // above. The row fails if the two sets are treated as one.
    QTest::newRow("ISO-8859-15") << "iso-8859-15" << QByteArray("\xa4 \xbd") << "€ œ" << true;
    // Bytes 80 to 9F are control characters in ISO-8859-1 but printable here, so this row tells
    // the two apart.
    QTest::newRow("Windows-1252") << "windows-1252" << QByteArray("\x80 \x93q\x94") << "€ “q”" << true;
    QTest::newRow("KOI8-R") << "koi8-r" << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4") << "Привет" << true;
    // An unknown name still yields readable text, and the flag is what tells the caller that the
    // character set was a guess.
    QTest::newRow("unknown: UTF-8") << "x-no-such-set" << QByteArray("\xc3\xbc") << "ü" << false;
}

void TestMimeMessage::decodesCharsets()
{
    QFETCH(QString, charset);
    // This local variable hides the bytes() helper for the rest of the method.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, known);
    // Starts as the opposite of what is expected, so the test also fails when decodeText() does
    // not set the flag at all.
    bool seenKnown = !known;
    QCOMPARE(MimeDecoder::decodeText(bytes, charset, &seenKnown), text);
    QCOMPARE(seenKnown, known);
    QCOMPARE(MimeDecoder::isKnownCharset(charset), known);
}

void TestMimeMessage::decodesEncodedWords_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("text");
    // The first word is "Grü" in UTF-8, the second "ße x" in Latin-1, where the underscore stands
    // for a space. The space between two encoded words only separates them and goes. ".pdf"
    // follows the last word directly.
    QTest::newRow("B and Q, space between words goes")
        << QByteArray("=?utf-8?B?R3LDvA==?= =?ISO-8859-1?Q?=DFe_x?=.pdf") << "Grüße x.pdf";
    QTest::newRow("space to plain text stays") << QByteArray("a =?utf-8?q?b?= c") << "a b c";
    QTest::newRow("language after an asterisk") << QByteArray("=?UTF-8*de?Q?=C3=A4?=") << "ä";
    // Three near misses: a start without the other fields, the unknown encoding "z", and a word
    // that never closes. All have to come through unchanged, spaces included.
    QTest::newRow("not encoded words") << QByteArray("=?x =?utf-8?z?a?= =?utf-8?q?open")
                                       << "=?x =?utf-8?z?a?= =?utf-8?q?open";
    QTest::newRow("unknown charset read as UTF-8") << QByteArray("=?x-none?q?=C3=A4?=") << "ä";
    // The input is "=?" 100,000 times and has to come back as it is. A search that ran to the end
    // of the text from every start would need billions of steps, so this row also guards the
    // running time.
    QTest::newRow("many starts without an end")
        << QByteArray(200000, '=').replace("==", "=?") << QString(QByteArray(200000, '=').replace("==", "=?"));
}

void TestMimeMessage::decodesEncodedWords()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, text);
    QCOMPARE(MimeDecoder::decodeWords(header), text);
}

void TestMimeMessage::recognisesMime_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("mime");
    QTest::newRow("multipart first") << Mixed << true;
    QTest::newRow("MIME-Version first, CRLF") << crlf("MIME-Version: 1.0\nContent-Type: multipart/mixed;\n"
                                                      " boundary=b\n\nx")
                                              << true;
    // The block starts with mail fields and the type comes third, so looking at the first line
    // alone would not be enough.
    QTest::newRow("protected headers first") << QByteArray("Subject: s\nFrom: a@b\nContent-Type: Multipart/Mixed; "
                                                           "protected-headers=\"v1\"; boundary=b\n\n")
                                             << true;
    QTest::newRow("single part with MIME-Version")
        << QByteArray("Content-Type: text/plain\nMIME-Version: 1.0\n\nhi") << true;
    // What mail programs encrypt: the MIME-Version stays with the outer mail.
    QTest::newRow("single part without MIME-Version") << QByteArray("Content-Type: text/plain\n\nhi") << true;
    // Known mail fields may stand before the type. Compare the "Note:" row below, where an
    // ordinary word with a colon makes the whole text count as the user's own.
    QTest::newRow("mail fields before the type") << QByteArray("Date: x\nSubject: s\nContent-Type: text/plain; "
                                                               "charset=utf-8\n\nhi")
                                                 << true;
    QTest::newRow("mail fields without a type") << QByteArray("Subject: s\nTo: b@c\n\nhi") << false;
    QTest::newRow("a note of the user's before the type")
        << QByteArray("Note: mine\nContent-Type: text/plain\n\nhi") << false;
    // The blank line is required even when the type itself is fine, since it is what ends the
    // header block.
    QTest::newRow("type without a blank line") << QByteArray("Content-Type: text/plain") << false;
    // The header has to start at the very first byte. One empty line in front makes the header
    // empty and everything else body.
    QTest::newRow("blank first line") << "\n" + Mixed << false;
    // The first colon ends the name, so this line is a field called "Dear Bob" and the type after
    // it is part of its value.
    QTest::newRow("prose with a colon") << QByteArray("Dear Bob: Content-Type: multipart/mixed\n\n") << false;
    QTest::newRow("Content-Type after the blank line") << QByteArray("Subject: x\n\nContent-Type: multipart/mixed; "
                                                                     "boundary=b\n")
                                                       << false;
}

void TestMimeMessage::recognisesMime()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, mime);
    QCOMPARE(MimeMessage::isMime(text), mime);
}

void TestMimeMessage::splitsMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("unknown");

    const QByteArray oldShape = Mixed + "preamble\n--b\nContent-Type: text/plain\n\nline 1\nline 2\n\n--b\n"
                                        "Content-Type: application/pdf; name=\"r.pdf\"\nContent-Transfer-Encoding: "
                                        "base64\n\nQUJD\n--b--\n\nepilogue\n";
    const QStringList pdf{QStringLiteral("r.pdf|application/pdf|ABC")};
    QTest::newRow("the old shape") << oldShape << true << "line 1\nline 2\n" << pdf << QStringList();
    // The expected text is the same as for LF input, so text for the editor has LF whatever the
    // mail used.
    QTest::newRow("the old shape with CRLF") << crlf(oldShape) << true << "line 1\nline 2\n" << pdf << QStringList();
    // Spaces and tabs after a delimiter are ignored, and the closing delimiter is recognised
    // without a line break after it.
    QTest::newRow("unquoted boundary, padding after the delimiter, MIME-Version first")
        << QByteArray("MIME-Version: 1.0\nContent-type: MULTIPART/MIXED; boundary=b2\n\n--b2 \t\nContent-Type: "
                      "text/plain\n\nhi\n--b2--")
        << true << "hi" << QStringList() << QStringList();
    // A delimiter has to start its line and may be followed by white space but not by other text,
    // so " --b" and "--bc" stay in the first part. The two texts are joined with nothing between
    // them, hence "--bcy".
    QTest::newRow("boundary not at a line start, or followed by text, splits nothing")
        << Mixed + "--b\nContent-Type: text/plain\n\nx --b\n--bc\n--b\nContent-Type: text/plain\n\ny\n--b--\n"
        << true << "x --b\n--bcy" << QStringList() << QStringList();
    // isMime() still says yes here, as the header alone decides that. isSplit() is what tells a
    // caller that no parts were found and that the empty text is not the message.
    QTest::newRow("no delimiter: not split") << Mixed + "just text\n" << false << "" << QStringList() << QStringList();
    // The plain part is chosen by its type although the HTML comes first, and the HTML does not
    // turn into a file. The image has no name and gets "attachment-2.png": the number counts
    // parts, not files, and the alternative before it used up number 1.
    QTest::newRow("alternative: the plain part, nested")
        << Mixed + "--b\nContent-Type: multipart/alternative; boundary=\"alt\"\n\n--alt\nContent-Type: text/html\n\n"
                   "<p>html</p>\n--alt\nContent-Type: text/plain; charset=iso-8859-1\n"
                   "Content-Transfer-Encoding: quoted-printable\n\nGr=FC=DFe\n--alt--\n--b\nContent-Type: image/png\n"
                   "Content-Transfer-Encoding: base64\n\nUE5H\n--b--\n"
        << true << "Grüße" << QStringList{QStringLiteral("attachment-2.png|image/png|PNG")} << QStringList();
    QTest::newRow("alternative without plain: HTML as text")
        << QByteArray("Content-Type: multipart/alternative; boundary=\"alt\"\n\n--alt\nContent-Type: "
                      "text/html\n\n<p>a &lt; b</p><p>c</p>\n--alt--\n")
        << true << "a < b\nc\n"
        << QStringList() << QStringList();
    // An attachment disposition makes a text a file, and so does a name in Content-Type when there
    // is no disposition. An explicit "inline" wins over its file name, so " two" joins the text
    // with its own leading space.
    QTest::newRow("text attachments are files, inline text parts are joined")
        << Mixed + "--b\nContent-Type: text/plain\n\none\n--b\nContent-Type: text/plain\nContent-Disposition: "
                   "attachment\n\nfile\n--b\nContent-Type: text/plain; name=n.txt\n\nnamed\n--b\nContent-Type: "
                   "text/plain\nContent-Disposition: inline; filename=i.txt\n\n two\n--b--\n"
        << true << "one two"
        << QStringList{QStringLiteral("attachment-2.txt|text/plain|file"), QStringLiteral("n.txt|text/plain|named")}
        << QStringList();
    QTest::newRow("single part base64 text")
        << QByteArray("MIME-Version: 1.0\nContent-Type: text/plain; charset=\"utf-8\"\nContent-Transfer-Encoding: "
                      "base64\n\nR3LDvMOfZQo=\n")
        << true << "Grüße\n"
        << QStringList() << QStringList();
    // Text files keep every byte; only the text for the editor gets its line ends.
    QTest::newRow("base64 text in the mail form")
        << Mixed + "--b\nContent-Type: text/plain\nContent-Transfer-Encoding: base64\n\nYQ0KYg0K\n--b\n"
                   "Content-Type: text/plain; name=a.txt\nContent-Transfer-Encoding: base64\n\nYQ0KYg0K\n--b--\n"
        << true << "a\nb\n"
        << QStringList{QStringLiteral("a.txt|text/plain|a\r\nb\r\n")} << QStringList();
    // The two spellings differ only in case and count as one character set, so the list has one
    // entry.
    QTest::newRow("unknown charset noted once, read as UTF-8")
        << Mixed + "--b\nContent-Type: text/plain; charset=x-mine\n\n\xc3\xa4\n--b\nContent-Type: text/plain; "
                   "charset=X-Mine\n\nb\n--b--\n"
        << true << "äb" << QStringList() << QStringList{QStringLiteral("x-mine")};
    // The first part repeats the protected headers for older programs. It is neither text nor
    // file, yet it counts, so the names start at 2. The forwarded mail is kept whole and not
    // opened. A part without a type becomes a file with an empty type and the suffix ".bin".
    QTest::newRow("forwarded mail, no type, legacy display left out")
        << Mixed + "--b\nContent-Type: text/rfc822-headers; protected-headers=\"v1\"\n\nSubject: s\n--b\n"
                   "Content-Type: message/rfc822\n\nSubject: inner\n\nbody\n--b\nX-No-Type: 1\n\nraw\n--b--\n"
        << true << ""
        << QStringList{QStringLiteral("attachment-2.eml|message/rfc822|Subject: inner\n\nbody"),
                       QStringLiteral("attachment-3.bin||raw")}
        << QStringList();
    // The zero byte makes the part a file, since an editor could not hold it faithfully as text.
    // bytes() is needed for the input and for the expected value, or both would be cut short.
    QTest::newRow("text with a zero byte is a file, whole")
        << Mixed + bytes("--b\nContent-Type: text/plain\n\nab\0cd\n--b\nContent-Type: text/plain\n\nef\n--b--\n")
        << true << "ef" << QStringList{QString::fromLatin1(bytes("attachment-1.txt|text/plain|ab\0cd"))}
        << QStringList();
    // E4 alone is not valid UTF-8, so it is read as the Latin-1 "ä". No character set was named,
    // so none is reported as unknown.
    QTest::newRow("single text part, quoted-printable, Latin-1 without a charset")
        << QByteArray("Content-Type: text/plain\nContent-Transfer-Encoding: quoted-printable\n\nK=E4se =\nund Brot\n")
        << true << "Käse und Brot\n"
        << QStringList() << QStringList();
    // The delimiter comes before any blank line, so the body is empty. The file is still listed,
    // with a name and no bytes, and is not silently lost.
    QTest::newRow("part without a blank line is all header")
        << Mixed + "--b\nContent-Type: application/pdf; name=a.pdf\n--b--\n"
        << true << "" << QStringList{QStringLiteral("a.pdf|application/pdf|")} << QStringList();
}

void TestMimeMessage::splitsMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, split);
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    QFETCH(QStringList, unknown);
    // Each row has to pass isMime() first, also the one that is expected not to split, so a new
    // row must start with a header block it recognises.
    QVERIFY(MimeMessage::isMime(message));
    const MimeMessage mime(message);
    QCOMPARE(mime.isSplit(), split);
    QCOMPARE(mime.text(), text);
    QCOMPARE(describe(mime.attachments()), files);
    QCOMPARE(mime.unknownCharsets(), unknown);
}

// RFC 3156 signed mail: what the signature covers, byte for byte in its canonical CRLF form;
// the signature is no file. Protected headers of the outermost part, or of the signed one.
void TestMimeMessage::findsSignedPartsAndProtectedHeaders_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signedContent"); // empty: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("headers");

    // Its last LF is part of the signed content. signedMail below puts another one before the
    // delimiter, and that one belongs to the delimiter. Losing either would change what the
    // signature covers.
    const QByteArray inner("Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: quoted-printable\n\n"
                           "Gr=C3=BC=C3=9Fe\n");
    const QByteArray signature("-----BEGIN PGP SIGNATURE-----\n\nabc\n-----END PGP SIGNATURE-----\n");
    const QByteArray signedMail = "Content-Type: multipart/signed; micalg=pgp-sha256;\n protocol=\"application/"
                                  "pgp-signature\"; boundary=\"s\"\n\n--s\n" +
                                  inner + "\n--s\nContent-Type: application/pgp-signature; name=\"signature.asc\"\n\n" +
                                  signature + "\n--s--\n";
    // The message has bare LF, but the expected content has CRLF: the signature was made over that
    // form, and one differing byte would make a good signature fail.
    QTest::newRow("signed, LF") << signedMail << crlf(inner) << "Grüße\n" << QStringList() << QStringList();
    // The CRLF already there must not be converted again. CR CR LF would spoil the content just as
    // bare LF does.
    QTest::newRow("signed, CRLF kept as it is") << crlf(signedMail) << crlf(inner) << "Grüße\n"
                                                << QStringList() << QStringList();
    // The replacement hits both the protocol parameter and the type of the second part. Without
    // the PGP protocol nothing is offered for checking, the text is still read, and the signature
    // shows up as an ordinary file.
    QTest::newRow("S/MIME signature stays a file")
        << QByteArray(signedMail).replace("application/pgp-signature", "application/pkcs7-signature") << QByteArray()
        << "Grüße\n"
        << QStringList{QStringLiteral("signature.asc")} << QStringList();

    const QByteArray protectedInner(
        "Content-Type: multipart/mixed; protected-headers=\"v1\"; boundary=\"m\"\n"
        "Subject: =?utf-8?B?R3LDvMOfZQ==?=\nFrom: Alice <a@example.org>\nTo: b@example.org\n"
        "Date: Mon, 21 Dec 2026 14:00:00 +0000\nMessage-ID: <x@y>\n\n--m\n"
        "Content-Type: text/plain\n\nhi\n--m--\n");
    // Message-ID is in the input but not here: a fixed choice of fields is shown. The Subject is
    // decoded from its encoded word, and the Date stays as it was written.
    const QStringList protectedFields{QStringLiteral("Subject|Grüße"), QStringLiteral("From|Alice <a@example.org>"),
                                      QStringLiteral("To|b@example.org"),
                                      QStringLiteral("Date|Mon, 21 Dec 2026 14:00:00 +0000")};
    QTest::newRow("protected headers") << protectedInner << QByteArray() << "hi" << QStringList() << protectedFields;
    // The outermost part carries no protected headers, so those of the part inside the signature
    // are used. They are also part of the signed content, which starts at that part's own header.
    QTest::newRow("protected headers of the signed part")
        << "Content-Type: multipart/signed; protocol=\"application/pgp-signature\"; boundary=\"s\"\n\n--s\n" +
               protectedInner + "\n--s\nContent-Type: application/pgp-signature\n\n" + signature + "--s--\n"
        << crlf(protectedInner) << "hi" << QStringList() << protectedFields;
    // The same fields are in the header, but without the protected-headers parameter nothing says
    // that they repeat the mail's own, so none are reported.
    QTest::newRow("headers without the parameter are not shown")
        << QByteArray(protectedInner).replace("protected-headers=\"v1\"; ", "") << QByteArray() << "hi" << QStringList()
        << QStringList();
}

void TestMimeMessage::findsSignedPartsAndProtectedHeaders()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signedContent);
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    QFETCH(QStringList, headers);
    QVERIFY(MimeMessage::isMime(message));
    const MimeMessage mime(message);
    QCOMPARE(mime.text(), text);
    QStringList names;
    for (const MimeAttachment &file : mime.attachments())
        names << file.name;
    QCOMPARE(names, files);
    // An empty column stands for "no signed part". It is tested apart because first() must not be
    // called on an empty list.
    if (signedContent.isEmpty()) {
        QVERIFY(mime.signedParts().isEmpty());
    } else {
        QCOMPARE(mime.signedParts().size(), 1);
        QCOMPARE(mime.signedParts().first().content, signedContent);
        QVERIFY(mime.signedParts().first().signature.startsWith("-----BEGIN PGP SIGNATURE-----"));
    }
    QStringList shown;
    for (const MimeMessage::HeaderField &field : mime.protectedHeaders())
        shown << field.name + QLatin1Char('|') + field.value;
    QCOMPARE(shown, headers);
}

// A sender nests as many signed parts as he likes, each a run of GnuPG, and writes a Subject
// of megabytes: both are bounded.
void TestMimeMessage::boundsSignedPartsAndHeaders()
{
    // The header asks for protected headers, so the Subject of 1,048,576 characters really reaches
    // the limit checked at the end.
    QByteArray message("Content-Type: multipart/mixed; protected-headers=v1; boundary=m\nSubject: " +
                       QByteArray(1024 * 1024, 's') + "\n\n");
    // Four more than the limit, so that the limit and the count of those left out can both be
    // checked.
    for (int i = 0; i < MimeMessage::MaxSignedParts + 4; ++i)
        message += "--m\nContent-Type: multipart/signed; protocol=\"application/pgp-signature\"; boundary=s\n\n"
                   "--s\nContent-Type: text/plain\n\nx\n--s\nContent-Type: application/pgp-signature\n\nsig\n--s--\n";
    message += "--m--\n";
    const MimeMessage mime(message);
    QCOMPARE(mime.signedParts().size(), MimeMessage::MaxSignedParts);
    QCOMPARE(mime.signedPartsLeftOut(), 4);
    // Parts over the limit are left out of the signature check but not out of the text: there is
    // one "x" for each part, the four extra ones included.
    QCOMPARE(mime.text(), QString(MimeMessage::MaxSignedParts + 4, QLatin1Char('x')));
    QCOMPARE(mime.protectedHeaders().size(), 1);
    // The value is cut to 998 characters and gets an ellipsis, 999 in all, so a reader can see
    // that something is missing.
    QCOMPARE(mime.protectedHeaders().first().value, QString(998, QLatin1Char('s')) + QChar(0x2026));
}

// Parts of one multipart as "<type>|<body>", with the edges of the split: empty bodies, a
// missing closing delimiter, a message cut off right after a delimiter.
void TestMimeMessage::splitsEntities_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("multipart");
    QTest::addColumn<QStringList>("parts");
    // One LF does two jobs here: it is the blank line that ends the header and the line break in
    // front of the next delimiter. A parser that wanted a separate break would miss the delimiter
    // and swallow the second part.
    QTest::newRow("delimiter right after the blank line gives an empty body")
        << Mixed + "--b\nContent-Type: a/b\n\n--b\nContent-Type: c/d\n\nx\n--b--\n"
        << true << QStringList{QStringLiteral("a/b|"), QStringLiteral("c/d|x")};
    QTest::newRow("delimiter right after a delimiter gives an empty part")
        << Mixed + "--b\n--b\nContent-Type: c/d\n\nx" << true
        << QStringList{QStringLiteral("|"), QStringLiteral("c/d|x")};
    QTest::newRow("without a closing delimiter the last body runs to the end")
        << Mixed + "--b\nContent-Type: a/b\n\nrest\nof it" << true << QStringList{QStringLiteral("a/b|rest\nof it")};
    // The entity is still a multipart, only with no children. What follows the closing delimiter
    // is epilogue, even if it looks like a part.
    QTest::newRow("first delimiter is the closing one") << Mixed + "--b--\n\nContent-Type: a/b\n\nx\n"
                                                        << true << QStringList();
    // A delimiter that ends the message without a line break opens no part. In the next row the
    // single hyphen is half of a closing mark and opens none either.
    QTest::newRow("ends with the delimiter") << Mixed + "--b" << true << QStringList();
    QTest::newRow("ends in one hyphen") << Mixed + "--b-" << true << QStringList();
    // Of the three LF the first ends the delimiter line, the second is the blank line that ends an
    // empty header, and the third is the body.
    QTest::newRow("ends after the blank line") << Mixed + "--b\n\n\n" << true << QStringList{QStringLiteral("|\n")};
    // With an empty boundary every line of two hyphens, such as the one above a mail signature,
    // would count as a delimiter, so such a message is treated as a single body.
    QTest::newRow("empty boundary splits nothing")
        << QByteArray("Content-Type: multipart/mixed; boundary=\"\"\n\n--\nContent-Type: a/b\n\nx\n") << false
        << QStringList();
}

void TestMimeMessage::splitsEntities()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, multipart);
    QFETCH(QStringList, parts);
    const MimeEntity root = MimeEntity::parse(message);
    QCOMPARE(root.isMultipart(), multipart);
    QStringList seen;
    for (const MimeEntity &part : root.children())
        seen << part.header().mimeType() + QLatin1Char('|') + QString::fromLatin1(part.body());
    QCOMPARE(seen, parts);
}

void TestMimeMessage::stopsAtTheDepthLimit()
{
    // Every level opens the next one: past the limit a multipart is one file.
    QByteArray message;
    // Ten levels beyond the limit, so the parser has to stop by itself and not because the input
    // ends.
    const int levels = MimeEntity::MaxDepth + 10;
    // Each level has a boundary of its own, l0, l1 and so on, and none is closed, so each body
    // runs to the end of the message and holds all deeper levels.
    for (int i = 0; i < levels; ++i)
        message += "Content-Type: multipart/mixed; boundary=\"l" + QByteArray::number(i) + "\"\n\n--l" +
                   QByteArray::number(i) + "\n";
    message += "Content-Type: text/plain\n\ndeep\n";
    const MimeEntity root = MimeEntity::parse(message);
    int depth = 0;
    const MimeEntity *entity = &root;
    // Follows the single child down and counts the steps. Checking for exactly one child also
    // keeps first() away from an empty list. The pointer leads into root, which has to outlive the
    // loop.
    while (entity->isMultipart() && entity->children().size() == 1) {
        entity = &entity->children().first();
        ++depth;
    }
    QCOMPARE(depth, MimeEntity::MaxDepth);
    // The part at the limit keeps its multipart type in the header but is not opened, so
    // isMultipart() tells what was done and not what the header claims.
    QVERIFY(!entity->isMultipart());
    QCOMPARE(entity->header().mimeType(), QStringLiteral("multipart/mixed"));
    const MimeMessage mime(message);
    QCOMPARE(mime.text(), QString());
    // The unopened rest is handed over as one file and not dropped. The innermost "deep" is inside
    // it and therefore does not appear as text.
    QCOMPARE(mime.attachments().size(), 1);
    QCOMPARE(mime.attachments().first().name, QStringLiteral("attachment-1.bin"));
}

void TestMimeMessage::makesNamesSafe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "Bericht Grüße.pdf"
                           << "Bericht Grüße.pdf";
    // Slash and backslash both end a folder name whatever the platform, as a sender may use
    // either. What stands after the last one is kept.
    QTest::newRow("paths of both kinds") << "../..\\Windows/evil.exe"
                                         << "evil.exe";
    // U+202E makes the text after it display from right to left, so a name could look as if it
    // ended in another suffix. It goes, as do the control character U+0001 and the isolate U+2066.
    QTest::newRow("control and direction characters") << QStringLiteral("a\u0001b\u202Etxt.exe\u2066") << "abtxt.exe";
    QTest::newRow("leading dots") << "...bashrc"
                                  << "bashrc";
    // An empty result is possible, so a caller has to be ready to supply a name.
    QTest::newRow("only dots") << ".."
                               << "";
    // The limit counts UTF-8 bytes, not characters: "ü" takes 2, so 125 of them and ".pdf" make
    // 254 bytes, and one more would make 256. The cut falls between characters and never inside
    // one.
    QTest::newRow("cut to 255 bytes, suffix kept")
        << QString(300, QChar(0xfc)) + QStringLiteral(".pdf") << QString(125, QChar(0xfc)) + QStringLiteral(".pdf");
    // What follows the dot is far too long to be kept as a suffix, so the end is simply cut off: 2
    // + 253 = 255 bytes.
    QTest::newRow("cut without a short suffix") << QStringLiteral("a.") + QString(300, QLatin1Char('b'))
                                                << QStringLiteral("a.") + QString(253, QLatin1Char('b'));
}

void TestMimeMessage::makesNamesSafe()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(MimeMessage::safeFileName(name), safe);
}

void TestMimeMessage::convertsHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // The end of the paragraph and the start of the div together give one line break, not two. A
    // line break in the source counts as a space, runs of white space shrink to one, and the title
    // and the style rules do not appear.
    QTest::newRow("blocks, breaks, spaces")
        << "<html><head><title>T</title><style>p{}</style></head><body><p>One\n  two</p><div>three<br>four</div>"
           "</body></html>"
        << "One two\nthree\nfour\n";
    // Decimal and hex references are both read: 65 is "A" and hex 42 is "B". Number 0 becomes the
    // replacement character, so no zero byte gets into the text. An unknown name and a lone
    // ampersand stay as they are.
    QTest::newRow("references") << "&amp;&lt;&gt;&quot;&#65;&#x42;&#0;&bogus; &"
                                << "&<>\"AB\uFFFD&bogus; &\n";
    // The script goes together with its content, not just its tags. Nothing is put in its place,
    // so the letters around it close up to "abd".
    QTest::newRow("scripts and comments go") << "a<script>alert(1)</script>b<!-- c -->d"
                                             << "abd\n";
    // The unfinished tag is dropped up to the end of the input, and the space before it goes as
    // trailing white space.
    QTest::newRow("tag without an end") << "text <b"
                                        << "text\n";
}

void TestMimeMessage::convertsHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(HtmlText::toPlainText(html), text);
}

// Runs the tests with a QCoreApplication, so they need no display. The class is defined in this
// .cpp file, so the code moc generates for it has to be included below, after the class
// definition.
QTEST_GUILESS_MAIN(TestMimeMessage)
#include "tst_mimemessage.moc"
