#!/usr/bin/python3
"""Writes the SIDI student workbooks that the student import tests read, and the program's samples.

Made with python3-xlwt (Debian package, not part of the build: the tests read the committed files).
Run `/usr/bin/python3 make_fixtures.py` from this folder to write them again; `--dump` prints every
cell of every workbook of this folder as python3-xlrd reads it, in the form the spreadsheet shows
(a whole number without decimals, another number with ",", a date dd/mm/yyyy), the oracle of the
cell texts in tests/data/students/sidi/celle.txt (`--dump > celle.txt`).

The tests' small demo database: school 0003 "EE" PGEE812012, 0005 "MM" PGMM812011, 0001 "IC"
PGIC81200X, 0002 "AA"; municipalities 0001 PERUGIA (G478) to 0024; classes of 2022 to 2024.
"""
import datetime
import os
import sys
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
samples = os.path.normpath(os.path.join(here, "..", "..", "..", "..", "data", "esempi", "sidi"))

D = datetime.date

ISCRITTI = ["Progressivo", "Codice Scuola", "Anno Scolastico", "Anno Corso", "Indirizzo", "Tempo Scuola",
            "Codice Fiscale", "Cognome", "Nome", "Sesso", "Comune Nascita", "Data Nascita", "Cittadinanza",
            "Comune Residenza", "Provincia Residenza", "Indirizzo Residenza", "CAP"]


def frequentanti(pcf):
    """The heading of an attending workbook whose tax code is in column pcf (9, 10 or 12)."""
    head = ["Progressivo", "Codice Scuola", "Anno Scolastico", "Classe"]
    while len(head) < pcf - 1:
        head.append("Campo %d" % (len(head) + 1))
    if pcf == 9:
        head[4] = "Sezione"
    else:
        head[4] = "Plesso"
        head[5] = "Sezione"
    return head + ["Codice Fiscale", "Cognome", "Nome", "Sesso", "Comune Nascita", "Data Nascita",
                   "Cittadinanza", "Comune Residenza", "Provincia Residenza", "Indirizzo Residenza", "CAP"]


def student(cf, cognome, nome, sesso="M", nascita="0001", data="05/03/2017", stato="", residenza="0001",
            indirizzo="VIA ROMA 1", cap="06121"):
    return [cf, cognome, nome, sesso, nascita, data, stato, residenza, "PG", indirizzo, cap]


def iscritto(anno_corso, s, codice="PGEE812012", anno="2024", prog=1):
    return [prog, codice, anno, anno_corso, "PRIMARIA", "27 ORE"] + s


def frequentante(pcf, classe, sezione, s, codice="PGEE812012", anno="2024/2025", prog=1):
    row = [prog, codice, anno, classe]
    while len(row) < pcf - 1:
        row.append("")
    if pcf == 9:
        row[4] = sezione
    else:
        row[4] = "PLESSO 1"
        row[5] = sezione
    return row + s


def write(path, head, rows, sheet="Alunni"):
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    ws = book.add_sheet(sheet)
    date_style = xlwt.easyxf(num_format_str="dd/mm/yyyy")
    for col, title in enumerate(head):
        if title is not None:
            ws.write(0, col, title)
    for r, row in enumerate(rows, start=1):
        for col, value in enumerate(row):
            if value is None or value == "":
                continue
            if isinstance(value, D):
                ws.write(r, col, value, date_style)
            else:
                ws.write(r, col, value)
    book.save(path)


def fixtures():
    f = lambda name: os.path.join(here, name)
    # The enrolled workbook of the questions: class 1 of school 0003, one student per question.
    # Rows: 2 ROSSI new; 3 BIANCHI with number and date cells; 4 empty; 5 POPESCU born abroad (state
    # 203, whose municipality entry the tests add); 6 D'AMICO; 7 GIALLI course year 2 (Q3); 8 NERI
    # born in 0999 (Q4); 9 BLU state 888 without municipality (Q5); 10 ROSA state 999 unknown (Q6);
    # 11 VIOLA living in 0998 (Q7); 12 ROSSI again (Q1); 13 FERRI registered at school 0005 (Q2).
    rows = [
        iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO")),
        [2, "PGEE812012", 2024, 1, "PRIMARIA", "27 ORE", "BNCLRA17D45A475B", "BIANCHI", "LAURA", "F", 2,
         D(2017, 4, 5), "", 2, "PG", "VIA ASSISI 2", 6081],
        [],
        iscritto("1", student("PPSNAA17E45Z129C", "POPESCU", "ANA", "F", "", "12/06/2017", "203", "0003",
                              "VIA FOLIGNO 3", "06034")),
        iscritto("1", student("DMCLCU17A01G478D", "D'AMICO", "LUCA", residenza="", indirizzo="", cap="")),
        iscritto("2", student("GLLPLA16A01G478E", "GIALLI", "PAOLO", data="01/01/2016")),
        iscritto("1", student("NRENNA17A41G478F", "NERI", "ANNA", "F", "0999")),
        iscritto("1", student("BLUMRC17A01Z999G", "BLU", "MARCO", nascita="", stato="888")),
        iscritto("1", student("RSOLNI17A41Z998H", "ROSA", "LINA", "F", "", stato="999")),
        iscritto("1", student("VLISRA17A41G478I", "VIOLA", "SARA", "F", residenza="0998")),
        iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO")),
        iscritto("1", student("FRRLCU17A01G478L", "FERRI", "LUCA")),
    ]
    write(f("iscritti.xls"), ISCRITTI, rows)

    # The surname range: ROSA LUCA, ROSSI MARIO, ROSSINI ANNA, RUSSO PIA (whose sex "X" only a run
    # that takes him refuses).
    write(f("intervallo.xls"), ISCRITTI, [
        iscritto("1", student("RSOLCU17A01G478M", "ROSA", "LUCA")),
        iscritto("1", student("RSSMRA17A01G478N", "ROSSI", "MARIO")),
        iscritto("1", student("RSSNNA17A41G478P", "ROSSINI", "ANNA", "F")),
        iscritto("1", student("RSSPIA17A41G478Q", "RUSSO", "PIA", "X")),
    ])

    # School code and year that differ from the chosen school's, on the first row only.
    write(f("altra_scuola.xls"), ISCRITTI, [
        iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO"), codice="PGEE999999", anno="2024/2025"),
        iscritto("1", student("BNCLRA17D45A475B", "BIANCHI", "LAURA", "F"), codice="XXEE000000", anno="1999"),
    ])

    # Heading variants of column 7, and short headings.
    for name, title in [("intestazione_maiuscole.xls", "CODICE FISCALE"),
                        ("intestazione_spazio.xls", "Codice Fiscale ")]:
        head = list(ISCRITTI)
        head[6] = title
        write(f(name), head, [iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO"))])
    write(f("cinque_intestazioni.xls"), ISCRITTI[:5], [iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO"))])
    head = list(ISCRITTI)
    head[3] = None
    write(f("intestazione_vuota_4.xls"), head, [iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO"))])
    write(f("solo_intestazione.xls"), ISCRITTI, [])

    # One workbook per bad cell, on row 3 (row 2 is good).
    good = iscritto("1", student("RSSMRA17C05G478A", "ROSSI", "MARIO"))
    bad = {
        "cf_mancante.xls": iscritto("1", student("", "VERDI", "GINO")),
        "cf_non_valido.xls": iscritto("1", student("VRDGNI17A01", "VERDI", "GINO")),
        "cf_numero.xls": iscritto("1", student(12345678901, "VERDI", "GINO")),
        "data_vuota.xls": iscritto("1", student("VRDGNI17A01G478R", "VERDI", "GINO", data="")),
        "data_impossibile.xls": iscritto("1", student("VRDGNI17A01G478R", "VERDI", "GINO", data="31/02/2017")),
        "sesso.xls": iscritto("1", student("VRDGNI17A01G478R", "VERDI", "GINO", "X")),
        "cognome_mancante.xls": iscritto("1", student("VRDGNI17A01G478R", "", "GINO")),
        "testo_lungo.xls": iscritto("1", student("VRDGNI17A01G478R", "VERDI", "GINO", indirizzo="V" * 61)),
    }
    for name, row in bad.items():
        write(f(name), ISCRITTI, [good, row])

    # Attending workbooks: "EE" (school 0003, class 1A, one student of 1B the class filter skips),
    # "MM" (school 0005, class 2B), another order ("IC", school 0001, class 3A) and "AA".
    write(f("frequentanti_ee.xls"), frequentanti(9), [
        frequentante(9, "1", "A", student("CRSGLI17A01G478S", "CORSI", "GIULIO")),
        frequentante(9, "1", "B", student("MRNLSA17A41G478T", "MARINI", "ELISA", "F")),
        frequentante(9, "1", "A", student("SNTPLA17A41G478U", "SANTI", "PAOLA", "F")),
    ])
    write(f("frequentanti_mm.xls"), frequentanti(12), [
        frequentante(12, "2B", "B", student("GRCMTT12A01G478V", "GRECO", "MATTEO", data="01/01/2012"),
                     codice="PGMM812011"),
        frequentante(12, "2B", "B", student("LNGSFA12A41G478W", "LONGO", "SOFIA", "F", data="01/01/2012"),
                     codice="PGMM812011"),
    ])
    write(f("frequentanti_altro.xls"), frequentanti(10), [
        frequentante(10, "3A", "A", student("CNTLRD14A01G478X", "CONTI", "LEONARDO", data="01/01/2014"),
                     codice="PGIC81200X"),
    ])
    write(f("frequentanti_aa.xls"), frequentanti(10), [
        frequentante(10, "1A", "A", student("FNTGIA20A41G478Y", "FONTANA", "GIADA", "F", data="01/01/2020"),
                     codice="PGAA81201T"),
    ])

    # The workbook of the benchmark: 3,000 new students enrolled in the first year of school 0005.
    write(f("tremila.xls"), ISCRITTI, [
        iscritto("1", student("STUD%011dA" % i, "COGNOME%04d" % i, "NOME%04d" % i, "MF"[i % 2],
                              data="%02d/%02d/2013" % (i % 28 + 1, i % 12 + 1)), codice="PGMM812011", prog=i + 1)
        for i in range(3000)])

    # Files that are not .xls workbooks.
    with zipfile.ZipFile(f("finto_xlsx.xls"), "w") as z:
        z.writestr("[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>")
        z.writestr("xl/workbook.xml", "<workbook/>")
    with open(f("pagina.xls"), "w", encoding="utf-8", newline="\r\n") as out:
        out.write("<html><body><table><tr><td>Codice Fiscale</td></tr></table></body></html>\n")
    with open(f("testo_utf16.xls"), "wb") as out:
        out.write("Progressivo\tCodice Scuola\r\n1\tPGEE812012\r\n".encode("utf-16"))


def sample_workbooks():
    """The program's samples, for the demo database of the program (school year 2024/2025)."""
    os.makedirs(samples, exist_ok=True)
    mm = "PGMM812011"
    # Enrolled into the first year of the lower secondary school 0005 (the demo's selected school,
    # whose demo code has two parts): one student born abroad (state 203).
    rows = [
        iscritto("1", student("BRNGLI13A41G478A", "BRUNI", "GIULIA", "F", data="01/01/2013"), codice=mm),
        iscritto("1", student("CSTLRZ13B02A475B", "COSTA", "LORENZO", nascita="0002", data="02/02/2013",
                              residenza="0002", indirizzo="VIA SAN FRANCESCO 4", cap="06081"), codice=mm),
        iscritto("1", student("DNTMTN13C43Z129C", "DONATI", "MARTINA", "F", "", "03/03/2013", "203", "0001",
                              "VIA DEI PRIORI 9", "06121"), codice=mm),
        iscritto("1", student("FRNSML13D04G478D", "FARINA", "SAMUELE", data="04/04/2013"), codice=mm),
        iscritto("1", student("GLLNNA13E45D653E", "GALLO", "ANNA", "F", "0003", "05/05/2013", residenza="0003",
                              indirizzo="VIA GARIBALDI 12", cap="06034"), codice=mm),
    ]
    write(os.path.join(samples, "Alunni_Iscritti_2024.xls"), ISCRITTI, rows)
    # Attending the second year, section A, of the lower secondary school 0005; the first student
    # is registered at the primary school 0003 in the demo.
    write(os.path.join(samples, "Alunni_Frequentanti_2024.xls"), frequentanti(12), [
        frequentante(12, "2A", "A", student("SPSDVD12H10G478N", "ESPOSITO", "DAVIDE", data="10/06/2012"),
                     codice=mm),
        frequentante(12, "2A", "A", student("RCCCHR12L51G478T", "RICCI", "CHIARA", "F", data="11/07/2012"),
                     codice=mm),
    ])
    # Enrolled, with an impossible birth date on its third row.
    write(os.path.join(samples, "Alunni_Iscritti_Data_Errata.xls"), ISCRITTI, [
        iscritto("1", student("MRTLCA13A01G478F", "MARTINI", "LUCA", data="01/01/2013"), codice=mm),
        iscritto("1", student("BNDSRA13A41G478G", "BENEDETTI", "SARA", "F", data="07/09/2013"), codice=mm),
        iscritto("1", student("CLMTMS13A01G478H", "COLOMBO", "TOMMASO", data="30/02/2013"), codice=mm),
    ])


def shown(cell, datemode):
    import xlrd
    if cell.ctype == xlrd.XL_CELL_DATE:
        y, m, d, *_ = xlrd.xldate_as_tuple(cell.value, datemode)
        return "%02d/%02d/%04d" % (d, m, y)
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        v = cell.value
        return str(int(v)) if v == int(v) else repr(v).replace(".", ",")
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return ""
    return str(cell.value).strip()


def dump():
    import xlrd
    for name in sorted(os.listdir(here)):
        if not name.endswith(".xls") or name == "tremila.xls":
            continue
        try:
            book = xlrd.open_workbook(os.path.join(here, name))
        except Exception:
            continue
        sheet = book.sheet_by_index(0)
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                text = shown(sheet.cell(r, c), book.datemode)
                if text:
                    print("%s\t%s\t%d\t%d\t%s" % (name, sheet.name, r + 1, c + 1, text))


if __name__ == "__main__":
    if "--dump" in sys.argv:
        dump()
    else:
        fixtures()
        sample_workbooks()
