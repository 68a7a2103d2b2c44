/*
 * Turns the rows of a list into fixed-column text lines and back, and does the arithmetic on them.
 * Componi and Leggi use the same positions, so a line survives the round trip as long as each
 * value fits its field. The line text is the only store of a row: blanking, the test for a blanked
 * line and the totals all cut their fields out of it by position. The quantities and amounts stay
 * texts, and become numbers only for the time of a sum.
 */
#include "payroll/central/riga_lista_cu.h"

#include "output/formatta.h"
#include "payroll/central/capitoli_cu.h"
#include "platform/text/value.h"
#include "shell/numeri.h"

#include <exception>

namespace payroll::cedolino_unico {

namespace Riga_Lista_CU {

namespace {

// Pads on the left and keeps the last characters, so a text that is too long loses its beginning.
QString aDestra(const QString& testo, int larghezza) {
  return testo.rightJustified(larghezza, QLatin1Char(' ')).right(larghezza);
}

QString aSinistra(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

}  // namespace

// "12.345,67" has 9 characters and becomes "12345,67", which fits the 8; "1.234,56" fits as it is
// and keeps its dot.
QString Importo_In_Riga(const QString& importo) {
  if (importo.size() <= Lun_Importo) return importo;
  QString senza = importo;
  senza.remove(QLatin1Char('.'));
  return senza;
}

bool Importo_Ammesso(const QString& importo) {
  return Importo_In_Riga(importo).size() <= Lun_Importo;
}

// An amount that Importo_Ammesso refuses would lose its leading digits here, so it has to be
// tested before. The note comes last because it is the one field without a fixed length.
QString Componi(const Valori& v) {
  const QChar bar = QLatin1Char('|');
  QString riga = aSinistra(v.numero.left(Lun_Numero), Lun_Numero) + bar + aSinistra(v.nome, Lun_Nome) + bar;
  for (const QString& q : v.quantita) riga += aDestra(q, Lun_Colonna) + bar;
  riga += aDestra(Importo_In_Riga(v.importo), Lun_Importo) + bar + aSinistra(v.codice, Lun_Codice) + bar + v.nota;
  return riga;
}

Valori Leggi(const QString& riga) {
  Valori v;
  v.numero = riga.mid(Pos_Numero, Lun_Numero).trimmed();
  v.codice = riga.mid(Pos_Codice, Lun_Codice).trimmed();
  v.nome = riga.mid(Pos_Nome, Lun_Nome).trimmed();
  // The note is not trimmed, because its own fields are found by counting from its first
  // character.
  v.nota = riga.mid(Pos_Nota);
  v.giorni_ferie = v.nota.mid(Pos_Giorni_Ferie_Nota, Lun_Giorni_Ferie);
  for (int k = 0; k < Colonne; ++k)
    v.quantita[static_cast<size_t>(k)] = riga.mid(Pos_Colonna_1 + Passo_Colonne * k, Lun_Colonna).trimmed();
  v.importo = riga.mid(Pos_Importo, Lun_Importo).trimmed();
  return v;
}

// With the code field blank, Vuota recognises the line, and the totals leave it out while the
// lines after it keep their places.
QString Cancella(const QString& riga) {
  QString nuova(riga.size(), QLatin1Char(' '));
  for (int i = 0; i < Lun_Numero && i < riga.size(); ++i) nuova[i] = riga.at(i);
  for (const int s : Separatori)
    if (s < nuova.size()) nuova[s] = QLatin1Char('|');
  return nuova;
}

bool Vuota(const QString& riga) {
  return riga.mid(Pos_Codice, Lun_Codice).trimmed().isEmpty();
}

QString Numero_Nuova_Riga(int righe_presenti) {
  return QString::number(righe_presenti + 1).left(Lun_Numero);
}

}  // namespace Riga_Lista_CU

namespace {

QString testoNumero(double valore) {
  return platform::text::valueToText(QVariant(valore));
}

QString formattaNumero(double valore, int larghezza) {
  int decimali = 0;
  try {
    const QString cella = output::Formatta_Cella(testoNumero(valore), output::Tipi_FormattaStringa::Numero,
                                                 larghezza, decimali);
    // Asterisks mark a number that does not fit the width. It then falls through to the plain
    // text, as after an exception, and that text may come out wider than asked.
    if (!cella.contains(QLatin1Char('*'))) return cella;
  } catch (const std::exception&) {
  }
  return testoNumero(valore).rightJustified(larghezza, QLatin1Char(' '));
}

}  // namespace

// Rounding each product counts: three products of 0.333 give 0.33 each and a sum of 0.99, not
// 1.00.
QString Calcola_Importo(const std::array<QString, 8>& quantita, const std::array<QString, 8>& valori_unitari,
                        const QString& importo_attuale) {
  double somma = 0;
  for (size_t k = 0; k < quantita.size(); ++k) {
    // A column without a unit value adds nothing, whatever its quantity.
    const double v = Numero_Da_Testo(valori_unitari[k].isEmpty() ? QStringLiteral("0") : valori_unitari[k]);
    if (v == 0) continue;
    const double q = Numero_Da_Testo(quantita[k].isEmpty() ? QStringLiteral("0") : quantita[k]);
    if (q != 0) somma += shell::Arrotonda_Due_Decimali(v * q);
  }
  if (somma == 0) return importo_attuale;
  return formattaNumero(somma, 9).trimmed();
}

namespace {

void aggiungiImportoRiga(double& totale, const QString& riga) {
  if (Riga_Lista_CU::Vuota(riga)) return;
  const QString importo = riga.mid(Riga_Lista_CU::Pos_Importo, Riga_Lista_CU::Lun_Importo).trimmed();
  if (!importo.isEmpty()) totale += Numero_Da_Testo(importo);
}

}  // namespace

double Totale_Righe(const QStringList& righe) {
  double totale = 0;
  for (const QString& riga : righe) aggiungiImportoRiga(totale, riga);
  return shell::Arrotonda_Due_Decimali(totale);
}

double Somma_Righe_CU::totale(const QStringList& righe) {
  return totale(righe.size(), [&righe](qsizetype i) -> const QString& { return righe.at(i); });
}

// The two fields are reset together, since somma_ must be the sum of exactly the lines held in
// sommate_.
void Somma_Righe_CU::ricomincia() {
  sommate_.clear();
  somma_ = 0;
}

void Somma_Righe_CU::aggiungi(const QString& riga) {
  aggiungiImportoRiga(somma_, riga);
  // Blanked lines are kept too, so that index i here is still line i of the list when the next
  // total compares them.
  sommate_.append(riga);
}

double Somma_Righe_CU::totaleArrotondato() const {
  // Only the result is rounded. somma_ keeps the raw sum, so later additions build on the same
  // value as a full pass.
  return shell::Arrotonda_Due_Decimali(somma_);
}

QString Testo_Totale(double valore) {
  return formattaNumero(valore, 12);
}

// At 80 percent, quantities of 100 and 50 become 80 and 40, and the amount 120. The amount adds
// the shares already rounded, so it agrees with the columns.
void Scala_Per_Percentuale(std::array<QString, 8>& quantita, QString& importo, double percentuale) {
  double somma = 0;
  for (QString& q : quantita) {
    const double quota = shell::Arrotonda_Due_Decimali(Numero_Da_Testo(q) * percentuale / 100);
    q = testoNumero(quota);
    somma += quota;
  }
  importo = testoNumero(shell::Arrotonda_Due_Decimali(somma));
}

QString Aggiorna_Nota_Stipendio(const QString& nota, const std::array<QString, 8>& quantita) {
  using namespace Riga_Lista_CU;
  if (nota.isEmpty() || nota.size() < Pos_Colonne_Nota + 1) return nota;
  QString colonne;
  for (int k = 0; k < Colonne_Nota; ++k)
    colonne += quantita[static_cast<size_t>(k)].rightJustified(Lun_Colonna_Nota, QLatin1Char(' ')).right(Lun_Colonna_Nota) +
               QLatin1Char('|');
  QString nuova = nota;
  // Six columns of 10 characters and a bar make 66, covering positions 58 to 123 and stopping just
  // before the holiday days. A note of 100 characters takes only the first 42, and its length does
  // not change.
  const qsizetype quanti = std::min<qsizetype>(colonne.size(), nota.size() - Pos_Colonne_Nota);
  nuova.replace(Pos_Colonne_Nota, quanti, colonne.left(quanti));
  return nuova;
}

}  // namespace payroll::cedolino_unico
