#!/usr/bin/env python3
"""Prints the text that Python's email package takes from each message of the
mail files named, in the form of the tool's decoded_text program: the text/plain
part that is no attachment, first in depth through the multiparts (a message
part is not looked into), with its transfer encoding undone."""
import email
import mailbox
import sys


def text_part(message):
    if message.get_content_maintype() == "multipart":
        payload = message.get_payload()
        if not isinstance(payload, list):
            return None
        for part in payload:
            text = text_part(part)
            if text is not None:
                return text
        return None
    if (message.get_content_type() == "text/plain"
            and message.get_content_disposition() != "attachment"):
        return message.get_payload(decode=True)
    return None


def show(label, message, out):
    out.write(b"== " + label.encode() + b"\n")
    text = text_part(message)
    if text is None:
        out.write(b"none\n")
    else:
        out.write(b"text %d\n" % len(text) + text + b"\n")


def main():
    out = sys.stdout.buffer
    for path in sys.argv[1:]:
        name = path.replace("\\", "/").rsplit("/", 1)[-1]
        with open(path, "rb") as f:
            first = f.read(5)
        if first == b"From ":
            for number, message in enumerate(mailbox.mbox(path, create=False), 1):
                show("%s #%d" % (name, number), message, out)
        else:
            with open(path, "rb") as f:
                show(name, email.message_from_bytes(f.read()), out)


main()
