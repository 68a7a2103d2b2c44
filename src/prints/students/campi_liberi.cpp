#include "prints/students/campi_liberi.h"

namespace prints::students {

namespace {

// The number a text begins with, its leading blanks skipped; 0 when it begins with no digit.
int numeroIniziale(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && testo.at(i) == QLatin1Char(' ')) ++i;
  long valore = 0;
  for (; i < testo.size() && testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9'); ++i) {
    valore = valore * 10 + (testo.at(i).unicode() - '0');
    if (valore > 9999) break;
  }
  return int(valore);
}

}  // namespace

std::array<QString, 40> Didascalie_Varie(const Etichette_Campi_Liberi& etichette) {
  std::array<QString, 40> didascalie = {QStringLiteral("Nomade"),
                                        QStringLiteral("Annotazioni"),
                                        QStringLiteral("Medico"),
                                        QStringLiteral("Tel. Medico"),
                                        QStringLiteral("Intolleranze Alimen."),
                                        QStringLiteral("Allergie"),
                                        QStringLiteral("A.S.L. Codice"),
                                        QStringLiteral("A.S.L. descrizione"),
                                        QStringLiteral("Gruppo Sangue"),
                                        QStringLiteral("Fattore Rh")};
  for (int k = 10; k < 40; ++k) didascalie[std::size_t(k)] = QStringLiteral("Libero %1").arg(k % 10 + 1);
  for (std::size_t colonna = 0; colonna < 3; ++colonna) {
    const int base = 10 + 10 * int(colonna);
    for (std::size_t riga = 1; riga <= 10; ++riga) {
      const QString& nome = etichette.Nomi[riga][colonna];
      if (nome.isEmpty()) break;
      const int numero = numeroIniziale(nome.right(4));
      if (numero > 9) continue;
      didascalie[std::size_t(base + numero)] = etichette.Etichette[riga][colonna].left(22);
    }
  }
  return didascalie;
}

}  // namespace prints::students

namespace prints::students {

void Leggi_Par_Campi_Liberi(platform::Ambiente&, const QString&, int, Etichette_Campi_Liberi&) {}

void Leggi_Campi_Liberi(platform::Ambiente& ambiente, Etichette_Campi_Liberi& etichette) {
  Leggi_Par_Campi_Liberi(ambiente, QStringLiteral("tb_alu_caalu"), 0, etichette);
  Leggi_Par_Campi_Liberi(ambiente, QStringLiteral("tb_alu_catut"), 1, etichette);
  Leggi_Par_Campi_Liberi(ambiente, QStringLiteral("tb_alu_casit"), 2, etichette);
}

void Leggi_Id_Campo_Agg(platform::Ambiente&, const Etichette_Campi_Liberi&, int, const QString&, int,
                        QString& Descr) {
  Descr.clear();
}

}  // namespace prints::students
