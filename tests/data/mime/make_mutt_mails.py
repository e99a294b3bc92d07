#!/usr/bin/env python3
"""Makes the mails of tests/data/mime/mails as real mail programs send them, and what a reader
must see of each in mails/expected.json:

    make_mutt_mails.py            (needs mutt, neomutt, tmux and gpg)

mutt and neomutt are driven in a tmux session: each gets a message on its command line, shows
its compose menu with the security choices of its muttrc, and is told to send; its sendmail
is a script that writes the mail into a file. Alice (tests/data/alice.sec.asc, no passphrase)
signs and is the recipient, so a test that holds her key reads every mail. The mail that is
signed and then encrypted as two steps (RFC 3156 section 6.1, which neither program writes) is
built with Python's email package, signed and encrypted with gpg.

The files are committed; run this again only to change them, and say which versions made them
(expected.json names them).
"""
import base64
import email.policy
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from email.message import EmailMessage
from email.mime.application import MIMEApplication
from email.mime.base import MIMEBase
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
OUT = os.path.join(HERE, "mails")
ALICE = "518DF6031E876792566F6DCEA37B52948A06FD8E"
ALICE_UID = "Alice Example <alice@example.org>"

UTF8_TEXT = "Grüße aus Köln, Bob.\nDer Bericht: 3 € pro Stück.\n"
LATIN1_TEXT = "Hallo Bob,\nçà et là, ½ Stück Käse.\n"
PDF = b"%PDF-1.4\n" + bytes(range(256)) * 4 + b"\n%%EOF\n"
CRLF_TEXT = b"line one\r\nline two\r\n"  # a Windows text file, 20 bytes


def version(program):
    option = "--version" if program == "gpg" else "-v"
    first = subprocess.run([program, option], capture_output=True, text=True).stdout.splitlines()
    return first[0].strip() if first else program


def tmux(*args):
    return subprocess.run(["tmux", "-L", "sealpad-mails"] + list(args), capture_output=True, text=True)


def screen():
    return tmux("capture-pane", "-p").stdout


def wait_for(predicate, what, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        if predicate():
            return
        time.sleep(0.2)
    raise SystemExit("timed out waiting for %s; screen:\n%s" % (what, screen()))


def muttrc(work, settings):
    lines = [
        'set folder="%s"' % work,
        'set spoolfile="%s/inbox"' % work,
        'set record=""',
        "set postpone=no",
        'set sendmail="%s/capture.sh"' % work,
        'set from="%s"' % ALICE_UID,
        "set use_from=yes",
        'set editor="true"',
        "set edit_headers=no",
        "set askcc=no",
        "set askbcc=no",
        "set sleep_time=0",
        "set abort_unmodified=no",
        "set fast_reply=yes",
        'set pgp_default_key="%s"' % ALICE,
        'set pgp_sign_as="%s"' % ALICE,
        "set pgp_self_encrypt=yes",
        "set crypt_opportunistic_encrypt=no",
        "set crypt_verify_sig=no",
    ]
    return "\n".join(lines + settings) + "\n"


# The classic back-end's commands, as Debian's example gpg.rc has them.
CLASSIC = [
    "set crypt_use_gpgme=no",
    'set pgp_sign_command="gpg --no-verbose --batch --quiet --output - --armor --detach-sign --textmode %?a?-u %a? %f"',
    'set pgp_clearsign_command="gpg --no-verbose --batch --quiet --output - --armor --textmode --clearsign %?a?-u %a? %f"',
    'set pgp_encrypt_only_command="/usr/lib/mutt/pgpewrap gpg --batch --quiet --no-verbose --output - --encrypt '
    '--textmode --armor --always-trust -- -r %r -- %f"',
    'set pgp_encrypt_sign_command="/usr/lib/mutt/pgpewrap gpg --batch --quiet --no-verbose --textmode --output - '
    '--encrypt --sign %?a?-u %a? --armor --always-trust -- -r %r -- %f"',
    'set pgp_list_pubring_command="gpg --no-verbose --batch --quiet --with-colons --with-fingerprint '
    '--with-fingerprint --list-keys %r"',
    'set pgp_list_secring_command="gpg --no-verbose --batch --quiet --with-colons --with-fingerprint '
    '--with-fingerprint --list-secret-keys %r"',
    'set pgp_good_sign="^\\\\[GNUPG:\\\\] GOODSIG"',
    "set pgp_autoinline=yes",
    "set pgp_replyinline=yes",
]


def send_with(program, work, env, name, settings, subject, body, attachments=()):
    with open(os.path.join(work, "muttrc"), "w") as f:
        f.write(muttrc(work, settings))
    with open(os.path.join(work, "body.txt"), "wb") as f:
        f.write(body)
    out = os.path.join(work, name + ".eml")
    if os.path.exists(out):
        os.remove(out)
    command = [program, "-n", "-F", os.path.join(work, "muttrc"), "-s", subject, "-i", os.path.join(work, "body.txt")]
    for path in attachments:
        command += ["-a", path]
    command += ["--", "alice@example.org"]
    shell = " ".join("'%s'" % part.replace("'", "'\\''") for part in command)
    envs = " ".join("%s='%s'" % item for item in env.items())
    tmux("new-session", "-d", "-x", "220", "-y", "50", "cd '%s' && env %s MAIL_OUT='%s' %s; echo EXIT=$?; sleep 30" % (work, envs, out, shell))
    try:
        # The prompts for what the command line gave already (To, Subject) are confirmed.
        end = time.time() + 30
        answered = set()
        while "Compose" not in screen() and time.time() < end:
            time.sleep(0.3)
            for prompt in ("To:", "Subject:"):
                if prompt not in answered and any(line.startswith(prompt) for line in screen().splitlines()):
                    answered.add(prompt)
                    tmux("send-keys", "Enter")
        wait_for(lambda: "Compose" in screen(), "the compose menu")
        # A key typed before the menu reads its input is lost: send again while it shows.
        end = time.time() + 30
        while not (os.path.exists(out) and os.path.getsize(out) > 0) and time.time() < end:
            if "Compose" in screen():
                tmux("send-keys", "y")
            time.sleep(1)
        wait_for(lambda: os.path.exists(out) and os.path.getsize(out) > 0, "the sent mail")
        time.sleep(0.5)
    finally:
        tmux("kill-server")
    with open(out, "rb") as f:
        return f.read()


def gpg(home, args, data):
    run = subprocess.run(["gpg", "--homedir", home, "--batch", "--yes", "--no-tty"] + args, input=data,
                         capture_output=True)
    if run.returncode != 0:
        raise SystemExit("gpg %s failed: %s" % (args, run.stderr.decode()))
    return run.stdout


def signed_then_encrypted(home):
    # The signed entity in its canonical form: CRLF line ends, as the signature covers it.
    inner = MIMEMultipart("mixed")
    inner.attach(MIMEText(UTF8_TEXT, "plain", "utf-8"))
    attachment = MIMEApplication(PDF, "pdf", name="report.pdf")
    attachment.add_header("Content-Disposition", "attachment", filename="report.pdf")
    inner.attach(attachment)
    signed_bytes = inner.as_bytes(policy=email.policy.SMTP)
    signature = gpg(home, ["--local-user", ALICE, "--armor", "--detach-sign", "--digest-algo", "SHA256"], signed_bytes)
    # The signed part goes in as its bytes, so that nothing re-wraps what was signed.
    boundary = "=-signed-b0undary"
    wrapped = (b'Content-Type: multipart/signed; micalg=pgp-sha256; protocol="application/pgp-signature";\r\n'
               b' boundary="' + boundary.encode() + b'"\r\n\r\n'
               b"--" + boundary.encode() + b"\r\n" + signed_bytes + b"\r\n"
               b"--" + boundary.encode() + b"\r\n"
               b'Content-Type: application/pgp-signature; name="signature.asc"\r\n'
               b'Content-Disposition: attachment; filename="signature.asc"\r\n\r\n' + signature +
               b"\r\n--" + boundary.encode() + b"--\r\n")
    encrypted = gpg(home, ["--armor", "--encrypt", "--recipient", ALICE, "--trust-model", "always"], wrapped)
    outer = MIMEMultipart("encrypted", protocol="application/pgp-encrypted")
    outer["Subject"] = "..."
    outer["From"] = ALICE_UID
    control = MIMEBase("application", "pgp-encrypted")
    control.set_payload("Version: 1\n")
    outer.attach(control)
    body = MIMEBase("application", "octet-stream", name="encrypted.asc")
    body.set_payload(encrypted.decode("ascii"))
    outer.attach(body)
    return outer.as_bytes()


def entry(data):
    return base64.b64encode(data).decode("ascii")


def main():
    for tool in ("mutt", "neomutt", "tmux", "gpg"):
        if not shutil.which(tool):
            raise SystemExit("%s is not installed" % tool)
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="sealpad-mails-")
    home = os.path.join(work, "gnupg")
    os.mkdir(home, 0o700)
    try:
        with open(os.path.join(DATA, "alice.sec.asc"), "rb") as f:
            gpg(home, ["--import"], f.read())
        gpg(home, ["--import-ownertrust"], (ALICE + ":6:\n").encode())
        with open(os.path.join(work, "capture.sh"), "w") as f:
            f.write('#!/bin/sh\ncat > "$MAIL_OUT"\n')
        os.chmod(os.path.join(work, "capture.sh"), 0o755)
        open(os.path.join(work, "inbox"), "w").close()
        pdf = os.path.join(work, "report.pdf")
        with open(pdf, "wb") as f:
            f.write(PDF)
        crlf = os.path.join(work, "windows.txt")
        with open(crlf, "wb") as f:
            f.write(CRLF_TEXT)
        env = {"GNUPGHOME": home, "LC_ALL": "C.UTF-8", "TERM": "xterm"}
        pgpmime = ["set crypt_use_gpgme=yes", "set pgp_autoinline=no"]
        protected = ["set crypt_protected_headers_write=yes"]
        both = ["set crypt_autosign=yes", "set crypt_autoencrypt=yes"]
        mutt, neomutt = version("mutt"), version("neomutt")
        files = []
        cases = [
            # name, program, settings, subject, body bytes, expected text, attachments, action, signed
            ("utf8-qp-protected", "mutt", pgpmime + protected + both + ['set send_charset="utf-8"', "set allow_8bit=no"],
             "Quarterly report", UTF8_TEXT.encode(), UTF8_TEXT, [], "decrypt", True),
            ("latin1-8bit", "mutt",
             pgpmime + protected + ["set crypt_autoencrypt=yes", 'set send_charset="iso-8859-1"', "set allow_8bit=yes"],
             "Käse", LATIN1_TEXT.encode("utf-8"), LATIN1_TEXT, [], "decrypt", False),
            # Signed content is 7bit (RFC 3156): 8bit text comes only encrypted alone.
            ("utf8-8bit", "mutt",
             pgpmime + protected + ["set crypt_autoencrypt=yes", 'set send_charset="utf-8"', "set allow_8bit=yes"],
             "Grüße", UTF8_TEXT.encode(), UTF8_TEXT, [], "decrypt", False),
            ("utf8-neomutt", "neomutt", pgpmime + protected + both + ['set send_charset="utf-8"', "set allow_8bit=yes"],
             "Grüße", UTF8_TEXT.encode(), UTF8_TEXT, [], "decrypt", True),
            ("attachments", "mutt", pgpmime + protected + both + ['set send_charset="utf-8"'],
             "Two files", UTF8_TEXT.encode(), UTF8_TEXT,
             [(pdf, "report.pdf", PDF), (crlf, "windows.txt", CRLF_TEXT)], "decrypt", True),
            ("signed-only", "mutt", pgpmime + ["set crypt_autosign=yes", 'set send_charset="utf-8"'],
             "Signed", UTF8_TEXT.encode(), UTF8_TEXT, [(pdf, "report.pdf", PDF)], "verify", True),
            ("signed-only-neomutt", "neomutt", pgpmime + ["set crypt_autosign=yes", 'set send_charset="utf-8"'],
             "Signed", UTF8_TEXT.encode(), UTF8_TEXT, [], "verify", True),
            ("inline-encrypted", "mutt", CLASSIC + ["set crypt_autoencrypt=yes", 'set send_charset="utf-8"'],
             "Inline", UTF8_TEXT.encode(), UTF8_TEXT, [], "decrypt", False),
            ("inline-signed-encrypted", "mutt", CLASSIC + both + ['set send_charset="utf-8"'],
             "Inline", UTF8_TEXT.encode(), UTF8_TEXT, [], "decrypt", True),
            ("inline-clearsigned", "mutt", CLASSIC + ["set crypt_autosign=yes", 'set send_charset="utf-8"'],
             "Inline", UTF8_TEXT.encode(), UTF8_TEXT, [], "verify", True),
        ]
        for name, program, settings, subject, body, text, attached, action, signed in cases:
            # A terminal program driven by keys now and then misses one: try again.
            for attempt in range(3):
                try:
                    mail = send_with(program, work, env, name, settings, subject, body, [a[0] for a in attached])
                    break
                except SystemExit:
                    if attempt == 2:
                        raise
            with open(os.path.join(OUT, name + ".eml"), "wb") as f:
                f.write(mail)
            files.append({
                "case": name, "program": mutt if program == "mutt" else neomutt, "action": action,
                "text": text, "subject": subject if "set crypt_protected_headers_write=yes" in settings else "",
                "signer": ALICE_UID if signed else "",
                "files": [{"name": a[1], "data": entry(a[2])} for a in attached],
            })
        mail = signed_then_encrypted(home)
        with open(os.path.join(OUT, "signed-then-encrypted.eml"), "wb") as f:
            f.write(mail)
        files.append({"case": "signed-then-encrypted", "program": "Python %s email package, %s" % (
            sys.version.split()[0], version("gpg")), "action": "decrypt", "text": UTF8_TEXT, "subject": "",
            "signer": ALICE_UID, "files": [{"name": "report.pdf", "data": entry(PDF)}]})
        with open(os.path.join(OUT, "expected.json"), "w") as f:
            json.dump(files, f, indent=1, ensure_ascii=False)
            f.write("\n")
    finally:
        subprocess.run(["gpgconf", "--homedir", home, "--kill", "all"], capture_output=True)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
