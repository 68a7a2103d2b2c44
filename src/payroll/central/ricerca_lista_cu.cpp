/*
 * Finds a saved list, loads it into the window, and removes a list on request. A search passes a
 * key to a modal list window through the shell globals and gets the choice back in the same
 * global; the chosen number then leads to the header and, for some kinds of work, to the rows. The
 * readers first add columns that an older table lacks, so the code after them can name every
 * column. Removal works on the list number that the search left in the window, and changes rows,
 * header and committed amount in one transaction.
 */
#include "payroll/central/ricerca_lista_cu.h"

#include "output/list_rec.h"
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/compensi_cu.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/tabelle_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QHash>

#include <exception>

namespace payroll::cedolino_unico {

namespace {

namespace R = Riga_Lista_CU;
namespace mb = platform::mb;

// Pads on the left and keeps the rightmost characters, so the result has exactly the asked width:
// with width 2, "3" gives " 3" and "2012" gives "12".
QString parteChiave(const QString& testo, int larghezza) {
  return testo.rightJustified(larghezza, QLatin1Char(' ')).right(larghezza);
}

// Adds the later columns that a table lacks; true when one was added.
bool completaTabella(platform::Ambiente& ambiente, const QString& tabella, const QStringList& colonne,
                     void (*aggiorna)(platform::Ambiente&)) {
  // One missing column is enough to run the update for the whole group, after which the check
  // stops. A table whose structure can't be read is left alone.
  const auto s = platform::db::strutturaTabella(ambiente.connessione(), tabella);
  if (!s) return false;
  for (const QString& c : colonne)
    if (!s->haColonna(c)) {
      aggiorna(ambiente);
      return true;
    }
  return false;
}

void informaRicerca(QVSTGECU& f, const QString& testo) {
  f.host().messageBox(testo, mb::Information, f.caption());
}

// The header tables' later columns, added where the table lacks them.
void completaTestate(platform::Ambiente& ambiente) {
  completaTabella(ambiente, Tabella_Testate,
                  {QStringLiteral("fs_tes_tp_tass"), QStringLiteral("fs_tes_dt_in_comp"),
                   QStringLiteral("fs_tes_dt_fi_comp"), QStringLiteral("fs_tes_cod_sottoc"),
                   QStringLiteral("fs_tes_oggetto")},
                  &Aggiunge_Colonne_Testata_1);
  completaTabella(ambiente, Tabella_Testate,
                  {QStringLiteral("fs_tes_des_col6"), QStringLiteral("fdc_tes_val_col6"), QStringLiteral("fs_tes_des_col7"),
                   QStringLiteral("fdc_tes_val_col7"), QStringLiteral("fs_tes_des_col8"), QStringLiteral("fdc_tes_val_col8")},
                  &Aggiunge_Colonne_Testata_2);
}

// The header of the current record.
Testata_Letta_CU testataDaRecord(const platform::db::Recordset& rs) {
  // An absent column and a Null both read as empty text, but their lower-case names are kept in
  // `nulle`. That lets the caller tell a value never stored from one stored empty.
  Testata_Letta_CU letta;
  const auto v = [&](const char* colonna) {
    const QString c = QString::fromLatin1(colonna);
    if (!rs.hasField(c) || rs.isNull(c)) {
      letta.nulle.insert(c.toLower());
      return QString();
    }
    return rs.text(c);
  };
  Testata_Lista_CU& t = letta.testata;
  t.numero = static_cast<long>(Numero_Da_Testo(v("prg_movimento")));
  t.tp_tass = v("fs_tes_tp_tass");
  t.dt_in_comp = v("fs_tes_dt_in_comp");
  t.dt_fi_comp = v("fs_tes_dt_fi_comp");
  t.cod_sottoc = v("fs_tes_cod_sottoc");
  t.oggetto = v("fs_tes_oggetto");
  t.scuola = v("fs_tes_sc");
  t.anno = v("fs_tes_anno");
  t.mese = v("fs_tes_mese");
  t.capitolo = v("fs_tes_capitolo");
  t.piano = v("fs_tes_sottoconto");
  t.compenso = v("fs_tes_Str_Retr");
  t.nome_file = v("fs_tes_nome_file");
  static const char* const titoli[] = {"fs_tes_des_col1", "fs_tes_des_col2", "fs_tes_des_col3", "fs_tes_des_col4",
                                       "fs_tes_des_col5", "fs_tes_des_col6", "fs_tes_des_col7", "fs_tes_des_col8"};
  static const char* const valori[] = {"fdc_tes_val_col1", "fdc_tes_val_col2", "fdc_tes_val_col3", "fdc_tes_val_col4",
                                       "fdc_tes_val_col5", "fdc_tes_val_col6", "fdc_tes_val_col7", "fdc_tes_val_col8"};
  for (size_t k = 0; k < 8; ++k) {
    t.des_col[k] = v(titoli[k]);
    t.val_col[k] = v(valori[k]);
  }
  t.totale = v("fdc_tes_val_Tot");
  t.autorizzato = v("fs_tes_flg_aut");
  t.prot = v("fs_tes_prot");
  t.dt = v("fs_tes_dt");
  t.flg1 = v("fs_tes_flg1");
  t.flg2 = v("fs_tes_flg2");
  return letta;
}

}  // namespace

std::optional<Testata_Letta_CU> Leggi_Id_Testata_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente, long numero) {
  // The columns must be completed before the query, since SELECT * returns just what the table has
  // at that moment.
  completaTestate(ambiente);
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?"), {QVariant::fromValue(qlonglong(numero))});
  if (rs.eof()) return std::nullopt;
  return testataDaRecord(rs);
}

QHash<long, Testata_Letta_CU> Leggi_Testate_tb_sti_cu_tes_brondal(platform::Ambiente& ambiente) {
  completaTestate(ambiente);
  QHash<long, Testata_Letta_CU> testate;
  platform::db::Recordset rs =
      ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal ORDER BY prg_movimento"));
  for (; !rs.eof(); rs.moveNext()) {
    const long numero = static_cast<long>(rs.value(QStringLiteral("prg_movimento")).toLongLong());
    // If a number occurs twice, the first record read is kept.
    if (!testate.contains(numero)) testate.insert(numero, testataDaRecord(rs));
  }
  return testate;
}

QList<R::Valori> Leggi_Righe_Lista_CU(platform::Ambiente& ambiente, long numero) {
  completaTabella(ambiente, Tabella_Righe,
                  {QStringLiteral("fdc_rig_num_col6"), QStringLiteral("fdc_rig_num_col7"), QStringLiteral("fdc_rig_num_col8")},
                  &Aggiunge_Colonne_Righe);
  QList<R::Valori> righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal WHERE prg_movimento = ? ORDER BY prg_riga"),
      {QVariant::fromValue(qlonglong(numero))});
  for (; !rs.eof(); rs.moveNext()) {
    const auto v = [&](const QString& c) { return rs.hasField(c) && !rs.isNull(c) ? rs.text(c) : QString(); };
    R::Valori r;
    r.codice = v(QStringLiteral("fs_rig_dip_id"));
    r.nota = v(QStringLiteral("fs_rig_nota"));
    for (int k = 0; k < R::Colonne; ++k) {
      const QString q = v(QStringLiteral("fdc_rig_num_col%1").arg(k + 1));
      // An empty quantity becomes "0", while an empty amount further down stays empty.
      r.quantita[size_t(k)] = q.isEmpty() ? QStringLiteral("0") : q;
    }
    r.importo = v(QStringLiteral("fdc_rig_importo"));
    righe << r;
  }
  return righe;
}

// The five parts take 4, 2, 4, 2 and 4 characters, so the area starts after the sixteenth whatever
// was typed. Year "2012" and month "3" begin the key as "2012 3".
QString Chiave_Ricerca_Liste(const QVSTGECU& f) {
  return parteChiave(f.T_Sel0.text(), 4) + parteChiave(f.T_Sel1.text(), 2) + parteChiave(f.T_Sel2.text(), 4) +
         parteChiave(f.T_Sel3.text(), 2) + parteChiave(f.T_Sel4.text(), 4) + f.area();
}

void Ricerca_Click(QVSTGECU& f) {
  platform::Ambiente& ambiente = f.ambiente();
  try {
    f.List_Comp.clear();
    f.pannello.setCaption(QString());
    shell::Globali& g = shell::globali(ambiente);
    // Marks the window as loading while the modal list is open; the catch block clears it too, so
    // an exception can't leave it set.
    f.Caricamento_In_Corso = 1;
    g.Modo_Chiamata = QString::number(Lista_Liste_Salvate);
    // The same global carries the search key in and the choice out, so it has to be set before the
    // window opens and read after it closes. Empty on return means nothing was chosen.
    g.Valore_Lista = Chiave_Ricerca_Liste(f);
    {
      output::List_Rec lista(ambiente);
      f.host().showModal(lista);
    }
    f.Caricamento_In_Corso = 0;
    const QString scelta = g.Valore_Lista;
    if (scelta.isEmpty()) {
      if (f.Ricerca.isAvailable()) f.Ricerca.setFocus();
      return;
    }
    // Kinds 1 and 2 take over the whole list, with its identity, total and rows. The others
    // receive only the descriptive part of the header, and the boxes for year, month and total
    // keep their contents.
    const bool intera = f.Tipo_Lavoro == 1 || f.Tipo_Lavoro == 2;
    // The number stands before the first bar: a choice starting "123 |" gives 123.
    f.Id_Lista = static_cast<long>(Numero_Da_Testo(scelta.section(QLatin1Char('|'), 0, 0).trimmed()));
    if (const auto letta = Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente, f.Id_Lista)) {
      const Testata_Lista_CU& t = letta->testata;
      if (intera) {
        f.Scuola_Lista = t.scuola;
        f.T_Sel0.setText(t.anno);
        f.T_Sel31.setText(t.anno);
        f.T_Sel1.setText(t.mese);
        f.T_Sel30.setText(t.mese);
        f.T_Sel22.setText(t.totale);
        f.Totale_Lista_Caricata = Numero_Da_Testo(t.totale);
        f.T_Sel25.setText(QString::number(t.numero));
        f.Autorizzato.setValue(t.autorizzato == QStringLiteral("1") ? 1 : 0);
      }
      f.T_Sel2.setText(t.capitolo);
      f.T_Sel3.setText(t.piano);
      f.T_Sel4.setText(t.compenso);
      f.T_Sel5.setText(t.nome_file);
      // From here a Null leaves the box as it was instead of blanking it.
      if (!letta->nulla("fs_tes_tp_tass")) f.T_Sel29.setText(t.tp_tass);
      if (!letta->nulla("fs_tes_dt_in_comp")) f.Dt0.setText(platform::DateBox::maskedText(t.dt_in_comp));
      if (!letta->nulla("fs_tes_dt_fi_comp")) f.Dt1.setText(platform::DateBox::maskedText(t.dt_fi_comp));
      if (!letta->nulla("fs_tes_cod_sottoc")) f.T_Sel27.setText(t.cod_sottoc);
      if (!letta->nulla("fs_tes_oggetto")) f.T_Sel28.setText(t.oggetto);
      for (int k = 0; k < 8; ++k) {
        // The first five columns are copied even when Null, which blanks their boxes; columns 6 to
        // 8 are copied only when stored. Titles go to boxes 6 to 13 and values to 14 to 21, so k =
        // 5 reads column 6 into boxes 11 and 19.
        if (k < 5 || !letta->nulla(qPrintable(QStringLiteral("fs_tes_des_col%1").arg(k + 1))))
          f.T_Sel(6 + k).setText(t.des_col[size_t(k)]);
        if (k < 5 || !letta->nulla(qPrintable(QStringLiteral("fdc_tes_val_col%1").arg(k + 1))))
          f.T_Sel(14 + k).setText(t.val_col[size_t(k)]);
      }
    }
    f.Verifica_Disponibilita_Capitolo();
    // The descriptions of the compensation codes.
    short non_trovato = 0;
    QString compenso;
    QString sotto;
    const auto descrizione = [&](const QString& codice) {
      Leggi_Lista_Compensi_CU(non_trovato, codice, QString(), compenso, sotto);
      // The first five characters of the entry are dropped, and a code that isn't found gives an
      // empty description.
      return non_trovato == 0 ? compenso.mid(5) : QString();
    };
    if (!f.stipendi() && !f.T_Sel4.text().isEmpty()) {
      // A text comparison, which agrees with number order for four-digit years: "2013" looks up
      // the compensation list, "2012" the pay structures.
      if (f.T_Sel0.text() > QStringLiteral("2012")) {
        f.T_Lb4.setCaption(descrizione(f.T_Sel4.text()));
        QString sottoDescr;
        if (!f.T_Sel27.text().isEmpty()) {
          Leggi_Lista_Compensi_CU(non_trovato, f.T_Sel4.text(), f.T_Sel27.text(), compenso, sotto);
          if (non_trovato == 0) sottoDescr = sotto.mid(5);
        }
        f.T_Lb5.setCaption(sottoDescr);
      } else {
        QString d;
        Leggi_Id_Strutt_Retr(ambiente, non_trovato, f.T_Sel4.text(), d);
        f.T_Lb4.setCaption(d);
      }
    } else if (f.stipendi()) {
      if (!f.T_Sel12.text().isEmpty()) f.T_Lb4.setCaption(descrizione(f.T_Sel12.text()));
      if (!f.T_Sel13.text().isEmpty()) f.T_Lb5.setCaption(descrizione(f.T_Sel13.text()));
    }
    if (f.Tipo_Lavoro == 0) {
      // The year is emptied only now because the choice of description above depends on it.
      // Clearing the number as well detaches the window from the saved list, so a removal would
      // then find no list.
      if (f.T_Sel0.text() == QStringLiteral("9999")) f.T_Sel0.setText(QString());
      f.Id_Lista = 0;
    } else if (intera) {
      for (const R::Valori& r : Leggi_Righe_Lista_CU(ambiente, f.Id_Lista)) {
        // Rows enter the list through the row boxes. The name is cleared first so that an employee
        // who isn't found doesn't show the name of the row before.
        f.Des_Dip.setCaption(QString());
        f.R_Com0.setText(r.codice);
        f.R_Com1.setText(r.nota);
        for (int k = 0; k < R::Colonne; ++k) f.R_Com(k + 2).setText(r.quantita[size_t(k)]);
        f.R_Com10.setText(r.importo);
        short salta = 0;
        QString nome;
        Leggi_Id_Dipendente(ambiente, salta, r.codice, 1, nome);
        if (salta == 0) f.Des_Dip.setCaption(nome);
        f.Ins_Riga_Su_Lista(0);
      }
      // Otherwise the last row loaded would remain in the entry boxes.
      f.Azzera_Riga();
      if (f.Tipo_Lavoro == 1) {
        f.Abilita_Pulsanti_Righe(f.Autorizzato.value());
        f.Lista_Caricata = 1;
      }
    }
    // Titles in boxes 6 to 13 become row labels 3 to 10.
    for (int k = 6; k <= 13; ++k) f.R_Lb[k - 3] = f.T_Sel(k).text();
    f.Abilita_Colonne_Riga();
    f.Aggiorna_Intestazione();
    f.pannello.setCaption(QString());
    if (f.T_Sel0.isAvailable()) f.T_Sel0.setFocus();
  } catch (const std::exception& e) {
    f.Caricamento_In_Corso = 0;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Ricerca_Click"), e);
  }
}

void Rimuovi_Lista_Click(QVSTGECU& f) {
  platform::Ambiente& ambiente = f.ambiente();
  const auto fine = [&f] {
    if (f.T_Sel0.isAvailable()) f.T_Sel0.setFocus();
  };
  if (f.Id_Lista == 0) {
    informaRicerca(f, Messaggio_Nessuna_Lista);
    fine();
    return;
  }
  // A first check on what the window shows, before the user is asked anything.
  if (f.Autorizzato.isTicked()) {
    informaRicerca(f, Messaggio_Lista_Autorizzata);
    fine();
    return;
  }
  if (f.host().messageBox(Domanda_Rimozione, mb::YesNo) != mb::Yes) return;
  bool negativa = false;
  try {
    platform::db::TransactionScope scope(ambiente.connessione());
    // The header is read again inside the transaction, because the stored authorisation may differ
    // from the tick on screen.
    const auto letta = Leggi_Id_Testata_tb_sti_cu_tes_brondal(ambiente, f.Id_Lista);
    if (letta && letta->testata.autorizzato == QStringLiteral("1")) {
      // The transaction ends before the message, so it isn't held open while the user reads.
      scope.rollback();
      informaRicerca(f, Messaggio_Lista_Autorizzata);
      fine();
      return;
    }
    Cancella_righe_da_tb_sti_cu_rig_brondal(ambiente, f.Id_Lista);
    Cancella_righe_da_tb_sti_cu_tes_brondal(ambiente, f.Id_Lista);
    if (letta) {
      const Testata_Lista_CU& t = letta->testata;
      // The total is passed with its sign turned, so a list of 1500 changes the committed amount
      // by -1500. The result is only remembered here, and its message waits until the commit is
      // done.
      negativa = Variazione_Impegnato(ambiente, t.anno, t.capitolo, t.piano, -Numero_Da_Testo(t.totale));
    }
    scope.commit();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Rimuovi_Lista_Click"), e);
    fine();
    return;
  }
  if (negativa) informaRicerca(f, QVSTGECU::Messaggio_Disponibilita);
  // Reached only after a successful commit; the refusals and the error path return earlier and
  // leave the boxes untouched.
  f.T_Sel22.setText(QStringLiteral("0"));
  f.Imposta_Campi_Riga();
  f.Azzera_Riga();
  fine();
}

}  // namespace payroll::cedolino_unico
