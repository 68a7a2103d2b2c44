/*
 * Turns the payroll notes of a row into amounts and looks up two service values. Each note's type
 * is resolved to an item code, its amount is added to both arrays, and the code is then passed on
 * to work out withholdings, which ask for their rates one by one and go into P_n alone. Reads by
 * note type, school and qualification go through the run's memo, while the notes, item percentages
 * and rates are queried directly. Database errors are shown where they are caught, so one failing
 * note does not stop the next.
 */
#include "returns/monthly/note_cedolino.h"

#include "returns/monthly/letture_cedolino.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QVariant>

namespace returns::monthly {

namespace {

namespace codici = platform::codici;

int valoreNota(const QString& testo) {
  // The cast drops any fraction, since the index functions take whole codes.
  return static_cast<int>(shell::Valore_Iniziale(testo));
}

// Compared as text with the row's month, so it keeps the two-digit form; its rows stand in for a
// month that has none.
const QString kGennaio = QStringLiteral("01");

}  // namespace

// Cleared first, so that a failed read leaves an empty text and not the previous note's code;
// Leggi_Retribuzione_Da_Note relies on that to pass over the note.
void Leggi_Id_Nota(platform::Ambiente& ambiente, const QString& id, QString& Descr) {
  Descr.clear();
  try {
    Descr = output::memo_letture(ambiente)
                .leggi(ambiente.connessione(), QStringLiteral("tb_sti_note"), {QStringLiteral("fs_not_id")},
                       {id}, {QStringLiteral("fs_not_rit_idv")})
                .testo(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Nota"), e);
  }
}

void Leggi_Retribuzione_Da_Note(platform::Ambiente& ambiente, const Riga_Cedolino& riga, Importi_Riga& Pro,
                                Importi_Riga& P_n) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_rpno_nota_id, fdc_rpno_imp FROM tb_sti_rsp_note WHERE fs_rpno_dip_id = ? AND "
            "fs_rpno_anno = ? AND fs_rpno_mese = ? AND fs_rpno_strl_id = ? ORDER BY fi_rpno_id"),
        {riga.Dipendente, riga.Anno, riga.Mese, riga.Struttura});
    for (; !rs.eof(); rs.moveNext()) {
      // The inner try confines a fault to one note. A failure of the query or of moveNext reaches
      // the outer handler and ends the reading, with the amounts already added left in place.
      try {
        QString voce;
        Leggi_Id_Nota(ambiente, rs.text(QStringLiteral("fs_rpno_nota_id")), voce);
        if (voce.isEmpty()) continue;
        const int c = valoreNota(voce);
        const int i = Indice_Voce(c);
        if (i == 0) continue;
        const double imp = rs.value(QStringLiteral("fdc_rpno_imp")).toDouble();
        // Both arrays take the same amount, so P_n holds the part of Pro that comes from notes.
        const auto aggiungi = [&](int indice) {
          Pro[std::size_t(indice)] += imp;
          P_n[std::size_t(indice)] += imp;
        };
        aggiungi(i);
        // Besides its own index, an amount feeds two totals, 31 and 2. A note of 100 at index 5
        // adds 100 to 5, 31 and 2; at index 13 it adds to 13 and 31 only; at index 4 it skips 31
        // when the item code is 5.
        if ((i == 4 && c != 5) || i == 5 || i == 13) aggiungi(31);
        if (i == 4 || i == 5) aggiungi(2);
        // Takes the code as text, because tb_sti_ivr is searched by it, and the single note's
        // amount, so each note's withholdings are rounded on their own.
        Calcola_Ritenute_su_Note_Retribuzione(ambiente, riga, voce, P_n, imp);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Retribuzione_Da_Note"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Retribuzione_Da_Note"), e);
  }
}

void Calcola_Ritenute_su_Note_Retribuzione(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                           const QString& Cod_Voce, Importi_Riga& P_n, double Importo) {
  try {
    const QString sql = QStringLiteral(
        "SELECT fs_ivr_cod_rit, fdc_ivr_perc_imp FROM tb_sti_ivr WHERE fs_ivr_id = ? AND fs_ivr_anno = ? AND "
        "fs_ivr_mese = ? AND fs_ivr_cat = ? ORDER BY fs_ivr_cod_rit");
    platform::db::Recordset rs =
        ambiente.connessione().query(sql, {Cod_Voce, riga.Anno, riga.Mese, riga.Categoria});
    // January replaces the month only when the month has no row at all for this item and category;
    // the two sets are not merged. The test on the month avoids repeating the same query.
    if (rs.eof() && riga.Mese != kGennaio)
      rs = ambiente.connessione().query(sql, {Cod_Voce, riga.Anno, kGennaio, riga.Categoria});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        const QString codice = rs.text(QStringLiteral("fs_ivr_cod_rit"));
        const int i = Indice_Ritenuta(valoreNota(codice));
        // Index 0 means the withholding is not counted; without this test its amounts would land
        // in places 0 and 1.
        if (i == 0) continue;
        double percRit = 0;
        double percImp = 0;
        Leggi_Perc_Ritenuta(ambiente, riga, codice, percRit, percImp);
        // Two percentages narrow the base in turn: the item's share for this withholding, then the
        // taxable share from the rate row. A note of 1000 with 80 and 50 gives 400.
        const double imponibile = shell::Arrotonda_Due_Decimali(
            Importo * rs.value(QStringLiteral("fdc_ivr_perc_imp")).toDouble() / 100.0 * percImp / 100.0);
        P_n[std::size_t(i)] += imponibile;
        // The withheld amount goes in the place after its taxable amount and is worked out from
        // the rounded figure: 400 at 9 per cent adds 36. With no rate row both factors are 0 and
        // nothing is added.
        P_n[std::size_t(i) + 1] += shell::Arrotonda_Due_Decimali(imponibile * percRit / 100.0);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Calcola_Ritenute_su_Note_Retribuzione"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Calcola_Ritenute_su_Note_Retribuzione"), e);
  }
}

void Leggi_Perc_Ritenuta(platform::Ambiente& ambiente, const Riga_Cedolino& riga, const QString& id,
                         double& Perc_Rit, double& Perc_Imp) {
  // Zeroed before any read, so the caller gets 0 for whatever cannot be read.
  Perc_Rit = 0;
  Perc_Imp = 0;
  const QString sql = QStringLiteral(
      "SELECT fdc_r_per_pe_dip, fdc_r_per_pe_dat, fdc_r_per_pe_imp FROM tb_sti_rit_perc WHERE fs_r_per_id = "
      "? AND "
      "fs_r_per_anno = ? AND fs_r_per_mese = ? AND fs_r_per_cat = ? AND fs_r_per_cat_con = ? AND "
      "fdc_r_per_imp_da = 0");
  // Declared outside the try because the two reads after the query still need it.
  platform::db::Recordset rs;
  try {
    rs = ambiente.connessione().query(
        sql, {id, riga.Anno, riga.Mese, riga.Categoria, riga.Categoria_Contributiva});
    if (rs.eof() && riga.Mese != kGennaio)
      rs = ambiente.connessione().query(
          sql, {id, riga.Anno, kGennaio, riga.Categoria, riga.Categoria_Contributiva});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Perc_Ritenuta"), e);
    // Stops here when the query itself fails, as there is no recordset to read the rates from.
    return;
  }
  // Each of the two reads fails on its own when there is no row.
  try {
    if (rs.eof()) throw platform::Errore(codici::NessunRecordCorrente);
    Perc_Rit = rs.value(QStringLiteral("fdc_r_per_pe_dip")).toDouble() +
               rs.value(QStringLiteral("fdc_r_per_pe_dat")).toDouble();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Perc_Ritenuta"), e);
  }
  try {
    if (rs.eof()) throw platform::Errore(codici::NessunRecordCorrente);
    Perc_Imp = rs.value(QStringLiteral("fdc_r_per_pe_imp")).toDouble();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Perc_Ritenuta"), e);
  }
}

void Leggi_Id_Scuola_Servizio(platform::Ambiente& ambiente, const QString& id, QString& Descr) {
  Descr.clear();
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_usr_scuole"), {QStringLiteral("fs_scuole_id")}, {id},
        {QStringLiteral("fs_scuole_id"), QStringLiteral("fs_scuole_ordine")});
    // A missing school is recognised by its error number before the order is read, so it gets its
    // own message instead of the general one. The message names <MM>, but Descr goes back empty,
    // and the caller has to handle that.
    if (rs.numeroErrore(0) == codici::NessunRecordCorrente) {
      // The key joins the method's name and the school, so each missing school is told separately
      // and does not clash with the keys of other lookups.
      if (output::memo_letture(ambiente).primaVolta(QStringLiteral("Leggi_Id_Scuola_Servizio:") + id))
        ambiente.host().messageBox(
            QStringLiteral("Attenzione la Scuola di Servizio <") + id +
                QStringLiteral("> indicata sul dip.in esame non è presente nella tabella "
                               "<tb_ust_scuole> Si assume per convenzione Ordine Scuola = "
                               "<MM>. Controllare"),
            platform::mb::Critical);
      return;
    }
    // Place 1 is the second column requested, fs_scuole_ordine.
    Descr = rs.testo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Scuola_Servizio"), e);
  }
}

void Leggi_Id_Ore_Servizio(platform::Ambiente& ambiente, const QString& Liv, const QString& Ord_Sc,
                           double& Descr) {
  Descr = 0;
  try {
    Descr = output::memo_letture(ambiente)
                .leggi(ambiente.connessione(), QStringLiteral("tb_sti_oreserv"),
                       {QStringLiteral("fs_oreserv_liv_id"), QStringLiteral("fs_oreserv_ots_id")},
                       {Liv, Ord_Sc}, {QStringLiteral("fdc_oreserv_ore")})
                .valore(0)
                .toDouble();
  } catch (const platform::Errore& e) {
    // This handler comes before the general one because it needs the error's number and
    // description. The bar keeps pairs apart: "A1" with "2" and "A" with "12" would otherwise
    // share a key.
    if (output::memo_letture(ambiente).primaVolta(QStringLiteral("Leggi_Id_Ore_Servizio:") + Liv +
                                                  QLatin1Char('|') + Ord_Sc))
      ambiente.host().messageBox(
          QStringLiteral("Per la qualifica <") + Liv +
              QStringLiteral("> del dipendente sotto indicato non è stato trovato l'orario settimanale per "
                             "l'0rdine scuola <") +
              Ord_Sc +
              QStringLiteral(
                  ">. Controllare su Voved in File, Tabelle, Qualifiche Retributive/Ore Servizio.") +
              shell::ACapo + QStringLiteral("Errone nella sub ") + QStringLiteral("Leggi_Id_Ore_Servizio") +
              shell::Str(e.numero()) + QStringLiteral(" - ") + e.descrizione(),
          platform::mb::Critical);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Ore_Servizio"), e);
  }
}

}  // namespace returns::monthly
