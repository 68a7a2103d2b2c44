#!/usr/bin/env python3
"""Fills an exported offline-scrutiny file (".scr") as the offline scrutiny program gives it back.

Every subject entry of every student gets a vote code in its first slot (the other three slots are
kept) and its hours of absence; every student gets a conduct judgement (line breaks written "||")
in [GIUDIZI COMPORTAMENTO] and an overall evaluation in [VALUTAZIONE].

    python3 riempi_scr.py EXPORTED RETURNED [--codici 07,10,06,6*,BU,SU]
                          [--giudizio "TEXT||TEXT"] [--valutazione CODE]

The codes are given out in turn, subject after subject and student after student; the hours of
the n-th subject entry of the file are n modulo 7. The file is read and written as Windows-1252
with CR LF line ends.
"""

import argparse
import configparser
import sys

STUDENTI = "STUDENTI"
GIUDIZI = "GIUDIZI COMPORTAMENTO"
VALUTAZIONE = "VALUTAZIONE"
NOME = 30  # surname and first name at the head of a student's value
VOCE = 21  # subject (10), four vote codes (8), hours of absence (3)


def nuovo_parser():
    p = configparser.ConfigParser(interpolation=None, delimiters=("=",), comment_prefixes=(),
                                  inline_comment_prefixes=None, strict=True, empty_lines_in_values=False)
    p.optionxform = str
    return p


def riempi(parser, codici, giudizio, valutazione):
    if not parser.has_section(STUDENTI):
        raise ValueError("manca la sezione [%s]" % STUDENTI)
    for sezione in (GIUDIZI, VALUTAZIONE):
        if not parser.has_section(sezione):
            parser.add_section(sezione)
    n = 0
    for chiave, valore in list(parser.items(STUDENTI)):
        if not chiave.startswith("Stu_"):
            continue
        codice = chiave[len("Stu_"):]
        # A student without subjects has only his name, whose trailing blanks the parser dropped.
        testa, voci = valore[:NOME], valore[NOME:]
        if len(voci) % VOCE != 0:
            raise ValueError("il valore di %s non ha la forma attesa" % chiave)
        nuove = []
        for i in range(0, len(voci), VOCE):
            voce = voci[i:i + VOCE]
            voto = codici[n % len(codici)]
            nuove.append(voce[:10] + voto + voce[12:18] + "%03d" % (n % 7))
            n += 1
        parser.set(STUDENTI, chiave, testa + "".join(nuove))
        parser.set(GIUDIZI, "Giudizio_" + codice, giudizio)
        parser.set(VALUTAZIONE, "Valutazione_" + codice, valutazione)


def main(argv):
    a = argparse.ArgumentParser(description="Riempie un file .scr esportato come lo restituisce lo scrutinio.")
    a.add_argument("esportato")
    a.add_argument("reso")
    a.add_argument("--codici", default="07,10,06,6*,BU,SU")
    a.add_argument("--giudizio", default="CORRETTO E RISPETTOSO||PARTECIPA CON INTERESSE")
    a.add_argument("--valutazione", default="07")
    o = a.parse_args(argv)
    codici = o.codici.split(",")
    if any(len(c) != 2 for c in codici):
        a.error("ogni codice di voto ha due caratteri")
    parser = nuovo_parser()
    with open(o.esportato, encoding="cp1252", newline="") as f:
        parser.read_string(f.read().replace("\r\n", "\n"), source=o.esportato)
    riempi(parser, codici, o.giudizio, o.valutazione)
    with open(o.reso, "w", encoding="cp1252", newline="\r\n") as f:
        parser.write(f, space_around_delimiters=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
