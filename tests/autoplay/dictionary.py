"""A language's dictionary (data/localization/uiText_NAME.csv) as the screen shows its texts."""
import os
import re

# The screen shows a text without its rich-text tags.
TAG = re.compile(r"</?(color|b|i|size|u|s)(=[^>]*)?>", re.I)


def path(data, language):
    return os.path.join(data, "localization", "uiText_%s.csv" % language)


def languages(data):
    """The names a phone's language may take: one a dictionary."""
    folder = os.path.join(data, "localization")
    return sorted(n[len("uiText_"):-len(".csv")] for n in os.listdir(folder)
                  if n.startswith("uiText_") and n.endswith(".csv"))


def read(data, language):
    """{key: text}; an unreadable dictionary is empty (the checks that use it then find nothing)."""
    texts = {}
    try:
        with open(path(data, language), encoding="utf-8") as f:
            for line in f.read().split("\n")[1:]:
                key, sep, value = line.partition("|")
                if sep and key.strip().isdigit():
                    texts[key.strip()] = TAG.sub("", value.strip())
    except OSError:
        pass
    return texts
