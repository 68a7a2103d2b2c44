/*
 * Prints the service periods of the current employee, one line each, with detail rows beneath
 * where a service has more than one. For each period prepara sets the dates and decides whether to
 * print it, valoreServizio produces each chosen field, and the finished line goes to Stampa_Riga.
 * Producing a field can also add to the form's Totali_Servizi, so asking for the same value twice
 * would count it twice. Serv, Righe_Dettaglio and the totals live in the form and are shared with
 * the detail functions. Most failures are reported and cost one field, not the print.
 */
#include "prints/staff/righe_servizi.h"

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/decodifiche_servizi.h"
#include "prints/staff/periodo.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "prints/staff/righe_dettaglio.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <cmath>

namespace prints::staff {

namespace {

using platform::Errore;
namespace codici = platform::codici;
namespace Tipo = output::Tipi_FormattaStringa;

const QString kSubRigheServizi = QStringLiteral("RigaDiStampa_da_Servizi");

// The state of one service period while its line is built.
struct Servizio_In_Stampa {
  QString inizio;  // S
  QString fine;    // E
  // True when the end shown is the print date and not a stored end; field 1 then prints
  // "Tutt'Oggi".
  bool fineAperta = false;
  // The once-per-service flag handed to the detail readers: 0 until the first detail field is met,
  // then 1.
  int dettaglioLetto = 0;
  // Number of detail rows found for this service; it can exceed the 20 that are stored.
  int Nr = 0;
  int LenRgCl = 0;
  // The detail codes met so far, in print order, two digits each, for printing the later rows.
  QString Sel_da_Mat;
};

// A flag column compared with 0 as a number: null is not 0, a text that is no number is an error.
bool zero(const platform::db::Recordset& serv, const QString& colonna) {
  // The callers rely on null being false: it leaves the cost whole in `costo` and selects the
  // second lookup for field 14.
  if (serv.isNull(colonna)) return false;
  return detail::Numero_Da_Testo(serv.text(colonna)) == 0;
}

// A number column; null counts as 0 in the sums of hours.
double numeroServizio(const platform::db::Recordset& serv, const QString& colonna) {
  const QVariant v = serv.value(colonna);
  return v.isNull() ? 0.0 : v.toDouble();
}

QString codiceTipoNomina(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  // Without this test a missing or leading hyphen would give left() a negative count, and Qt then
  // returns the whole string as the code.
  if (trattino < 1) throw Errore(codici::ArgomentoNonValido);
  // Drops the hyphen and the character before it: in "AB - text" the hyphen is at 3, so the first
  // 2 characters, "AB", are the code.
  return voce.left(trattino - 1);
}

// Daily rate times days, reduced by hours when fs_scol_catted is 0. For K1, code 27 and 30 days:
// 48.53 * 30 = 1455.90; with 12 hours out of 18 of reference it becomes 1455.90 * 12 / 18 =
// 970.60.
double costo(QVDISTDI& f, const Servizio_In_Stampa& s, int codice) {
  const platform::db::Recordset& serv = f.Serv;
  QString qualifica = serv.text(QStringLiteral("fs_scol_liv"));
  const double tariffa = Tariffa_Giornaliera(qualifica, codice);
  const auto giorni = static_cast<double>(detail::Giorni_Compresi(s.inizio, s.fine));
  QString codiceInpdap;
  QString oreRiferimento;
  f.Leggi_Qualifica_inpdap(qualifica, codiceInpdap, oreRiferimento);
  // The two kinds of hours are summed first and rounded once. In the default rounding mode halves
  // go to the even number: 12.5 gives 12 and 13.5 gives 14.
  const double ore = std::nearbyint(numeroServizio(serv, QStringLiteral("fn_scol_ore_cont")) +
                                    numeroServizio(serv, QStringLiteral("fn_scol_ore_comp")));
  // Rounded here and again after the proportion. Merging the two steps could change the last cent
  // of the result.
  double importo = shell::Arrotonda_Due_Decimali(tariffa * giorni);
  if (zero(serv, QStringLiteral("fs_scol_catted"))) {
    // Without reference hours (no qualification) there is no proportion to make: the rate is 0.
    const double riferimento = detail::Val(oreRiferimento);
    if (riferimento > 0) importo = shell::Arrotonda_Due_Decimali(importo * ore / riferimento);
  }
  return importo;
}

QString decodifica(Decodifiche& d, const platform::db::Recordset& serv, const char* colonna,
                   void (*lookup)(Decodifiche&, const QString&, QString&)) {
  const QString nome = QString::fromLatin1(colonna);
  QString descr;
  // A null code leaves the description empty without calling the lookup.
  if (!serv.isNull(nome)) lookup(d, serv.text(nome), descr);
  return descr;
}

// `riga` is the line before this field is added; its length tells the detail readers where their
// columns start. `tipo` starts as left-aligned text and is changed by the fields that need another
// format.
QString valoreServizio(QVDISTDI& f, Decodifiche& d, Servizio_In_Stampa& s, int codice, const QString& riga,
                       int& tipo) {
  const platform::db::Recordset& serv = f.Serv;
  auto testo = [&serv](const char* colonna) { return serv.text(QString::fromLatin1(colonna)); };
  tipo = Tipo::Testo_Sinistra;
  switch (codice) {
    case 0: return s.inizio;
    case 1: return s.fineAperta ? QStringLiteral("Tutt'Oggi") : s.fine;
    case 2:
      if (serv.isNull(QStringLiteral("fd_scol_dec_eco"))) {
        // Records that a "(*)" was printed. The flag is set here for the form and is not cleared
        // between services.
        f.OkNotaDecGiu = 1;
        return QStringLiteral("(*)");
      }
      return testo("fd_scol_dec_eco");
    case 3: {
      tipo = Tipo::Testo_Destra;
      const qint64 giorni = detail::Giorni_Compresi(s.inizio, s.fine);
      // The total grows as the value is made, so it includes these days even if formatting the
      // field fails afterwards.
      f.Totali_Servizi[1] += static_cast<double>(giorni);
      return QString::number(giorni);
    }
    case 4: tipo = Tipo::Numero; return testo("fn_scol_ore_cont");
    case 5: tipo = Tipo::Numero; return testo("fn_scol_ore_comp");
    case 6:
      tipo = Tipo::Numero;
      // A null counts as 0 here, so 18 hours and a null give 18, while fields 4 and 5 hand the
      // stored text to the formatter.
      return detail::Testo_Numero(numeroServizio(serv, QStringLiteral("fn_scol_ore_cont")) +
                                  numeroServizio(serv, QStringLiteral("fn_scol_ore_comp")));
    case 7: {
      QString descr;
      Leggi_Si_No(testo("fs_scol_catted"), descr);
      return descr;
    }
    case 8: return decodifica(d, serv, "fs_scol_sc_serv", Leggi_Id_Sede_Servizio);
    case 9: return decodifica(d, serv, "fs_scol_cat", Leggi_Id_Tipo_Nomina);
    case 10: return decodifica(d, serv, "fs_scol_autn", Leggi_Id_Autorita_Nomina);
    case 11: return decodifica(d, serv, "fs_scol_tpserv", Leggi_Id_Tipo_Servizio);
    case 12: return decodifica(d, serv, "fs_scol_tpatt", Leggi_Id_Tipo_Attivita);
    case 13: return decodifica(d, serv, "fs_scol_tposto", Leggi_Id_Tipo_Posto);
    case 14:
      // The flag chooses both the column and its lookup: fs_scol_clcon when it is 0, fs_scol_mans
      // for another number or a null.
      if (zero(serv, QStringLiteral("fs_scol_doc_ata")))
        return decodifica(d, serv, "fs_scol_clcon", Leggi_Id_Classe_Concorso);
      return decodifica(d, serv, "fs_scol_mans", Leggi_Id_Profilo);
    case 15: return decodifica(d, serv, "fs_scol_liv", Leggi_Id_Qualifica_Retributiva);
    case 16: return decodifica(d, serv, "fs_scol_pag", Leggi_Id_Ente_Pagante);
    case 17: return decodifica(d, serv, "fs_scol_sit_prev", Leggi_Id_Situazione_Previdenziale);
    case 18: return testo("fs_scol_note");
    case 19: {
      const QString anno2 = testo("fs_scol_anno2");
      // "2023" and "2024" give "2023/2024"; with no second year the first stands alone.
      return anno2.isEmpty() ? testo("fs_scol_anno1") : testo("fs_scol_anno1") + QLatin1Char('/') + anno2;
    }
    case 20: return testo("fs_scol_prot_cont");
    case 21: return testo("fd_scol_dt_prot");
    case 22:
      tipo = Tipo::Numero;
      return detail::Testo_Numero(numeroServizio(serv, QStringLiteral("fn_scol_stip_l")));
    case 23:
      tipo = Tipo::Numero;
      return detail::Testo_Numero(numeroServizio(serv, QStringLiteral("fn_scol_iis_l")));
    case 24: return testo("fs_scol_sostit");
    case 25: return testo("fs_scol_motivo");
    case 26: tipo = Tipo::Testo_Destra; return testo("fi_scol_n_cont");
    case 27:
    case 28: {
      tipo = Tipo::Numero;
      const double importo = costo(f, s, codice);
      // Field 27 adds to total 3 and field 28 to total 4. An error in `costo` leaves before this
      // line, so a failed amount is not added.
      f.Totali_Servizi[codice == 27 ? 3 : 4] += importo;
      return detail::Testo_Numero(importo);
    }
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35: {
      // Two digits are needed because Codici_Di splits the list in pairs: fields 30 and 32 give
      // "3032".
      s.Sel_da_Mat += QStringLiteral("%1").arg(codice, 2, 10, QLatin1Char('0'));
      int salta = 0;
      if (codice <= 32) {
        Leggi_Materie_Classi(f, s.dettaglioLetto, s.LenRgCl, static_cast<int>(riga.size()), s.Nr,
                             f.Righe_Dettaglio, salta);
      } else {
        Leggi_Servizi_Complementari(f, s.dettaglioLetto, s.LenRgCl, static_cast<int>(riga.size()), s.Nr,
                                    f.Righe_Dettaglio, salta);
      }
      // The row count decides whether there is a value; `salta` is filled by the readers but not
      // consulted here.
      if (s.Nr < 1) return QString();
      const QString v = Valore_Dettaglio(f, codice, f.Righe_Dettaglio[1], testo("fs_scol_anno1"), tipo);
      // Adds the hours of row 1 only. Stampa_Righe_materie_Classi_Serv_Compl adds those of the
      // rows it prints.
      if (codice == 32 && !v.isEmpty()) f.Totali_Servizi[2] += detail::Numero_Da_Testo(v);
      return v;
    }
    default: return QString();  // 29 "Libero", and codes without a field
  }
}

// Stampa prints the period, Salta passes to the next one, and Fine ends the loop over this
// employee's periods.
enum class Esito { Stampa, Salta, Fine };

// Steps 1 to 5 of a service: its dates, the appointment-type choice, the period and the open end.
Esito prepara(QVDISTDI& f, Servizio_In_Stampa& s) {
  const platform::db::Recordset& serv = f.Serv;
  const QString dataStampa = f.Data_Stampa.text();
  s.inizio = detail::Data_Testo(serv, QStringLiteral("fd_scol_ini"));
  if (serv.isNull(QStringLiteral("fd_scol_end"))) {
    // A service without an end runs to the print date, so its days and cost can be counted.
    s.fine = dataStampa;
    s.fineAperta = true;
  } else {
    s.fine = detail::Data_Testo(serv, QStringLiteral("fd_scol_end"));
  }

  const QString voce = f.Tipo_Nomina_Sel.text();
  // A service with a null type skips this test and is kept, whether the choice includes or
  // excludes.
  if (!voce.isEmpty() && !serv.isNull(QStringLiteral("fs_scol_cat"))) {
    // With "Escludi" the chosen type is the one left out, as in the record filter.
    const bool uguale = serv.text(QStringLiteral("fs_scol_cat")) == codiceTipoNomina(voce);
    if (f.Escludi_Tp_No.isTicked() ? uguale : !uguale) return Esito::Salta;
  }

  // The period filter gets copies, so the dates later printed and counted remain those of the
  // service.
  QString t1 = s.inizio;
  QString t2 = s.fine;
  if (f.Filtra_x_Prot.isTicked()) {
    const QString protocollo = detail::Data_Testo(serv, QStringLiteral("fd_scol_dt_prot"));
    // With the protocol option the period is tested on a single day: the protocol date, or the
    // service's start when there is none.
    if (!protocollo.isEmpty()) t1 = protocollo;
    t2 = t1;
  }
  int salta = Filtro_Tieni;
  Filtra_X_Data(f, Area_Servizi, salta, t1, t2);
  if (salta == Filtro_Scarta) return Esito::Salta;
  if (salta == Filtro_Fine) return Esito::Fine;

  // Done after the filter, which must see the stored end. When characters 9 to 16 of the
  // selections read as 0, an end on or after the print date is cut back to it and shown as open;
  // otherwise a later end is kept.
  if (detail::Val(f.Arrays.Selezioni_Stampa[Area_Servizi].mid(8, 8)) == 0 &&
      shell::RovesciaData(s.fine) >= shell::RovesciaData(dataStampa)) {
    s.fine = dataStampa;
    s.fineAperta = true;
  }
  return Esito::Stampa;
}

}  // namespace

double Tariffa_Giornaliera(const QString& qualifica, int codice) {
  struct Tariffa {
    const char* qualifica;
    double dipendente;
    double stato;
  };
  static constexpr Tariffa kTariffe[] = {{"K1", 48.53, 19.49}, {"K2", 54.35, 21.89}, {"K4", 62.92, 25.45},
                                         {"K5", 62.92, 25.45}, {"K6", 68.29, 27.7},  {"K7", 68.29, 27.7}};
  // K1 gives 48.53 for code 27 and 19.49 for another code. A qualification not in the table, such
  // as K3, has rate 0 and so costs 0.
  for (const Tariffa& t : kTariffe) {
    if (qualifica == QLatin1String(t.qualifica)) return codice == 27 ? t.dipendente : t.stato;
  }
  return 0;
}

// Salta is set to 1 when there are no periods but never to 0, so the caller must clear it first.
// After an error it is unchanged, and the state of Serv has to be checked as well.
void Leggi_Tutti_I_Servizi(QVDISTDI& form, int& Salta) {
  try {
    // A print (an export marks the periods it wrote) takes every employee's periods from one read
    // kept for the run; an employee that read does not name is read on his own.
    const output::Righe_Per_Chiave* tutti =
        form.Ok_Export == 0
            ? output::memo_letture(form.ambiente())
                  .righe(
                      form.ambiente().connessione(),
                      QStringLiteral("SELECT d.fs_dip_id, s.* FROM tb_cnl_dip d LEFT JOIN tb_per_scol s ON "
                                     "s.fs_scol_dip_id = d.fs_dip_id ORDER BY d.fs_dip_id, s.fd_scol_ini, "
                                     "s.fs_scol_prog"))
            : nullptr;
    const QString dipendente = form.Dip.text(QStringLiteral("fs_dip_id"));
    // The LEFT JOIN keeps employees without periods in the common read, so they too can be known
    // here without a query of their own.
    if (tutti && tutti->conosce(dipendente)) {
      form.Serv = tutti->righe(dipendente);
      if (form.Serv.eof()) Salta = 1;
      return;
    }
    // Same order as the common read, by start date and then progressive, so both ways list the
    // periods alike.
    form.Serv = form.ambiente().connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini, fs_scol_prog"),
        {form.Dip.value(QStringLiteral("fs_dip_id"))});
    if (form.Serv.eof()) Salta = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(form.ambiente(), QStringLiteral("Leggi_Tutti_I_Servizi"), e);
  }
}

bool Servizi_Da_Scorrere(QVDISTDI& form) {
  int salta = 0;
  // Drops the previous employee's rows. If the read then fails, Serv is still closed, and the test
  // below can tell a failure from a good read.
  form.Serv = platform::db::Recordset();
  Leggi_Tutti_I_Servizi(form, salta);
  if (salta == 1 || !form.Serv.isOpen()) {
    if (form.Serv.isOpen()) form.Serv.close();
    return false;
  }
  // Serv stays open on its first period; the caller goes through it and closes it.
  return true;
}

void RigaDiStampa_da_Servizi(QVDISTDI& form, QString& Riga) {
  platform::Ambiente& env = form.ambiente();
  // Length of the employee's part, measured before fields are added; later lines leave this much
  // blank.
  const int L = static_cast<int>(Riga.size());
  form.OkStampato = 0;
  int contate = 0;
  // Without periods Riga is left as it came and OkStampato stays 0, which tells the caller that no
  // line was printed.
  if (!Servizi_Da_Scorrere(form)) return;
  Decodifiche d = Decodifiche_Di(form);
  const std::vector<int> codici = detail::Codici_Di(form.Arrays.Campi_In_Stampa[Area_Servizi]);
  for (; !form.Serv.eof(); form.Serv.moveNext()) {
    // The readers append to these rows, so text left from the previous service would be joined to
    // the new one.
    form.Righe_Dettaglio.fill(QString());
    Servizio_In_Stampa s;
    // Stays Stampa if prepara throws: the error is reported and the service is still printed with
    // the dates set up to then.
    Esito esito = Esito::Stampa;
    try {
      esito = prepara(form, s);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(env, kSubRigheServizi, e);
    }
    if (esito == Esito::Fine) break;
    if (esito == Esito::Salta) continue;

    // Counts services that passed the filters, not those read, so the employee's part goes on the
    // first one actually printed.
    ++contate;
    if (contate > 1) Riga = form.Righe_Intestazione[8].left(L);
    int ultimo = 0;
    for (const int codice : codici) {
      // Code 36 takes no column on the service line.
      if (codice == 36) continue;
      ultimo = codice;
      int tipo = Tipo::Testo_Sinistra;
      QString v;
      try {
        v = valoreServizio(form, d, s, codice, Riga, tipo);
      } catch (const std::exception& e) {
        // An empty value still fills its column, so the following fields stay under their
        // headings.
        v.clear();
        detail::Mostra_Errore_Campo(env, shell::Str(static_cast<long>(codice)),
                                    QStringLiteral(" della Sub ") + kSubRigheServizi,
                                    QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:"), e);
      }
      try {
        const int w = detail::Larghezza(form.Lunghezze.Lunghezze_Area_2, codice);
        Riga += output::FormattaStringa(env, v, tipo, w) + form.Br;
      } catch (const std::exception& e) {
        detail::Mostra_Errore_Campo(env, shell::Str(static_cast<long>(codice)),
                                    QStringLiteral(" della Sub ") + kSubRigheServizi,
                                    QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:"), e);
      }
    }
    form.Stampa_Riga(Riga);
    form.OkStampato = 1;
    form.StampatoQualcosa = 1;
    // A single detail row is already on the service line. The others are printed after it, so that
    // they come out beneath it.
    if (s.Nr > 1) {
      try {
        Stampa_Righe_materie_Classi_Serv_Compl(form, s.Nr, s.LenRgCl, s.Sel_da_Mat, form.Righe_Dettaglio);
      } catch (const std::exception& e) {
        // An error here belongs to no single field of the line, so the message carries the last
        // code handled.
        detail::Mostra_Errore_Campo(env, shell::Str(static_cast<long>(ultimo)),
                                    QStringLiteral(" della Sub ") + kSubRigheServizi,
                                    QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:"), e);
      }
    }
  }
  // Also reached when Fine broke off the loop before the last period.
  form.Serv.close();
}

}  // namespace prints::staff
