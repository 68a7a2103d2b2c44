#!/usr/bin/python3
"""Checks a withholding-tax file (Modello 770 Semplificato 2013) by the rules of its layout alone:
record frame, order of the record types, header and tail counts, field codes, the totals of record J
against the declarations, and the fiscal codes (python3-stdnum). Prints every fault and every byte
outside ASCII; exits 1 when there is a fault."""

import re
import sys

from stdnum.it import codicefiscale, iva

LREC = 1900
faults = []


def fault(text):
    faults.append(text)


def pos(rec, a, b):
    """Characters a to b (1-based, both included)."""
    return rec[a - 1:b]


def valid_code(code, allow_iva):
    code = code.strip()
    if len(code) == 11 and allow_iva:
        return iva.is_valid(code)
    if len(code) == 16:
        return codicefiscale.is_valid(code)
    return False


def fields(rec):
    """The code-and-value fields from position 90, up to the first blank code."""
    out = []
    p = 89
    while p + 24 <= 1897:
        code = rec[p:p + 8]
        if not code.strip():
            break
        out.append((code, rec[p + 8:p + 24]))
        p += 24
    return out


def amount(value):
    return float(value.strip().replace(',', '.'))


def main(path):
    data = open(path, 'rb').read()
    for i, b in enumerate(data):
        if b > 127:
            print('byte %d outside ASCII: 0x%02X (record %d, position %d)' % (i, b, i // LREC + 1, i % LREC + 1))
    if len(data) % LREC != 0:
        fault('size %d is not a multiple of %d' % (len(data), LREC))
        return
    recs = [data[i:i + LREC].decode('cp1252') for i in range(0, len(data), LREC)]
    for n, r in enumerate(recs, 1):
        if r[1897:1900] != 'A\r\n':
            fault('record %d does not end with A CR LF' % n)
    types = ''.join(r[0] for r in recs)
    if not re.fullmatch(r'AB(G)*(H)*JZ', types):
        fault('record types %s' % types)
        return
    a, b, j, z = recs[0], recs[1], recs[-2], recs[-1]
    gs = [r for r in recs if r[0] == 'G']
    hs = [r for r in recs if r[0] == 'H']
    if pos(a, 16, 20) != '77S14' or pos(a, 21, 22) != '06' or pos(a, 522, 529) != '00000000':
        fault('record A header')
    if not valid_code(pos(a, 23, 38), True):
        fault('record A: institute code %r' % pos(a, 23, 38))
    if int(pos(b, 798, 805)) != len({pos(g, 18, 25) for g in gs}):
        fault('record B: employees %s' % pos(b, 798, 805))
    if int(pos(b, 806, 813)) != len({pos(h, 18, 25) for h in hs}):
        fault('record B: self-employed %s' % pos(b, 806, 813))
    if pos(z, 16, 24) != '000000001' or pos(z, 79, 87) != '000000001':
        fault('record Z: B and J counts')
    if pos(z, 25, 51) != '0' * 27 or pos(z, 70, 78) != '0' * 9:
        fault('record Z: zeros')
    if int(pos(z, 52, 60)) != len(gs) or int(pos(z, 61, 69)) != len(hs):
        fault('record Z: G and H counts %s %s' % (pos(z, 52, 60), pos(z, 61, 69)))
    code_re = re.compile(r'(DA|DB|DC|AU|SS)\d{3}[0-9A-C]\d{2}')
    for n, r in enumerate(recs, 1):
        if r[0] not in 'GHJ':
            continue
        for code, _ in fields(r):
            if not code_re.fullmatch(code):
                fault('record %d: field code %r' % (n, code))
    for r in [b, j] + gs + hs:
        if not valid_code(pos(r, 2, 17), True):
            fault('record %s: institute code %r' % (r[0], pos(r, 2, 17)))
        # The producer is a person or a company: the window takes a code of 16 or of 11 characters.
        if not valid_code(pos(r, 74, 89), True):
            fault('record %s: producer code %r' % (r[0], pos(r, 74, 89)))
    for r in gs + hs:
        if not valid_code(pos(r, 30, 45), False):
            fault('record %s: payee code %r' % (r[0], pos(r, 30, 45)))
    # Record J against the declarations.
    terms = {'SS002001': [('+', 'DB001005'), ('-', 'DB001201'), ('-', 'DB001203')]}
    for total, field in [(2, '014'), (5, '006'), (6, '015'), (8, '011'), (9, '010'), (10, '012'), (13, '137'),
                         (14, '138'), (15, '252'), (16, '253'), (17, '302'), (18, '303'), (19, '304'),
                         (20, '305'), (21, '353'), (22, '354')]:
        terms['SS002%03d' % total] = [('+', 'DB001' + field)]
    for total in range(1, 7):
        terms['SS003%03d' % total] = [('+', 'AU001%03d' % (26 + total))]
    expected = {}
    for code, parts in terms.items():
        s = 0.0
        for sign, fcode in parts:
            for r in gs + hs:
                for c, v in fields(r):
                    if c == fcode:
                        s += amount(v) if sign == '+' else -amount(v)
        if round(s, 2) != 0:
            expected[code] = round(s, 2)
    written = {c: amount(v) for c, v in fields(j)}
    if written != expected:
        fault('record J: %r, expected %r' % (written, expected))


if __name__ == '__main__':
    main(sys.argv[1])
    for f in faults:
        print('FAULT: ' + f)
    sys.exit(1 if faults else 0)
