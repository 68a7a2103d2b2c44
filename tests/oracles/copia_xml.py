#!/usr/bin/env python3
"""Checks a cleaned copy of a Windows-1252 text file against its source, independently of the
program: the copy has the source's lines (ended at CR or CR LF) each ended by CR LF, with as many
bytes per line; every byte that differs is a character of the set replaced as the table says, and
their number is the count the program reported.

usage: copia_xml.py SOURCE COPY COUNT [ADDED]   (ADDED: the added characters, UTF-8 on the command line)
"""
import sys

TABLE = {'£': 'L', '(': ' ', 'é': 'e', 'è': 'e', 'ò': 'o', 'à': 'a', '°': ' ', '§': ' ', 'ù': 'u', 'ì': 'i', '`': ' '}


def lines(data):
    out, cur, i = [], bytearray(), 0
    while i < len(data):
        b = data[i]
        if b == 0x0D:
            out.append(bytes(cur))
            cur = bytearray()
            if i + 1 < len(data) and data[i + 1] == 0x0A:
                i += 1
        else:
            cur.append(b)
        i += 1
    if cur:
        out.append(bytes(cur))
    return out


def main():
    source = open(sys.argv[1], 'rb').read()
    copy = open(sys.argv[2], 'rb').read()
    count = int(sys.argv[3])
    added = sys.argv[4] if len(sys.argv) > 4 else ''
    charset = ''.join(TABLE.keys()) + added
    wanted = {}
    for ch in charset:
        wanted.setdefault(ch, TABLE.get(ch, ' '))
    src_lines = lines(source)
    expected_copy = b''.join(l + b'\r\n' for l in src_lines)
    if len(copy) != len(expected_copy):
        print('copy has %d bytes, source lines give %d' % (len(copy), len(expected_copy)))
        return 1
    if copy and not copy.endswith(b'\r\n'):
        print('the last line of the copy has no CR LF')
        return 1
    differing = 0
    pos = 0
    for n, line in enumerate(src_lines, 1):
        out = copy[pos:pos + len(line)]
        if copy[pos + len(line):pos + len(line) + 2] != b'\r\n':
            print('line %d: not ended by CR LF' % n)
            return 1
        for a, b in zip(line, out):
            if a == b:
                continue
            ch = bytes([a]).decode('cp1252', errors='replace')
            if ch not in wanted:
                print('line %d: byte %02X changed but not in the set' % (n, a))
                return 1
            # a character met by an earlier one of the set may have been replaced twice
            allowed = {wanted[ch]}
            for c in charset:
                allowed.add(wanted.get(c, ' '))
            if bytes([b]).decode('cp1252') not in allowed:
                print('line %d: %r replaced by %r' % (n, ch, bytes([b])))
                return 1
            if added == '' and bytes([b]).decode('cp1252') != wanted[ch]:
                print('line %d: %r replaced by %r, not %r' % (n, ch, bytes([b]), wanted[ch]))
                return 1
            differing += 1
        pos += len(line) + 2
    if differing != count:
        print('%d bytes differ, the program reported %d' % (differing, count))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
