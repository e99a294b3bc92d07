#!/usr/bin/env python3
"""Writes a multipart/mixed message built by Python's standard email package to standard
output: a short text part and the given PDF file as an attachment.

    make_message.py legacy|modern FILE.pdf

legacy: the email.mime classes (the Content-Type line comes first, the file name is the
        name parameter of the attachment's Content-Type)
modern: email.message.EmailMessage (MIME-Version comes first, the file name is only in
        the Content-Disposition field)
"""
import email.policy
import os
import sys
from email.message import EmailMessage
from email.mime.application import MIMEApplication
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText

TEXT = "Hello Bob,\nthe report is attached.\n"


def main():
    style, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        data = f.read()
    name = os.path.basename(path)
    if style == "legacy":
        message = MIMEMultipart()
        message.attach(MIMEText(TEXT))
        attachment = MIMEApplication(data, "pdf", name=name)
        attachment.add_header("Content-Disposition", "attachment", filename=name)
        message.attach(attachment)
        out = message.as_bytes()
    else:
        message = EmailMessage()
        message.set_content(TEXT)
        message.add_attachment(data, maintype="application", subtype="pdf", filename=name)
        out = message.as_bytes(policy=email.policy.default)
    sys.stdout.buffer.write(out)


if __name__ == "__main__":
    main()
