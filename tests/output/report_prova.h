#pragma once

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"

#include <QList>
#include <QString>
#include <QStringList>

// The report the device tests send to every device: two pages, each started through the device,
// with a title, rules, column titles and a few rows.
namespace prova {

struct Riga {
  QString codice;
  QString nome;
  QString importo;
  QString data;
};

inline const QList<Riga> kPagina1 = {
    {QStringLiteral("00123"), QStringLiteral("Rossi Mario"), QStringLiteral("1.234,56"),
     QStringLiteral("31/01/2024")},
    {QStringLiteral("00456"), QStringLiteral("Mosè Niccolò"), QStringLiteral("-12,50"),
     QStringLiteral("01/02/2024")},
};
inline const QList<Riga> kPagina2 = {
    {QStringLiteral("00789"), QStringLiteral("Bianchi Anna"), QStringLiteral("7"),
     QStringLiteral("15/01/2025")},
};

// A line of `n` characters that shows where each column is: every tenth column starts with the
// tens digit, dots between, "#" at the last.
inline QString lineaNumerata(int n) {
  QString riga;
  while (riga.size() < n - 1)
    riga += QString::number((riga.size() / 10) % 10).leftJustified(10, QLatin1Char('.'));
  riga.truncate(n - 1);
  return riga + QLatin1Char('#');
}

inline QString titolo(int pagina) {
  return QStringLiteral("ELENCO DI PROVA - Pagina %1").arg(pagina);
}

// The cells of a line, each closed by the separator; on the printer the line also begins with it.
inline QString linea(const QStringList& campi, const QString& separatore, bool apreConSeparatore) {
  QString testo = apreConSeparatore ? separatore : QString();
  for (const QString& campo : campi) testo += campo + separatore;
  return testo;
}

inline QString intestazione(const QString& separatore, bool apreConSeparatore) {
  return linea({QStringLiteral("Codice"), QStringLiteral("Nominativo"), QStringLiteral("Importo"),
                QStringLiteral("Data")},
               separatore, apreConSeparatore);
}

inline QString riga(const Riga& r, const QString& separatore, bool apreConSeparatore) {
  return linea({r.codice, r.nome, r.importo, r.data}, separatore, apreConSeparatore);
}

// The lines of page 1 or 2 in the order they are written.
inline QStringList righePagina(int pagina, const QString& separatore, bool apreConSeparatore) {
  QStringList righe{titolo(pagina), QString(40, QLatin1Char('=')),
                    intestazione(separatore, apreConSeparatore), QString(40, QLatin1Char('-'))};
  for (const Riga& r : pagina == 1 ? kPagina1 : kPagina2) righe << riga(r, separatore, apreConSeparatore);
  return righe;
}

inline void scriviReport(platform::Ambiente& env, const QString& separatore, bool apreConSeparatore) {
  for (int pagina = 1; pagina <= 2; ++pagina) {
    output::Nuova_Pagina_Dispositivo(env);
    for (const QString& testo : righePagina(pagina, separatore, apreConSeparatore)) {
      int colonna = 0;
      output::Scrive_Riga_Dispositivo(env, colonna, separatore, testo);
    }
  }
}

}  // namespace prova
