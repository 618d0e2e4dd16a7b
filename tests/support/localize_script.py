#!/usr/bin/env python3
"""Writes a driver script in another language: every quoted text that the English dictionary
holds becomes that key's text in the language's dictionary (the story's keys first, as a word like
"Confirm" has other keys too). Usage: localize_script.py DATA LANGUAGE < script > script."""
import re
import sys

TAG = re.compile(r"</?color[^>]*>")


def dictionary(data, language):
    texts = {}
    with open(f"{data}/localization/uiText_{language}.csv", encoding="utf-8") as f:
        for line in f.read().split("\n")[1:]:
            if "|" in line:
                key, value = line.split("|", 1)
                # The driver reads a text as it shows, without its colour tags.
                texts[key] = TAG.sub("", value.strip())
    return texts


def story_first(key):
    return (0 if key.startswith(("34", "38", "39")) else 1, key)


def quoted(rest):
    """The first quoted argument of a command line: (start, end, unescaped text) or None."""
    start = rest.find('"')
    if start < 0:
        return None
    out, i = [], start + 1
    while i < len(rest):
        if rest[i] == "\\" and i + 1 < len(rest):
            out.append(rest[i + 1])
            i += 2
            continue
        if rest[i] == '"':
            return start, i + 1, "".join(out)
        out.append(rest[i])
        i += 1
    return None


def main():
    data, language = sys.argv[1], sys.argv[2]
    english, target = dictionary(data, "English"), dictionary(data, language)
    keyOf = {}
    for key in sorted(english, key=story_first):
        keyOf.setdefault(english[key], key)
    for line in sys.stdin:
        command = line.split(" ", 1)[0]
        found = quoted(line) if command in ("until-text", "tap-text") else None
        if found and found[2] in keyOf and keyOf[found[2]] in target:
            start, end, _ = found
            text = target[keyOf[found[2]]].replace("\\", "\\\\").replace('"', '\\"')
            line = line[:start] + '"' + text + '"' + line[end:]
        sys.stdout.write(line)


main()
