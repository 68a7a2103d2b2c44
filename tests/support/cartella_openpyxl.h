#pragma once

// A workbook as a reader that is not ours sees it: Debian's python3-openpyxl opens the first sheet
// and tells each column's width and each cell's kind, value and number format.

#include "python_sistema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace support {

// One cell: 's' text, 'n' number, 'd' date; the value as openpyxl gives it (a date as
// "yyyy-mm-dd", a whole number without decimals).
struct Cella_Openpyxl {
  QChar tipo;
  QString valore;
  QString formato;
};

struct Foglio_Openpyxl {
  // The width of each column set by the workbook (1 is column A); a column absent keeps the default.
  QMap<int, double> larghezze;
  // Rows from 1, columns from 1; an empty cell is absent.
  QMap<int, QMap<int, Cella_Openpyxl>> righe;

  const Cella_Openpyxl* cella(int riga, int colonna) const {
    const auto r = righe.constFind(riga);
    if (r == righe.constEnd()) return nullptr;
    const auto c = r->constFind(colonna);
    return c == r->constEnd() ? nullptr : &*c;
  }
  // The column of the first cell of row `riga` holding the text `testo`, or 0.
  int colonna(int riga, const QString& testo) const {
    for (auto it = righe.value(riga).cbegin(); it != righe.value(riga).cend(); ++it)
      if (it->tipo == QLatin1Char('s') && it->valore == testo) return it.key();
    return 0;
  }
  // Whether row `riga` repeats the column titles of row 1.
  bool ripeteTitoli(int riga) const {
    const QMap<int, Cella_Openpyxl> titoli = righe.value(1);
    const QMap<int, Cella_Openpyxl> questa = righe.value(riga);
    if (riga == 1 || questa.keys() != titoli.keys()) return false;
    for (auto it = questa.cbegin(); it != questa.cend(); ++it)
      if (it->valore != titoli.value(it.key()).valore) return false;
    return true;
  }
  // The kinds the cells of column `colonna` take in the rows after `dopo`, the column titles
  // repeated left out.
  QSet<QChar> tipi(int colonna, int dopo = 1) const {
    QSet<QChar> t;
    for (auto r = righe.cbegin(); r != righe.cend(); ++r) {
      if (r.key() <= dopo || ripeteTitoli(r.key())) continue;
      const auto c = r->constFind(colonna);
      if (c != r->constEnd()) t.insert(c->tipo);
    }
    return t;
  }
  // Every text of the sheet.
  QStringList testi() const {
    QStringList t;
    for (const auto& r : righe)
      for (const Cella_Openpyxl& c : r)
        if (c.tipo == QLatin1Char('s')) t << c.valore;
    return t;
  }
};

// What a spreadsheet's person would find wrong with a print's workbook whose first row holds its
// column titles: a title that is not text, a titled column without a width of its own, or a column
// whose values (the rows of two cells or more, other than the titles repeated) are of more than one
// kind. Empty when all is well.
inline QStringList problemiColonne(const Foglio_Openpyxl& f) {
  QStringList problemi;
  const QMap<int, Cella_Openpyxl> titoli = f.righe.value(1);
  if (titoli.size() < 2) return {QStringLiteral("nessuna riga di titoli")};
  QMap<int, QSet<QChar>> tipi;
  for (auto r = f.righe.cbegin(); r != f.righe.cend(); ++r) {
    if (r.key() == 1 || r->size() < 2 || f.ripeteTitoli(r.key())) continue;
    for (auto c = r->cbegin(); c != r->cend(); ++c) tipi[c.key()].insert(c->tipo);
  }
  for (auto it = titoli.cbegin(); it != titoli.cend(); ++it) {
    const QString colonna = QStringLiteral("colonna %1 \"%2\"").arg(it.key()).arg(it->valore);
    if (it->tipo != QLatin1Char('s')) problemi << colonna + QStringLiteral(": titolo non di testo");
    if (f.larghezze.value(it.key()) < 1) problemi << colonna + QStringLiteral(": senza larghezza");
    if (tipi.value(it.key()).size() > 1) problemi << colonna + QStringLiteral(": tipi misti");
  }
  return problemi;
}

inline const char* const kLeggiCartellaOpenpyxl = R"PY(
import datetime, json, sys
import openpyxl
libro = openpyxl.load_workbook(sys.argv[1])
foglio = libro.worksheets[0]
larghezze = {}
for d in foglio.column_dimensions.values():
    if d.customWidth and d.width:
        for c in range(d.min, d.max + 1):
            larghezze[str(c)] = d.width
righe = {}
for riga in foglio.iter_rows():
    for c in riga:
        if c.value is None:
            continue
        if isinstance(c.value, (datetime.datetime, datetime.date)):
            tipo, valore = "d", c.value.strftime("%Y-%m-%d")
        elif isinstance(c.value, (int, float)):
            tipo = "n"
            valore = str(int(c.value)) if float(c.value).is_integer() else repr(c.value)
        else:
            tipo, valore = "s", str(c.value)
        righe.setdefault(str(c.row), {})[str(c.column)] = [tipo, valore, c.number_format]
json.dump({"larghezze": larghezze, "righe": righe}, sys.stdout, ensure_ascii=False)
)PY";

// The first sheet of the workbook at `percorso`; nothing when openpyxl cannot open it (then
// `errore` says why).
inline std::optional<Foglio_Openpyxl> leggiConOpenpyxl(const QString& percorso, QString* errore = nullptr) {
  QProcess p;
  p.start(pythonDiSistema(), {QStringLiteral("-c"), QString::fromLatin1(kLeggiCartellaOpenpyxl), percorso});
  const bool finito = p.waitForFinished(120000);
  const QByteArray uscita = p.readAllStandardOutput();
  if (!finito || p.exitCode() != 0) {
    if (errore != nullptr) *errore = QString::fromUtf8(p.readAllStandardError());
    return std::nullopt;
  }
  const QJsonObject radice = QJsonDocument::fromJson(uscita).object();
  Foglio_Openpyxl f;
  const QJsonObject larghezze = radice.value(QStringLiteral("larghezze")).toObject();
  for (auto it = larghezze.begin(); it != larghezze.end(); ++it)
    f.larghezze.insert(it.key().toInt(), it->toDouble());
  const QJsonObject righe = radice.value(QStringLiteral("righe")).toObject();
  for (auto r = righe.begin(); r != righe.end(); ++r) {
    const QJsonObject celle = r->toObject();
    for (auto c = celle.begin(); c != celle.end(); ++c) {
      const QJsonArray v = c->toArray();
      f.righe[r.key().toInt()][c.key().toInt()] =
          Cella_Openpyxl{v.at(0).toString().at(0), v.at(1).toString(), v.at(2).toString()};
    }
  }
  return f;
}

}  // namespace support
