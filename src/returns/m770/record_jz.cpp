/*
 * Sums the amounts of the declarations into running totals and writes the two closing records of
 * the file. Amounts are found in a declaration's text by their field code and gathered in an array
 * the caller owns, which must have taken in the declarations before the totals record is made from
 * it. The counts of the last record also come from the caller. Both records start from an empty
 * telematic record and are filled by position, so their writes may come in any order while the
 * ranges stay apart.
 */
#include "returns/m770/record_jz.h"

#include "returns/monthly/formatta_770.h"
#include "returns/record_telematico.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "shell/messaggi.h"

namespace returns::m770 {

namespace {

using monthly::Formatta_770;
using monthly::Variante_Formato;

// `valore` formatted by `tipo` over `larghezza` and written at `posizione`; nothing when empty.
void metti(platform::Host& host, QString& record, int posizione, int larghezza, const QString& tipo,
           const QString& valore) {
  if (valore.isEmpty()) return;
  QString v = valore, resto;
  // The formatter changes `v` in place. A positional value has one slot, so a remainder left in
  // `resto` is not written.
  Formatta_770(host, v, tipo, Variante_Formato::Modello_770, larghezza, 0, resto);
  if (!v.isEmpty()) Scrivi_In_Posizione(record, posizione, larghezza, v);
}

}  // namespace

void Somma_su_Totali_X_Record_J(platform::Ambiente& ambiente, const QString& Prefisso, const QString& Dati,
                                Totali_770& Totali) {
  const QString& termini = Prefisso == QLatin1String("DB") ? Termini_Dipendenti : Termini_Autonomi;
  const QString prefisso = Prefisso == QLatin1String("DB") ? Prefisso : QStringLiteral("AU");
  // Terms are six characters long with no separator: "-01201" takes field 201 (code "DB001201")
  // away from total 1, kept at index 0. A term added to the list must keep this width, or those
  // after it are cut at the wrong place.
  for (qsizetype i = 0; i + 6 <= termini.size(); i += 6) {
    const QString termine = termini.mid(i, 6);
    const QString codice = prefisso + QStringLiteral("001") + termine.mid(3, 3);
    const qsizetype p = Dati.indexOf(codice);
    // A declaration need not hold every field of the list, so a missing code is passed over
    // without a message.
    if (p < 0) continue;
    const QString valore = Dati.mid(p + codice.size(), monthly::Larghezza_Valore_Campo).trimmed();
    const std::optional<double> importo = platform::text::parseNumber(valore);
    if (!importo) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Somma_su_Totali_X_Record_J"),
                               platform::Errore(platform::codici::TipoNonCorrispondente));
      continue;
    }
    const int totale = termine.mid(1, 2).toInt();
    Totali[totale - 1] += termine.startsWith(QLatin1Char('-')) ? -*importo : *importo;
  }
}

QString Genera_Record_J(platform::Ambiente& ambiente, const Totali_770& Totali, const Codici_Posizionali& Codici) {
  platform::Host& host = ambiente.host();
  QString r = Record_Telematico_Vuoto();
  metti(host, r, 1, 1, QStringLiteral("AN"), QStringLiteral("J"));
  metti(host, r, 2, 16, QStringLiteral("AN"), Codici.Cod_Fis_Istituto);
  metti(host, r, 18, 8, QStringLiteral("NU"), QStringLiteral("1"));
  metti(host, r, 74, 16, QStringLiteral("AN"), Codici.Cod_Fis_Brondal);
  QString campi;
  const auto aggiungi = [&](const QString& quadro, int numero, double totale) {
    // A total that comes to zero cents is no amount to declare.
    const QString testo = platform::text::formatNumber(totale, 2);
    // The test is on the rounded value, since sums of doubles can leave a tiny remainder: 0.004
    // counts as zero and writes no field.
    if (platform::text::roundDecimal(totale, 2) == 0) return;
    QString v = testo, resto;
    Formatta_770(host, v, QStringLiteral("VP"), Variante_Formato::Modello_770, 0, 0, resto);
    if (!v.isEmpty()) campi += quadro + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) + v;
  };
  for (int t = 1; t <= 22; ++t) aggiungi(QStringLiteral("SS002"), t, Totali[t - 1]);
  // Numbering starts again at 1 in this group: total 32 is written as "SS003002".
  for (int t = 31; t <= 36; ++t) aggiungi(QStringLiteral("SS003"), t - 30, Totali[t - 1]);
  // The width counts position 90 itself, hence 89 and not 90 is taken off the last data position.
  Scrivi_In_Posizione(r, 90, Fine_Dati_Record_Telematico - 89, campi);
  Scrivi_In_Posizione(r, Posizione_Marca_Record_Telematico, 1, QStringLiteral("A"));
  return r;
}

// The counts sit side by side in slots of nine: the one at 52 ends at 60 and the next starts at
// 61. Zero counts are passed as "0" because `metti` writes nothing for an empty text.
QString Genera_Record_Z(platform::Ambiente& ambiente, int Record_G, int Record_H) {
  platform::Host& host = ambiente.host();
  QString r = Record_Telematico_Vuoto();
  const QString nu = QStringLiteral("NU");
  metti(host, r, 1, 1, QStringLiteral("AN"), QStringLiteral("Z"));
  metti(host, r, 16, 9, nu, QStringLiteral("1"));
  metti(host, r, 25, 9, nu, QStringLiteral("0"));
  metti(host, r, 34, 9, nu, QStringLiteral("0"));
  metti(host, r, 43, 9, nu, QStringLiteral("0"));
  metti(host, r, 52, 9, nu, QString::number(Record_G));
  metti(host, r, 61, 9, nu, QString::number(Record_H));
  metti(host, r, 70, 9, nu, QStringLiteral("0"));
  metti(host, r, 79, 9, nu, QStringLiteral("1"));
  Scrivi_In_Posizione(r, Posizione_Marca_Record_Telematico, 1, QStringLiteral("A"));
  return r;
}

}  // namespace returns::m770
