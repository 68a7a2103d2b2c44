/*
 * Decides whether an employee goes onto an attendance print and up to which day of the month.
 * Filtra_Selezioni tests the working-hours modules and the employee's own fields first, then takes
 * from Leggi_Servizi_Anno the service period that ends last and compares its three fixed-width
 * parts with the chosen site, grade and appointment. Periods and month limits are compared as
 * yyyymmdd text, where text order equals date order.
 */
#include "attendance/prints/filtro.h"

#include "attendance/engine/moduli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/date.h"
#include "shell/messaggi.h"

namespace attendance::prints {

namespace {

QString testoDelCampo(const QVariant& v) {
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

bool nullo(const QVariant& v) {
  return !v.isValid() || v.isNull();
}

// A stored date as yyyymmdd.
QString otto(const QVariant& v) {
  return shell::RovesciaData(shell::Data_Da_Valore(v));
}

}  // namespace

QString Codice_Voce(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  const QString prima = trattino < 0 ? voce : voce.left(trattino);
  // The character before the first hyphen is dropped as the separator, so "AA1 - Custode" is cut
  // to "AA1 " and then to "AA1". The entry must carry a hyphen, and the code itself must not hold
  // one.
  return prima.left(std::max<qsizetype>(0, prima.size() - 1)).trimmed();
}

Servizio_Mese Leggi_Servizi_Anno(platform::Ambiente& ambiente, const QString& dipendente,
                                 const QString& Dt_In_R, const QString& Dt_Fi_R) {
  Servizio_Mese r;
  QString scelta;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fd_scol_ini, fd_scol_end, fs_scol_sc_serv, fs_scol_liv, fs_scol_cat FROM tb_per_scol "
            "WHERE fs_scol_dip_id = ? ORDER BY fs_scol_prog"),
        {dipendente});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        const QVariant ini = rs.value(QStringLiteral("fd_scol_ini"));
        // A Null start counts as already begun, and a Null end below as lasting to the month's
        // last day.
        if (!nullo(ini) && otto(ini) > Dt_Fi_R) continue;
        const QVariant end = rs.value(QStringLiteral("fd_scol_end"));
        QString fine = Dt_Fi_R;
        if (!nullo(end)) {
          fine = otto(end);
          if (fine < Dt_In_R) continue;
          if (fine > Dt_Fi_R) fine = Dt_Fi_R;
        }
        // Strictly greater, so of two periods that reach the same day the first in fs_scol_prog
        // order is kept.
        if (fine > scelta) {
          scelta = fine;
          // Padding and cutting to 10 puts the parts at offsets 0, 10 and 20, where
          // Filtra_Selezioni cuts them out again.
          r.testo = testoDelCampo(rs.value(QStringLiteral("fs_scol_sc_serv")))
                        .leftJustified(10, QLatin1Char(' '), true) +
                    testoDelCampo(rs.value(QStringLiteral("fs_scol_liv")))
                        .leftJustified(10, QLatin1Char(' '), true) +
                    testoDelCampo(rs.value(QStringLiteral("fs_scol_cat")))
                        .leftJustified(10, QLatin1Char(' '), true);
        }
        r.salta = 0;
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Servizio"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Servizio"), e);
  }
  // With a month ending 20240331 and a last period ending 20240315 this gives 15; a period capped
  // at the month's end leaves 0.
  if (!scelta.isEmpty() && scelta < Dt_Fi_R) r.fine_giorno = scelta.right(2).toInt();
  return r;
}

int Filtra_Selezioni(platform::Ambiente& ambiente, const Dipendente_Filtro& dip, const Selezioni_Filtro& sel,
                     int& Fine_gg_Stampa) {
  try {
    int senza = 0;
    engine::Leggi_Tutti_Moduli_Orario(ambiente, dip.fs_dip_id, senza);
    if (senza == 1) return 1;

    // A Null column leaves the category test undecided: the employee is not left out by it.
    const bool estratto = testoDelCampo(dip.fs_dip_estr_amm) == QLatin1String("S");
    if (estratto) return 1;
    if (sel.Scelta_P == 1 && !nullo(dip.fs_dip_doc_ata) &&
        testoDelCampo(dip.fs_dip_doc_ata) != QLatin1String("A"))
      return 1;
    if (sel.Scelta_P == 2 && !nullo(dip.fs_dip_doc_ata) &&
        testoDelCampo(dip.fs_dip_doc_ata) != QLatin1String("D"))
      return 1;
    if (sel.Sospesi && testoDelCampo(dip.fs_dip_sosp) == QLatin1String("1")) return 1;

    // The year "9999" accepts the employee here, without reading his service or touching
    // Fine_gg_Stampa.
    if (sel.Anno_Sel.trimmed() == QLatin1String("9999")) return 0;

    const Servizio_Mese servizio = Leggi_Servizi_Anno(ambiente, dip.fs_dip_id, sel.Dt_In_R, sel.Dt_Fi_R);
    if (servizio.salta == 1) return 1;
    // Written just when the service ends early, so the caller has to set the full day count before
    // the call.
    if (servizio.fine_giorno > 0) Fine_gg_Stampa = servizio.fine_giorno;

    // The site code is taken from the last 10 characters of its entry, while the other two entries
    // carry their code in front.
    if (!sel.Scuola.isEmpty() && sel.Scuola.right(10) != servizio.testo.mid(0, 10).trimmed()) return 1;
    if (!sel.Qualifica.isEmpty() && Codice_Voce(sel.Qualifica) != servizio.testo.mid(10, 10).trimmed())
      return 1;
    if (!sel.Tipo_Nomina.isEmpty() && Codice_Voce(sel.Tipo_Nomina) != servizio.testo.mid(20, 10).trimmed())
      return 1;
    return 0;
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const QString testoErrore =
        shell::Testo_Errore_Sub(QStringLiteral("Filtra_Selezioni"),
                                errore != nullptr ? errore->numero() : shell::Errore_Interno,
                                errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())) +
        shell::ACapo + QStringLiteral("Prosegui con la elaborazione ?");
    if (ambiente.host().messageBox(testoErrore, platform::mb::YesNo, QStringLiteral("Filtra")) ==
        platform::mb::No)
      return 2;
    return 1;
  }
}

}  // namespace attendance::prints
