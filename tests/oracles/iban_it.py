#!/usr/bin/env python3
"""Checks Italian IBANs, independently of the program: the check digits by ISO 13616 (the BBAN,
then the country code and the check digits, letters as 10 to 35, taken as one number, must leave
1 modulo 97) and the CIN by the published odd/even conversion tables of the Italian BBAN (mod 26).

usage: iban_it.py IBAN...   prints nothing and exits 0 when every IBAN passes
"""
import string
import sys

DIGITS_LETTERS = string.digits + string.ascii_uppercase
# Value at an odd position (1, 3, ...): the odd table of the Italian fiscal code; digits and the
# letters A-J share their values.
ODD = [1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23]


def odd_value(c):
    return ODD[int(c)] if c.isdigit() else ODD[ord(c) - ord('A')]


def even_value(c):
    return int(c) if c.isdigit() else ord(c) - ord('A')


def cin(body):
    total = sum(odd_value(c) if i % 2 == 0 else even_value(c) for i, c in enumerate(body))
    return chr(ord('A') + total % 26)


def check(iban):
    if len(iban) != 27 or not iban.startswith('IT'):
        return 'not an Italian IBAN of 27 characters'
    rearranged = ''.join(str(DIGITS_LETTERS.index(c)) for c in iban[4:] + iban[:4])
    if int(rearranged) % 97 != 1:
        return 'check digits fail ISO 13616'
    if cin(iban[5:]) != iban[4]:
        return 'CIN should be ' + cin(iban[5:])
    return ''


def main():
    bad = 0
    for iban in sys.argv[1:]:
        err = check(iban)
        if err:
            print(iban + ': ' + err)
            bad += 1
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
