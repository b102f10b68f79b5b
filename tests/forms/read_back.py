#!/usr/bin/env python3
"""Reads a written form back with a real parser and prints what it found as JSON.

  read_back.py csv FILE            the rows, as Python's csv module reads them (strict)
  read_back.py markdown CMARK FILE the document's top-level blocks, as cmark parses them
"""
import csv
import json
import subprocess
import sys
import xml.etree.ElementTree as ET


def read_csv(path):
    csv.field_size_limit(sys.maxsize)
    with open(path, newline='', encoding='utf-8', errors='strict') as f:
        return list(csv.reader(f, strict=True))


def text_of(node):
    """The text a reader sees in a node: its text and code spans, breaks as line feeds."""
    parts = []
    for element in node.iter():
        tag = element.tag.split('}')[-1]
        if tag in ('text', 'code'):
            parts.append(element.text or '')
        elif tag in ('softbreak', 'linebreak'):
            parts.append('\n')
    return ''.join(parts)


def read_markdown(cmark, path):
    with open(path, 'rb') as f:
        source = f.read()
    source.decode('utf-8')  # fails on text that is not UTF-8
    tree = ET.fromstring(subprocess.run([cmark, '--to', 'xml'], input=source, check=True,
                                        capture_output=True).stdout)
    blocks = []
    for block in tree:
        tag = block.tag.split('}')[-1]
        entry = {'type': tag, 'level': int(block.get('level', 0))}
        if tag == 'list':
            entry['items'] = [text_of(item) for item in block]
        else:
            entry['text'] = text_of(block)
        blocks.append(entry)
    return blocks


if __name__ == '__main__':
    if sys.argv[1] == 'csv':
        result = read_csv(sys.argv[2])
    else:
        result = read_markdown(sys.argv[2], sys.argv[3])
    json.dump(result, sys.stdout)
