#!/usr/bin/env python3
"""Writes one mail as Python's standard email package builds it, with what a reader should
see of it, as JSON on standard output:

    real_mail.py CASE

{"message": base64 of the mail, "text": the text a reader sees,
 "files": [{"name": proposed file name, "type": content type, "data": base64 of the original bytes}]}

The file bytes are the ones handed to the email package, so a reader that decodes the mail
must give back exactly these. Texts end with a line break: the package adds one to a text
without it.
"""
import base64
import email.policy
import json
import sys
from email.header import Header
from email.message import EmailMessage
from email.mime.application import MIMEApplication
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText

TEXT = "Hello Bob,\nthe report is attached.\n"
PDF = b"%PDF-1.4\n" + bytes(range(256)) * 4 + b"\n%%EOF\n"
PNG = b"\x89PNG\r\n\x1a\n" + bytes(range(255, -1, -1)) * 3
CSV = ("name;amount;note\nM\u00fcller;=1+2;\u201cquoted\u201d, with a comma\n"
       "Long line;" + "x" * 120 + ";end\nTab\there;  trailing spaces  \n")
PATCH = ("diff --git a/main.c b/main.c\n--- a/main.c\n+++ b/main.c\n@@ -1,3 +1,3 @@\n"
         " int main(void)\n-{ return 1; }\n+{ return 0; }\n")
KEY = ("-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmDMEZXXXXXYJKwYBBAHaRw8BAQdA\n=abcd\n"
       "-----END PGP PUBLIC KEY BLOCK-----\n")
HTML = ("<html><head><title>Report</title><style>p { color: red; }</style></head><body>"
        "<p>Hello Bob,</p>\n<p>the <b>numbers</b> &amp; notes&#8211;all&#x20ac; attached.<br>Alice</p></body></html>\n")
HTML_AS_TEXT = "Hello Bob,\nthe numbers & notes\u2013all\u20ac attached.\nAlice\n"


def file_entry(name, ctype, data):
    return {"name": name, "type": ctype, "data": base64.b64encode(data).decode("ascii")}


def modern(policy):
    message = EmailMessage(policy=policy)
    message["Subject"] = "Report"
    message.set_content(TEXT)
    message.add_attachment(PDF, maintype="application", subtype="pdf", filename="report.pdf")
    message.add_attachment(CSV, subtype="csv", filename="numbers.csv", cte="quoted-printable")
    message.add_attachment(PATCH, subtype="x-diff", filename="fix.patch", cte="7bit")
    message.add_attachment(KEY.encode("ascii"), maintype="application", subtype="pgp-keys",
                           filename="alice.asc", cte="7bit")
    return message.as_bytes(policy=policy), TEXT, [
        file_entry("report.pdf", "application/pdf", PDF),
        file_entry("numbers.csv", "text/csv", CSV.encode("utf-8")),
        file_entry("fix.patch", "text/x-diff", PATCH.encode("ascii")),
        file_entry("alice.asc", "application/pgp-keys", KEY.encode("ascii")),
    ]


def build(case):
    if case == "policy default":
        return modern(email.policy.default)
    if case == "policy SMTP":
        return modern(email.policy.SMTP)
    if case == "legacy":
        message = MIMEMultipart()
        message.attach(MIMEText(TEXT))
        attachment = MIMEApplication(PDF, "pdf", name="report.pdf")
        attachment.add_header("Content-Disposition", "attachment", filename="report.pdf")
        message.attach(attachment)
        return message.as_bytes(), TEXT, [file_entry("report.pdf", "application/pdf", PDF)]
    if case == "alternative with HTML":
        message = EmailMessage()
        message.set_content(TEXT)
        message.add_alternative(HTML, subtype="html")
        message.add_attachment(PNG, maintype="image", subtype="png", filename="chart.png")
        return message.as_bytes(), TEXT, [file_entry("chart.png", "image/png", PNG)]
    if case == "HTML only":
        message = EmailMessage()
        message.set_content(HTML, subtype="html")
        message.add_attachment(HTML, subtype="html", filename="page.html", cte="8bit")
        return message.as_bytes(), HTML_AS_TEXT, [file_entry("page.html", "text/html", HTML.encode("utf-8"))]
    if case == "base64 text":
        text = "Gr\u00fc\u00dfe aus M\u00fcnchen,\nBob \u2013 \U0001f511\n"
        message = MIMEMultipart()
        message.attach(MIMEText(text, "plain", "utf-8"))
        message.attach(MIMEApplication(PATCH.encode("ascii"), "octet-stream"))
        # The second part has no name: one is made from its place and type.
        return message.as_bytes(), text, [file_entry("attachment-2.bin", "application/octet-stream",
                                                     PATCH.encode("ascii"))]
    if case == "ISO-8859-1 text":
        text = "Gr\u00fc\u00dfe, \u00e0 bient\u00f4t \u00a7 \u00bd\n"
        message = MIMEMultipart()
        message.attach(MIMEText(text, "plain", "iso-8859-1"))
        koi = MIMEText("\u041f\u0440\u0438\u0432\u0435\u0442\n", "plain", "koi8-r")
        message.attach(koi)
        return message.as_bytes(), text + "\u041f\u0440\u0438\u0432\u0435\u0442\n", []
    if case == "RFC 2231 names":
        message = EmailMessage()
        message.set_content(TEXT)
        short = "Bericht Gr\u00fc\u00dfe.pdf"
        long = "Jahresabschluss \u00fcbersicht " + "sehr lange Zusammenfassung " * 4 + "\u00e4\u00f6\u00fc.pdf"
        message.add_attachment(PDF, maintype="application", subtype="pdf", filename=short)
        message.add_attachment(b"second", maintype="application", subtype="octet-stream", filename=long)
        return message.as_bytes(), TEXT, [file_entry(short, "application/pdf", PDF),
                                          file_entry(long, "application/octet-stream", b"second")]
    if case == "RFC 2047 names":
        message = MIMEMultipart()
        message.attach(MIMEText(TEXT))
        first = MIMEApplication(PDF, "pdf")
        first.add_header("Content-Disposition", "attachment",
                         filename=Header("Gr\u00fc\u00dfe \u20ac.pdf", "utf-8").encode())
        message.attach(first)
        # Named in Content-Type only, Q-encoded Latin-1.
        second = MIMEApplication(b"latin", "octet-stream")
        second.set_param("name", Header("r\u00e9sum\u00e9.txt", "iso-8859-1").encode())
        message.attach(second)
        # Quoted with a ";" inside, folded with a tab.
        third = MIMEApplication(b"third", "octet-stream")
        third.add_header("Content-Disposition", "attachment", filename='a;b "c".txt')
        message.attach(third)
        out = message.as_bytes().replace(b'attachment; filename="a;b', b'attachment;\n\tfilename="a;b')
        return out, TEXT, [file_entry("Gr\u00fc\u00dfe \u20ac.pdf", "application/pdf", PDF),
                           file_entry("r\u00e9sum\u00e9.txt", "application/octet-stream", b"latin"),
                           file_entry('a;b "c".txt', "application/octet-stream", b"third")]
    if case == "protected headers":
        message = EmailMessage()
        message["Subject"] = "Quarterly numbers"
        message["From"] = "Alice <alice@example.org>"
        message["To"] = "Bob <bob@example.org>"
        message.set_content(TEXT)
        message.add_attachment(PDF, maintype="application", subtype="pdf", filename="report.pdf")
        message.set_param("protected-headers", "v1")
        legacy = EmailMessage()
        legacy.set_content("Subject: Quarterly numbers\n", disposition="inline")
        legacy.replace_header("Content-Type", "text/rfc822-headers")
        legacy.set_param("protected-headers", "v1")
        message.get_payload().insert(0, legacy)
        return message.as_bytes(), TEXT, [file_entry("report.pdf", "application/pdf", PDF)]
    raise SystemExit("unknown case " + case)


def main():
    message, text, files = build(sys.argv[1])
    json.dump({"message": base64.b64encode(message).decode("ascii"), "text": text, "files": files},
              sys.stdout)


if __name__ == "__main__":
    main()
