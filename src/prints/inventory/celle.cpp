/*
 * Turns an item's records and lookup texts into the cells of the print, one column code at a time.
 * Valore_Del_Bene computes the amounts, which the caller then hands to Cella_Bene together with
 * the same item's record and lookups. The chosen state decides where a column reads: with
 * Scaricati the record in hand is the unload one and the load data come from `carico`, with Tutti
 * the unload data come from `scarico`. No state is kept between calls.
 */
#include "prints/inventory/celle.h"

#include "platform/text/value.h"
#include "shell/date.h"

#include <array>

namespace prints::inventory {

using ::inventory::Calcola_Valore;
using ::inventory::Codice_Causale;
using ::inventory::Importo_In_Lire;
using ::inventory::Leggi_Id_Causale;
using ::inventory::Leggi_Id_Tab_Riv;
using ::inventory::Lire_Per_Euro;
using ::inventory::Valore_Bene;

namespace {

// These are the values of Cella::tipo. As 0 is also its default, the empty cell given for an
// unknown code has the kind of a kSinistra cell.
constexpr int kSinistra = 0;
constexpr int kDestra = 1;
constexpr int kNumero = 2;

// The position is the column code: code 4 gives 25, code 13 gives 40. A new code needs an entry
// here as well as a case in Cella_Bene.
constexpr std::array<int, 25> kLarghezze = {5, 5, 10, 5, 25, 10, 10, 30, 6, 30, 4, 6, 3,
                                            40, 2, 2, 1, 1, 2, 10, 10, 10, 14, 2, 10};

// A stored value as text: Null and blank give "", a date "dd/mm/yyyy", a number without grouping.
QString testo(const QVariant& valore) {
  if (valore.isNull()) return {};
  if (valore.typeId() == QMetaType::QDate || valore.typeId() == QMetaType::QDateTime)
    return shell::Data_Da_Valore(valore);
  return platform::text::valueToText(valore);
}

QString data(const QVariant& valore) {
  // Unlike testo, this sends whatever is not Null to the date conversion, including a date held as
  // text.
  return valore.isNull() ? QString() : shell::Data_Da_Valore(valore);
}

bool vuoto(const QVariant& valore) {
  return valore.isNull() || valore.toString().trimmed().isEmpty();
}

QString causale(int Tp, const QVariant& codice) {
  // The text starts empty, so a lookup that writes nothing gives a blank cell. `Tp` is 1 for the
  // load cause and 2 for the unload cause.
  QString descr;
  Leggi_Id_Causale(Tp, Codice_Causale(codice), descr);
  return descr;
}

QString numeroSemplice(double valore) {
  return platform::text::valueToText(valore);
}

}  // namespace

Valore_Bene Valore_Del_Bene(Stato_Scelto stato, const Record_Inventario& record, const Letture_Bene& letture) {
  QString riferimento;
  if (stato == Stato_Scelto::Scaricati) {
    // Without the load record there is no date to tell the currency by, so the calculation is not
    // tried.
    if (!letture.carico) return {};
    riferimento = data(letture.carico->fd_inv_data);
  } else {
    riferimento = data(record.fd_inv_data);
  }
  // The amount and the VAT rate come from the record in hand in both cases; the state changes only
  // the reference date. A Null amount counts as 0.
  const double importo = record.fn_inv_imp.isNull() ? 0.0 : record.fn_inv_imp.toDouble();
  return Calcola_Valore(importo, riferimento, record.fn_inv_iva);
}

Cella Cella_Bene(int codice, Stato_Scelto stato, const Record_Inventario& r, const Letture_Bene& l, int PrRiga,
                 const Valore_Bene& valore) {
  const bool scaricati = stato == Stato_Scelto::Scaricati;
  const bool tutti = stato == Stato_Scelto::Tutti;
  switch (codice) {
    case 0:
      return {QString::number(PrRiga), kDestra};
    case 1: {
      QString numero = testo(r.fn_inv_num);
      // A record may cover a run of numbers: 10 and 12 print "10-12", 10 and 10 print "10". The
      // comparison is numeric, since as text "9" would come after "10".
      if (!r.fn_inv_numa.isNull() && !r.fn_inv_num.isNull() && r.fn_inv_numa.toDouble() > r.fn_inv_num.toDouble())
        numero += QLatin1Char('-') + testo(r.fn_inv_numa);
      return {numero, kDestra};
    }
    case 2:
      if (scaricati) return {l.carico ? data(l.carico->fd_inv_data) : QString(), kSinistra};
      return {data(r.fd_inv_data), kSinistra};
    case 3:
      return {testo(r.fs_inv_nprec), kDestra};
    case 4:
      return {testo(r.fs_inv_desc), kSinistra};
    case 5:
      return {vuoto(r.fi_inv_rep_id) ? QString() : l.ubicazione, kSinistra};
    case 6:
      return {l.categoria, kSinistra};
    case 7:
      return {testo(r.fs_inv_annota), kSinistra};
    case 8:
      return {testo(r.fn_inv_art_id), kDestra};
    case 9:
      return {l.descrizioneArticolo, kSinistra};
    case 10:
      if (scaricati) return {l.carico ? testo(l.carico->fs_inv_car_anno) : QString(), kSinistra};
      return {testo(r.fs_inv_car_anno), kSinistra};
    case 11:
      return {testo(r.fi_inv_car_num), kDestra};
    case 12:
      return {testo(r.fn_inv_iva), kDestra};
    case 13:
      if (vuoto(r.fs_inv_fornit_id)) return {QString(), kSinistra};
      // The code is printed even when the supplier's name was not found: code 12 then gives "12-".
      return {testo(r.fs_inv_fornit_id) + QLatin1Char('-') + l.fornitore, kSinistra};
    case 14:
      if (scaricati) return {l.carico ? causale(1, l.carico->fs_inv_caus_cod) : QString(), kSinistra};
      return {vuoto(r.fs_inv_caus_cod) ? QString() : causale(1, r.fs_inv_caus_cod), kSinistra};
    case 15: {
      QString descr;
      // An id of 0 means no revaluation table, just as Null does, and the lookup is skipped.
      if (!r.fi_inv_tbriv_id.isNull() && r.fi_inv_tbriv_id.toInt() != 0)
        Leggi_Id_Tab_Riv(0, r.fi_inv_tbriv_id.toInt(), descr);
      return {descr, kSinistra};
    }
    case 16:
      return {testo(r.fs_inv_cond), kSinistra};
    case 17:
      return {testo(r.fs_inv_sc_sn), kSinistra};
    case 18:
      return {testo(r.fn_inv_qua), kDestra};
    case 19:
      return {numeroSemplice(valore.Val_N), kNumero};
    case 20: {
      if (scaricati) {
        if (!l.carico || l.carico->fn_inv_valatt.isNull()) return {QString(), kSinistra};
        return {numeroSemplice(l.carico->fn_inv_valatt.toDouble()), kNumero};
      }
      if (r.fn_inv_valatt.isNull()) return {QString(), kSinistra};
      double valatt = r.fn_inv_valatt.toDouble();
      // An amount dated in the lira period is brought to euro: at the official rate, 193627 lire
      // become 100.
      if (Importo_In_Lire(data(r.fd_inv_data))) valatt /= Lire_Per_Euro;
      return {numeroSemplice(valatt), kNumero};
    }
    case 21:
      // With Tutti the record in hand is a load record, so the unload columns 21 to 23 read the
      // other record and stay blank when the item has none.
      if (tutti) return {l.scarico ? data(l.scarico->fd_inv_data) : QString(), kSinistra};
      return {data(r.fd_inv_data), kSinistra};
    case 22:
      if (tutti) return {l.scarico ? testo(l.scarico->fs_inv_sc_mot) : QString(), kSinistra};
      return {testo(r.fs_inv_sc_mot), kSinistra};
    case 23:
      if (tutti) return {l.scarico ? causale(2, l.scarico->fs_inv_caus_cod) : QString(), kSinistra};
      return {vuoto(r.fs_inv_caus_cod) ? QString() : causale(2, r.fs_inv_caus_cod), kSinistra};
    case 24:
      return {numeroSemplice(valore.Val_T), kNumero};
    default:
      return {};
  }
}

int Larghezza_Predefinita(int codice) {
  // The test comes before the cast, which would turn a negative code into a huge index.
  if (codice < 0 || codice >= static_cast<int>(kLarghezze.size())) return 0;
  return kLarghezze[static_cast<std::size_t>(codice)];
}

}  // namespace prints::inventory
