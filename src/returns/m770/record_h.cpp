/*
 * Builds the text of record H for one self-employed payee, as a run of "AU001" codes each followed
 * by its formatted value. The personal step runs first and decides whether there is a record: it
 * empties the text for a payee without amounts, and the caller must then leave out the payment
 * step. Both steps append to the same text and take their figures from the scan's `Cud`. Each
 * walks a table of fields, where a fault is told for its own field and the next field follows.
 */
#include "returns/m770/record_h.h"

#include "platform/errors/errore.h"
#include "returns/m770/campi_record_g.h"
#include "returns/m770/cud_dipendente.h"
#include "returns/m770/scansione_770.h"

namespace returns::m770 {

namespace {

const QString kFiscale = QStringLiteral("0001");
const QString kPrevidenziale = QStringLiteral("0002");
const QString kSubRecordH = QStringLiteral("0001");

// Pads the number to three digits: field 5 gives "AU001005", field 12 gives "AU001012".
QString codice(int campo) {
  return QStringLiteral("AU001") + QStringLiteral("%1").arg(campo, 3, 10, QLatin1Char('0'));
}

// Appends the value and its continuations; `scrivibile` tells for the value and each continuation whether it
// goes in.
template <class Test>
void scrivi(platform::Ambiente& ambiente, QString& Riga, int campo, QString valore, const QString& tipo,
            Test scrivibile) {
  // What did not fit comes back in `resto` and is written in the next turn under the same code. A
  // test passed here must refuse an empty text, as both callers' tests do, because that is how a
  // used-up `resto` ends the loop.
  while (scrivibile(valore)) {
    QString resto;
    const QString formattato = Formatta_Campo_Non_Posizionale(ambiente, valore, tipo, resto);
    if (formattato.isEmpty()) return;
    Riga += codice(campo) + formattato;
    valore = resto;
  }
}

// An amount as plain text: decimal comma, no grouping ("1000", "1234,5").
QString testoImporto(double valore) {
  // Zero comes out as "0", the text the payment step's test refuses, so a zero amount leaves no
  // field in the record.
  return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

void Prepara_Record_H_Anagrafe(platform::Ambiente& ambiente, Scansione_770& s, const QVariant& Via_Residenza,
                               QString& Riga) {
  const QString nomeSub = QStringLiteral("Prepara_Record_H_Anagrafe");
  struct Campo {
    int numero;
    const char* sub;
    const char* tipo;
  };
  static constexpr Campo kCampi[] = {
      {1, "0016", "CF"}, {2, "0014", "AN"}, {3, "0015", "AN"}, {4, "0017", "AN"}, {5, "0018", "DT"},
      {6, "0021", "AN"}, {7, "0022", "PR"}, {8, "0023", "AN"}, {9, "0024", "PR"}, {12, nullptr, "AN"}};
  try {
    double totale = 0;
    Verifica_Campi(ambiente, s.Cud, 1, 2, kSubRecordH, kFiscale, totale);
    Verifica_Campi(ambiente, s.Cud, 10, 10, kSubRecordH, kFiscale, totale);
    if (totale == 0) {
      Riga.clear();
      return;
    }
  } catch (const std::exception& e) {
    // A failed check does not drop the payee: the fault is told with field number 0 and the
    // personal fields are still written.
    Mostra_Errore_Campo(ambiente, 0, nomeSub, e);
  }
  for (const Campo& c : kCampi) {
    try {
      const QString tipo = QString::fromLatin1(c.tipo);
      QString valore;
      // A field without `sub` does not come from the CUD. The throw on Null is caught within this
      // turn, so the fields already appended stay in the record.
      if (c.sub == nullptr) {
        if (Via_Residenza.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
        valore = Via_Residenza.toString();
      } else {
        int nonTrovato = 0;
        Leggi_Campo_Cud_Dipendente(ambiente, s.Cud, tipo, nonTrovato, s.Cud.Cod_Key2, s.Cud.Cod_Modulo,
                                   kFiscale, QStringLiteral("0000"), QString::fromLatin1(c.sub), valore);
      }
      scrivi(ambiente, Riga, c.numero, valore, tipo, [](const QString& v) { return !v.isEmpty(); });
    } catch (const std::exception& e) {
      Mostra_Errore_Campo(ambiente, c.numero, nomeSub, e);
    }
  }
}

void Prepara_Record_H_Compensi(platform::Ambiente& ambiente, Scansione_770& s, const QString& Causale_Pag,
                               QString& Riga) {
  const QString nomeSub = QStringLiteral("Prepara_Record_H_Compensi");
  double lordo = 0;
  double ritenuta = 0;
  double carPercipiente = 0;
  double dovuti = 0;
  // The sums share one try: when one fails, those after it stay at 0 and the fields below are
  // built from what was summed so far.
  try {
    Somma_Campi(ambiente, s.Cud, 1, 2, kSubRecordH, kFiscale, lordo);
    Somma_Campi(ambiente, s.Cud, 10, 10, kSubRecordH, kFiscale, ritenuta);
    Somma_Campi(ambiente, s.Cud, 61, 61, kSubRecordH, kPrevidenziale, carPercipiente);
    Somma_Campi(ambiente, s.Cud, 60, 60, kSubRecordH, kPrevidenziale, dovuti);
  } catch (const std::exception& e) {
    Mostra_Errore_Campo(ambiente, 0, nomeSub, e);
  }
  // The payee's share is taken off the contributions due: 300 due with 100 borne by the payee
  // leaves 200. A share above the amount due gives 0, not a negative amount.
  const double carDatore = std::max(0.0, dovuti - carPercipiente);
  double imponibile = lordo;
  struct Campo {
    int numero;
    const char* tipo;
  };
  // The order counts: field 25 may set `imponibile` to 0, and field 26 must read it after that.
  static constexpr Campo kCampi[] = {{19, "AN"}, {22, "VP"}, {24, "NP"}, {25, "VP"},
                                     {26, "VP"}, {27, "VP"}, {38, "VP"}, {39, "VP"}};
  for (const Campo& c : kCampi) {
    try {
      QString valore;
      switch (c.numero) {
        case 19:
          valore = Causale_Pag;
          // With no contributions, "M" on a gross of 6000 becomes "A"; with contributions of 200
          // the same payment keeps "M".
          if (valore == QLatin1String("M") && (lordo > 5000 || ritenuta == 0) &&
              carDatore + carPercipiente == 0)
            valore = QStringLiteral("A");
          break;
        case 22: valore = testoImporto(lordo); break;
        case 24:
          if (ritenuta == 0) valore = QStringLiteral("3");
          break;
        // Without withholding the gross moves from the taxable amount to this field: a gross of
        // 1000 with 100 borne by the payee writes 900 here and leaves `imponibile` at 0, so field
        // 26 is not written.
        case 25: {
          double altre = lordo - imponibile - carPercipiente;
          if (ritenuta == 0) {
            altre += imponibile;
            imponibile = 0;
          }
          if (altre > 0) valore = testoImporto(altre);
          break;
        }
        case 26: valore = testoImporto(imponibile); break;
        case 27: valore = testoImporto(ritenuta); break;
        case 38: valore = testoImporto(carDatore); break;
        case 39: valore = testoImporto(carPercipiente); break;
        default: break;
      }
      scrivi(ambiente, Riga, c.numero, valore, QString::fromLatin1(c.tipo),
             [](const QString& v) { return !v.isEmpty() && v != QLatin1String("0"); });
    } catch (const std::exception& e) {
      Mostra_Errore_Campo(ambiente, c.numero, nomeSub, e);
    }
  }
}

}  // namespace returns::m770
