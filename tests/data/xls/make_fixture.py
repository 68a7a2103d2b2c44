#!/usr/bin/python3
"""Writes fixture.xls, the small BIFF8 workbook the .xls reader tests read.

Made once with python3-xlwt (Debian package, not part of the build: the tests only read the committed
.xls). Run it again with `/usr/bin/python3 make_fixture.py` from this folder after installing
python3-xlwt to rebuild the file.

Sheet "Alunni" (first) and "Altro" (second, never read by the tests):
  row 1: Codice | Importo | Data | Note | Denominazione        (texts)
  row 2: "00123" (text) | 1234.5 | 31/01/2024 (date) | empty | "Società Àèìòù"
  row 3: "007" (text)   | 42     | 15/03/2023 10:30:00 (date and time) | empty | "Perché ‘sì’ €"
"""
import datetime
import os

import xlwt

here = os.path.dirname(os.path.abspath(__file__))

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Alunni")
date_style = xlwt.easyxf(num_format_str="dd/mm/yyyy")
datetime_style = xlwt.easyxf(num_format_str="dd/mm/yyyy hh:mm:ss")
text_style = xlwt.easyxf(num_format_str="@")

for col, title in enumerate(["Codice", "Importo", "Data", "Note", "Denominazione"]):
    sheet.write(0, col, title)

sheet.write(1, 0, "00123", text_style)
sheet.write(1, 1, 1234.5)
sheet.write(1, 2, datetime.date(2024, 1, 31), date_style)
sheet.write(1, 4, "Società Àèìòù")

sheet.write(2, 0, "007", text_style)
sheet.write(2, 1, 42)
sheet.write(2, 2, datetime.datetime(2023, 3, 15, 10, 30, 0), datetime_style)
sheet.write(2, 4, "Perché \u2018sì\u2019 \u20ac")

other = book.add_sheet("Altro")
other.write(0, 0, "non letto")

book.save(os.path.join(here, "fixture.xls"))
